/*
 * Draws and drives a slider whose integer value maps to a pixel offset along a track. Create sets
 * the track (gSX, gSY, gSLen) first, then the range, the increment and the value, because each
 * step reads what the one before it set. UpdateUnitLength turns the range and the track length
 * into gUnit, and UpdateBarPos turns gUnit and the value into the knob's edge gStart. A press on
 * the knob drags it through SetPosition; a press elsewhere in the slider records a side, and Step
 * applies it on release. Every change of gValue goes through SetValue, which clamps it, moves the
 * knob and posts GadgetAction.
 */
#include "gui/widgets/slider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/nine_slice.h"
#include "gui/widgets/scroll_bar.h"
#include "platform/graphics.h"
#include "platform/input.h"

std::array<TImage, 6>& qel_TSlider::gBarImage() {
  return qel_Context().slider_bar_image;
}

TImage& qel_TSlider::gBackImage() {
  return qel_Context().slider_back_image;
}

void qel_TSlider::Render(float x, float y) {
  if (gHidden) return;
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  // ax and ay are the slider's corner on screen and sx and sy are the track's; the knob runs along
  // the axis from gStart and fills the slider's thickness.
  float ax = static_cast<float>(qel_Trunc(gX + x)), ay = static_cast<float>(qel_Trunc(gY + y));
  float sx = static_cast<float>(qel_Trunc(gSX + x)), sy = static_cast<float>(qel_Trunc(gSY + y));
  float len = static_cast<float>(gSLen), mid = static_cast<float>(gSLen / 2);
  float start = static_cast<float>(gStart), knob = static_cast<float>(gLength);
  const auto& bar = gBarImage();
  if (gAlign == VERT_ALIGN) {
    // The track is a 5-pixel strip set 5 pixels in from the slider's side, with a 2-by-11 tick
    // across its midpoint.
    qel_DrawStretched(gBackImage(), sx + 5, sy, 5, len);
    qel_DrawStretched(gBackImage(), sx + 2, sy + mid - 1, 11, 2);
    // The knob is two end pieces 3 pixels long, with the middle piece stretched over the other
    // knob - 6 pixels (9 for the usual 15).
    DrawImage(bar[0], ax, y + start, 0);
    qel_DrawStretched(bar[2], ax, y + start + 3, gW, knob - 6);
    DrawImage(bar[1], ax, y + start + knob - 3, 0);
  } else {
    qel_DrawStretched(gBackImage(), sx, sy + 5, len, 5);
    qel_DrawStretched(gBackImage(), sx + mid - 1, sy + 2, 2, 11);
    DrawImage(bar[3], x + start, ay, 0);
    qel_DrawStretched(bar[5], x + start + 3, ay, knob - 6, gH);
    DrawImage(bar[4], x + start + knob - 3, ay, 0);
  }
  qel_TGadget::Render(x, y);
}

void qel_TSlider::UpdateMouseOver(int x, int y) {
  PointOver(x, y);
}

void qel_TSlider::UpdateMouseDown(int x, int y) {
  PointDown(x, y);
  int ax = qel_Trunc(gX + x), ay = qel_Trunc(gY + y);
  bool vertical = gAlign == VERT_ALIGN;
  // gStart is in the parent's coordinates, so adding the parent's origin gives the knob's edge on
  // screen; 64 bits keep the sum from overflowing before qel_SaturateInt narrows it.
  int64_t knob_x = int64_t{gStart} + x, knob_y = int64_t{gStart} + y;
  if (gPart == NO_PART) {
    bool on_knob = vertical ? qel_MouseIn(ax, qel_SaturateInt(knob_y), qel_Trunc(gW), gLength)
                            : qel_MouseIn(qel_SaturateInt(knob_x), ay, gLength, qel_Trunc(gH));
    if (on_knob) {
      gPart = BAR_PART;
      gGrab = qel_SaturateInt(int64_t{gStart} + 7);
    }
  }
  // A press off the knob picks a side by comparing the pointer with the knob's leading edge;
  // vertically the top holds the end value, so a press above the knob increases.
  if (gPart == NO_PART && qel_MouseIn(ax, ay, qel_Trunc(gW), qel_Trunc(gH))) {
    if (vertical)
      gPart = MouseY() < knob_y ? BIGINC_PART : BIGDEC_PART;
    else
      gPart = MouseX() < knob_x ? BIGDEC_PART : BIGINC_PART;
  }
  if (gPart == BAR_PART) {
    // This is the pointer's distance from the track's start on screen; for example MouseX 150 with
    // x 0 and gSX 27 gives 123.
    int64_t offset =
        vertical ? int64_t{MouseY()} - (int64_t{y} + gSY) : int64_t{MouseX()} - (int64_t{x} + gSX);
    SetPosition(qel_SaturateInt(offset));
  }
}

void qel_TSlider::UpdateMouseRelease(int x, int y) {
  qel_TGadget::UpdateMouseRelease(x, y);
  // The step is taken once per press, on release, and gPart is cleared afterwards so the next
  // press picks its part again.
  if (gPart == BIGDEC_PART) Step(-int64_t{gInc});
  if (gPart == BIGINC_PART) Step(gInc);
  gPart = NO_PART;
}

void qel_TSlider::Step(int64_t delta) {
  // Adding in 64 bits keeps gValue + delta from wrapping at the ends of int.
  SetValue(qel_SaturateInt(int64_t{gValue} + delta));
}

void qel_TSlider::SetValue(int value) {
  gValue = value;
  if (gValue < gStartVal) gValue = gStartVal;
  if (gValue > gEndVal) gValue = gEndVal;
  UpdateBarPos();
  qel_CreateEvent(qel_TEvent::GADGETACTION, this, gValue, 0, 0, nullptr);
}

void qel_TSlider::SetPosition(int offset) {
  int64_t n = 0;
  if (gUnit != 0) {
    // Whole values in 64 bits: a range as wide as an int's has more of them than an int holds.
    float along = static_cast<float>(offset);
    float steps = along / gUnit;
    // steps is cut toward zero and raised by one when the rest is over half a unit: with gUnit 4,
    // an offset of 7 gives 1.75, so n is 1 and the rest is 3 > 2, making n 2; an offset of 6
    // leaves a rest of 2 and stays at 1. Steps that are not finite count as 0.
    n = std::isfinite(steps) ? static_cast<int64_t>(std::clamp(steps, -4e18f, 4e18f)) : 0;
    if (along - static_cast<float>(n) * gUnit > gUnit / 2) ++n;
  }
  // Horizontal values count up from the start value at the left; vertical values count down from
  // the end value at the top.
  int64_t value = gAlign == HORIZ_ALIGN ? int64_t{gStartVal} + n : int64_t{gEndVal} - n;
  SetValue(qel_SaturateInt(value));
  // SetValue has already posted GadgetAction, so each drag call posts two events.
  qel_CreateEvent(qel_TEvent::GADGETACTION, this, gValue, 0, 0, nullptr);
}

void qel_TSlider::SetRange(int start, int end) {
  gStartVal = start;
  gEndVal = end < start ? start : end;
  UpdateUnitLength();
}

void qel_TSlider::SetIncrement(int step) {
  // The absolute value is taken in 64 bits so that the magnitude of INT_MIN exists before it is
  // narrowed.
  gInc = qel_SaturateInt(std::llabs(int64_t{step}));
  UpdateUnitLength();
}

void qel_TSlider::UpdateUnitLength() {
  int64_t values = int64_t{gEndVal} - gStartVal;
  // A length of 200 gives gSLen 186, and a range of 0 to 100 then gives gUnit 1.86; an empty range
  // (end equal to start) gives 0.
  gUnit = values > 0 ? static_cast<float>(gSLen / static_cast<double>(values)) : 0;
  UpdateBarPos();
}

void qel_TSlider::UpdateBarPos() {
  // Value 50 of that range lies 93 pixels along. Horizontally gStart becomes gSX + 86, 7 short of
  // that point, so the 15-pixel knob centres on it; vertically the distance is measured up from
  // the track's bottom end.
  double along = static_cast<double>(gUnit) * static_cast<double>(int64_t{gValue} - gStartVal);
  if (gAlign == HORIZ_ALIGN)
    gStart = qel_Trunc(gSX + along - 7);
  else
    gStart = qel_Trunc(gSY + gSLen - along - 7);
}

qel_TSlider* qel_TSlider::Create(const std::string& name, int x, int y, int length, int align,
                                 int start, int end, int increment, qel_TGadget* parent) {
  qel_TSlider* slider = qel_NewGadget<qel_TSlider>();
  if (align != 0) {
    slider->gAlign = HORIZ_ALIGN;
    slider->PopulateGadget(name, x, y, length, 15, parent);
    // The track starts 7 pixels in from the slider's leading end and, through gSLen, stops 7
    // pixels before the other end: half a knob at each end.
    slider->gSX = qel_SaturateInt(int64_t{x} + 7);
    slider->gSY = y;
  } else {
    slider->gAlign = VERT_ALIGN;
    slider->PopulateGadget(name, x, y, 15, length, parent);
    slider->gSX = x;
    slider->gSY = qel_SaturateInt(int64_t{y} + 7);
  }
  slider->gSLen = qel_SaturateInt(int64_t{length} - 14);
  // gSLen must already be set because SetRange computes gUnit from it; SetValue comes last so the
  // knob is placed with the final gUnit.
  slider->SetRange(start, end);
  slider->SetIncrement(increment);
  slider->SetValue(start);
  return slider;
}

void qel_TSlider::RefreshSkin() {
  // Both images are held in the shared context, so reloading them changes every slider.
  gBackImage() = qel_LoadSkinImage("scrollback.png");
  qel_CutBarPieces(gBarImage());
}

qel_TSlider* qel_CreateSlider(const std::string& name, int x, int y, int length, int align,
                              int start, int end, int increment, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TSlider::Create(name, x, y, length, align, start, end, increment, parent);
}
