// Helpers for the tests of the GUI's widgets: a panel on the current screen with the fixture
// skin loaded, the waiting events with their values, and the draws of one image.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "support/gui_support.h"

class qel_TPanel;

namespace vqtest {

// A GuiTest with the fixture skin loaded and one panel "pan" at (0, 0), 800 x 600, as the only
// panel of the current screen.
class WidgetTest : public GuiTest {
 protected:
  void SetUp() override;
  qel_TPanel* panel = nullptr;
};

// One event as a program sees it.
struct Posted {
  int id = 0;
  std::string source;
  int data = 0, x = 0, y = 0;
  std::string extra;  // the extra's text form (a gadget's name), "" for none
  bool operator==(const Posted&) const = default;
};

// "event 11 txt 0 (0, 0) extra", for failure messages.
void PrintTo(const Posted& event, std::ostream* out);

// Takes every waiting event from the queue; MouseOver events are left out.
std::vector<Posted> DrainPosted();

// The recorded draws of the image, in drawing order.
std::vector<TDrawRecord> DrawsOf(const TImage& image);

// The recorded draws of one kind.
std::vector<TDrawRecord> DrawsOf(DrawOp op);

}  // namespace vqtest
