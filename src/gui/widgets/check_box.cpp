/*
 * Implements the check box. Refresh measures the box strip and the caption in the gadget's font,
 * then derives the box and caption x positions, gX and gW from the anchor gOrigX and the
 * alignment. Positioning and moving change the anchor and run Refresh again. Render draws frame 0
 * or 1 of the shared strip with the caption on the same top line.
 */
#include "gui/widgets/check_box.h"

#include <cstdint>
#include <cstdlib>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/nine_slice.h"
#include "gui/core/state.h"
#include "platform/graphics.h"

TImage& qel_TCheckBox::gImage() {
  return qel_Context().check_box_image;
}

void qel_TCheckBox::Render(float x, float y) {
  if (gHidden) return;
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  SetImageFont(gFont);
  float top = static_cast<float>(qel_Trunc(gY + y));
  // Frame 1 is drawn for any non-zero state, frame 0 otherwise.
  DrawImage(gImage(), static_cast<float>(gImgX) + x, top, gTicked != 0 ? 1 : 0);
  SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
  DrawText(gText, static_cast<float>(gCapX) + x, top);
  qel_TGadget::Render(x, y);
}

void qel_TCheckBox::UpdateMouseOver(int x, int y) {
  PointOver(x, y);
}

void qel_TCheckBox::UpdateMouseDown(int x, int y) {
  PointDown(x, y);
}

void qel_TCheckBox::UpdateMouseRelease(int x, int y) {
  Toggle();
  qel_TGadget::UpdateMouseRelease(x, y);
  qel_CreateEvent(qel_TEvent::GADGETACTION, this, gTicked, 0, 0, nullptr);
}

void qel_TCheckBox::PositionGadget(int x, int y) {
  gOrigX = x;
  gY = static_cast<float>(y);
  Refresh();
}

void qel_TCheckBox::MoveGadget(int dx, int dy) {
  gOrigX = qel_SaturateInt(int64_t{gOrigX} + dx);
  gY += static_cast<float>(dy);
  Refresh();
}

void qel_TCheckBox::Refresh() {
  // Push and Pop keep the font change from leaking into the caller's drawing state.
  qel_State::Push();
  SetImageFont(gFont);
  int64_t box = ImageWidth(gImage()), caption = TextWidth(gText);
  if (gAlign == RIGHT_ALIGN) {
    // Right-aligned: anchor 100, a box 15 wide and a caption 40 wide give the box at 85, the
    // caption at 85 - 45 = 40, and gX 40.
    gImgX = qel_SaturateInt(gOrigX - box);
    gCapX = qel_SaturateInt(gImgX - (caption + 5));
    gX = static_cast<float>(gCapX);
  } else {
    gImgX = gOrigX;
    gCapX = qel_SaturateInt(gOrigX + box + 5);
    gX = static_cast<float>(gOrigX);
  }
  // Box, 5-pixel gap and caption: 15 + 5 + 40 = 60.
  gW = static_cast<float>(box + 5 + caption);
  qel_State::Pop();
}

void qel_TCheckBox::SetAlign(int align) {
  if (align < LEFT_ALIGN || align > RIGHT_ALIGN) return;
  gAlign = align;
  Refresh();
}

void qel_TCheckBox::SetText(const std::string& text) {
  gText = text;
  Refresh();
}

void qel_TCheckBox::Toggle() {
  // Worked out in 64 bits, so a state near the int limits cannot overflow before it is saturated.
  gTicked = qel_SaturateInt(std::llabs(int64_t{gTicked} - 1));
}

void qel_TCheckBox::SetState(int state) {
  gTicked = state;
}

qel_TCheckBox* qel_TCheckBox::Create(const std::string& name, const std::string& text, int x, int y,
                                     int align, qel_TGadget* parent) {
  qel_TCheckBox* box = qel_NewGadget<qel_TCheckBox>();
  // Created 1 x 1; Refresh sets the width and the strip sets the height.
  box->PopulateGadget(name, x, y, 1, 1, parent);
  box->gOrigX = x;
  box->SetText(text);
  box->SetAlign(align);
  box->gH = static_cast<float>(ImageHeight(gImage()));
  return box;
}

void qel_TCheckBox::RefreshSkin() {
  gImage() = qel_LoadSkinAnimImage("checkbox.png", 15, 15, 0, 2);
}

qel_TCheckBox* qel_CreateCheckBox(const std::string& name, const std::string& text, int x, int y,
                                  int align, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TCheckBox::Create(name, text, x, y, align, parent);
}
