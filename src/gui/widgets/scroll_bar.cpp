/*
 * Keeps a scroll value and a bar whose length and place in the track follow it. Input arrives
 * through the per-frame update: Update records the wheel while idle, UpdateMouseDown picks the
 * part under the pointer and drags the bar, and UpdateMouseRelease applies an arrow or track step.
 * Value changes run ClampValue and then UpdateBarPos. Changes to size, range or maximum rerun
 * UpdateBarLength, which sets gUnit and gLength before placing the bar. The skin images live in
 * the shared context and RefreshSkin fills them.
 */
#include "gui/widgets/scroll_bar.h"

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/nine_slice.h"
#include "platform/graphics.h"
#include "platform/input.h"

std::array<TImage, 4>& qel_TScrollBar::gButtonImage() {
  return qel_Context().scroll_button_image;
}

std::array<TImage, 6>& qel_TScrollBar::gBarImage() {
  return qel_Context().scroll_bar_image;
}

TImage& qel_TScrollBar::gBackImage() {
  return qel_Context().scroll_back_image;
}

void qel_TScrollBar::Render(float x, float y) {
  if (gHidden) return;
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  float ax = static_cast<float>(qel_Trunc(gX + x)), ay = static_cast<float>(qel_Trunc(gY + y));
  const auto& button = gButtonImage();
  const auto& bar = gBarImage();
  // The track starts 10 pixels in, under the arrows, which are drawn over it.
  if (gAlign == VERT_ALIGN) {
    qel_DrawStretched(gBackImage(), ax, ay + 10, gW, gH - 20);
    DrawImage(button[0], ax, ay, 0);
    DrawImage(button[1], ax, ay + gH - 15, 0);
    // gStart already holds gY through Origin, so only the parent offset y is added, not ay.
    DrawImage(bar[0], ax, y + gStart, 0);
    qel_DrawStretched(bar[2], ax, y + gStart + 3, gW, gLength - 6);
    DrawImage(bar[1], ax, y + gStart + gLength - 3, 0);
  } else {
    qel_DrawStretched(gBackImage(), ax + 10, ay, gW - 20, gH);
    DrawImage(button[2], ax, ay, 0);
    DrawImage(button[3], ax + gW - 15, ay, 0);
    DrawImage(bar[3], x + gStart, ay, 0);
    qel_DrawStretched(bar[5], x + gStart + 3, ay, gLength - 6, gH);
    DrawImage(bar[4], x + gStart + gLength - 3, ay, 0);
  }
  qel_TGadget::Render(x, y);
}

void qel_TScrollBar::Update(int x, int y) {
  if (gState == IDLE_STATE) gOZ = MouseZ();
  qel_TGadget::Update(x, y);
}

void qel_TScrollBar::UpdateMouseOver(int x, int y) {
  PointOver(x, y);
  int z = MouseZ();
  if (z != gOZ) {
    // Wheel up (a larger z) counts as the decrease arrow; the release handler then applies the
    // step at once and clears gPart.
    gPart = z > gOZ ? DEC_PART : INC_PART;
    gOZ = z;
    UpdateMouseRelease(0, 0);
  }
}

void qel_TScrollBar::UpdateMouseDown(int x, int y) {
  PointDown(x, y);
  int ax = qel_Trunc(gX + x), ay = qel_Trunc(gY + y);
  bool vertical = gAlign == VERT_ALIGN;
  // The checks run in order, so where the bar overlaps an arrow the bar wins.
  if (gPart == NO_PART) {
    if (vertical) {
      if (qel_MouseIn(ax, ay, qel_Trunc(gW), 15)) gPart = DEC_PART;
      if (qel_MouseIn(ax, qel_Trunc(ay + gH - 15), qel_Trunc(gW), 15)) gPart = INC_PART;
      if (qel_MouseIn(ax, qel_Trunc(gStart + y), qel_Trunc(gW), qel_Trunc(gLength))) {
        gPart = BAR_PART;
        // Keeping the pointer's offset into the bar stops the bar from jumping to put its edge
        // under the pointer.
        gGrab = qel_Trunc(MouseY() - (gStart + y));
      }
    } else {
      if (qel_MouseIn(ax, ay, 15, qel_Trunc(gH))) gPart = DEC_PART;
      if (qel_MouseIn(qel_Trunc(ax + gW - 15), ay, 15, qel_Trunc(gH))) gPart = INC_PART;
      if (qel_MouseIn(qel_Trunc(gStart + x), ay, qel_Trunc(gLength), qel_Trunc(gH))) {
        gPart = BAR_PART;
        gGrab = qel_Trunc(MouseX() - (gStart + x));
      }
    }
  }
  if (gPart == NO_PART) {
    bool in_track = vertical ? qel_MouseIn(ax, ay + 15, qel_Trunc(gW), qel_Trunc(gH - 30))
                             : qel_MouseIn(ax + 15, ay, qel_Trunc(gW - 30), qel_Trunc(gH));
    if (in_track) {
      float along = static_cast<float>(vertical ? MouseY() : MouseX());
      float edge = gStart + static_cast<float>(vertical ? y : x);
      // A press on the bar itself was claimed above, so a track press at or past its leading edge
      // lies beyond its end.
      gPart = along >= edge ? BIGINC_PART : BIGDEC_PART;
    }
  }
  if (gPart == BAR_PART) {
    // gPart stays BAR_PART until release, so this drag repeats every frame the button is held. The
    // sum is done in 64 bits and saturated, so extreme pointer positions cannot overflow.
    int64_t position = vertical ? int64_t{MouseY()} - y - gGrab : int64_t{MouseX()} - x - gGrab;
    SetPosition(qel_SaturateInt(position));
  }
}

void qel_TScrollBar::UpdateMouseRelease(int x, int y) {
  qel_TGadget::UpdateMouseRelease(x, y);
  switch (gPart) {
    case DEC_PART:
      Step(-int64_t{gInc});
      break;
    case INC_PART:
      Step(gInc);
      break;
    case BIGDEC_PART:
      Step(-int64_t{gBig});
      break;
    case BIGINC_PART:
      Step(gBig);
      break;
    default:
      break;
  }
  gPart = NO_PART;
}

void qel_TScrollBar::ClampValue() {
  // With gMax 100 and gRange 20, a value of 90 becomes 80. When gRange exceeds gMax, the first
  // test gives a negative value and the second raises it to 0.
  if (int64_t{gValue} + gRange > gMax) gValue = qel_SaturateInt(int64_t{gMax} - gRange);
  if (gValue < 0) gValue = 0;
}

void qel_TScrollBar::Step(int64_t delta) {
  SetValue(qel_SaturateInt(int64_t{gValue} + delta));
}

void qel_TScrollBar::SetValue(int value) {
  gValue = value;
  ClampValue();
  UpdateBarPos();
  qel_CreateEvent(qel_TEvent::GADGETACTION, this, gValue, 0, 0, nullptr);
}

void qel_TScrollBar::SetPosition(int position) {
  gStart = static_cast<float>(position);
  // low is the first pixel past the leading arrow, and high is the last start at which the bar
  // still ends before the trailing arrow: gY 0, gH 200 and gLength 34 give 15 and 151.
  float length = static_cast<float>(qel_Trunc(Size()));
  float low = Origin() + 15;
  float high = Origin() + length - (gLength + 15);
  if (!(gStart >= low)) {
    gStart = low;
    gValue = 0;
  } else if (gStart > high) {
    gStart = high;
    gValue = qel_SaturateInt(int64_t{gMax} - gRange);
    if (gValue < 0) gValue = 0;
  } else {
    // Without a track the bar has nowhere to go: its start is the value 0.
    gValue = gUnit > 0 ? qel_Trunc((gStart - low) / gUnit) : 0;
    ClampValue();
  }
  qel_CreateEvent(qel_TEvent::GADGETACTION, this, gValue, 0, 0, nullptr);
}

void qel_TScrollBar::SetLength(int length) {
  if (gAlign == VERT_ALIGN)
    gH = static_cast<float>(length);
  else
    gW = static_cast<float>(length);
  UpdateBarLength();
}

void qel_TScrollBar::SetRange(int range) {
  gRange = range < 1 ? 1 : range;
  ClampValue();
  UpdateBarLength();
}

void qel_TScrollBar::SetMax(int max) {
  gMax = max < 1 ? 1 : max;
  ClampValue();
  UpdateBarLength();
}

void qel_TScrollBar::SetInc(int step) {
  gInc = step < 0 ? 0 : step;
}

void qel_TScrollBar::SetBigInc(int step) {
  gBig = step < 0 ? 0 : step;
}

void qel_TScrollBar::UpdateBarLength() {
  // The track is the size less both 15-pixel arrows: gH 200 gives 170, and with gMax 100 and
  // gRange 20, gUnit is 1.7 and gLength is 34.
  float track = static_cast<float>(qel_Trunc(Size() - 30));
  gUnit = gMax >= 1 ? track / static_cast<float>(gMax) : 0;
  gLength = gUnit * static_cast<float>(gRange);
  // The 6-pixel floor leaves room for the two 3-pixel caps. The track cap is applied last, so a
  // track under 6 pixels wins.
  if (!(gLength >= 6)) gLength = 6;
  if (gLength > track) gLength = track;
  UpdateBarPos();
}

void qel_TScrollBar::UpdateBarPos() {
  gStart = Origin() + 15 + gUnit * static_cast<float>(gValue);
}

qel_TScrollBar* qel_TScrollBar::Create(const std::string& name, int x, int y, int length, int align,
                                       int max, int range, qel_TGadget* parent) {
  qel_TScrollBar* bar = qel_NewGadget<qel_TScrollBar>();
  if (align != 0) {
    bar->gAlign = HORIZ_ALIGN;
    bar->PopulateGadget(name, x, y, length, 15, parent);
  } else {
    bar->gAlign = VERT_ALIGN;
    bar->PopulateGadget(name, x, y, 15, length, parent);
  }
  // Each setter clamps and lays the bar out again, so after both calls the layout uses the final
  // maximum and range.
  bar->SetMax(max);
  bar->SetRange(range);
  return bar;
}

void qel_TScrollBar::RefreshSkin() {
  gBackImage() = qel_LoadSkinImage("scrollback.png");
  auto& button = gButtonImage();
  button[0] = qel_LoadSkinImage("scrollup.png");
  button[1] = qel_LoadSkinImage("scrolldown.png");
  button[2] = qel_LoadSkinImage("scrollleft.png");
  button[3] = qel_LoadSkinImage("scrollright.png");
  qel_CutBarPieces(gBarImage());
}

qel_TScrollBar* qel_CreateScrollBar(const std::string& name, int x, int y, int length, int align,
                                    int max, int range, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TScrollBar::Create(name, x, y, length, align, max, range, parent);
}

void qel_CutBarPieces(std::array<TImage, 6>& pieces) {
  TImage v = qel_LoadSkinImage("vscrollbar.png");
  pieces[0] = qel_CutImage(v, 0, 0, 15, 3);
  pieces[2] = qel_CutImage(v, 0, 3, 15, 1);
  pieces[1] = qel_CutImage(v, 0, 4, 15, 3);
  TImage h = qel_LoadSkinImage("hscrollbar.png");
  pieces[3] = qel_CutImage(h, 0, 0, 3, 15);
  pieces[5] = qel_CutImage(h, 3, 0, 1, 15);
  pieces[4] = qel_CutImage(h, 4, 0, 3, 15);
}
