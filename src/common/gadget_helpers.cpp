#include "common/gadget_helpers.h"

#include "gui/core/event.h"
#include "gui/core/helpers.h"
#include "gui/widgets/progress_bar.h"
#include "gui/widgets/slider.h"

void SetUpSlider(qel_TSlider* slider, int32_t minimum, int32_t maximum, int32_t value,
                 int32_t increment) {
  if (!slider) return;
  slider->SetRange(minimum, maximum);
  slider->SetIncrement(increment);
  slider->SetValue(value);
  qel_DropEvents(slider);
}

void SetProgressColour(qel_TProgressBar* bar) {
  if (!bar) return;
  int v = bar->GetValue();
  if (v > 90)
    bar->SetColour(0, 255, 0, 1, 0);
  else
    // The factor is the float nearest 2.55 (just below it), multiplied without rounding the
    // product to a float: 20 gives 50 and 50 gives 127.
    bar->SetColour(255, qel_Trunc(static_cast<double>(v) * static_cast<double>(2.55f)), 0, 1, 0);
}
