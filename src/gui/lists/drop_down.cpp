/*
 * Implements the shared behaviour of drop-down boxes: each box is drawn with its kind's skin and
 * end icon, and its kind's pop-up part opens on mouse release.
 */
#include "gui/lists/drop_down.h"

#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "platform/graphics.h"

void qel_TDropDown::UpdateMouseOver(int x, int y) {
  PointOver(x, y);
}

void qel_TDropDown::UpdateMouseDown(int x, int y) {
  PointDown(x, y);
}

void qel_TDropDown::Render(float x, float y) {
  if (gHidden) return;
  int left, top;
  DrawBox(BoxSkin(), x, y, gText, gIconWidth, gIcon, gIconY, left, top);
  DrawEndIcon(left, top);
  qel_TGadget::Render(x, y);
}

void qel_TDropDown::UpdateMouseRelease(int x, int y) {
  int left = qel_Trunc(gX + x), top = qel_Trunc(gY + y);
  double height = PopUpHeight();
  // Example: box top 500, box 20 high, part 200 high, GUI 600 high. Below, the part would start at
  // 522 and end at 722, past 600, so it opens at 298 instead, its bottom 2 pixels above the box.
  int at = qel_Trunc(top + double{gH} + 2);
  if (at + height > qel_GUI::ScreenHeight()) at = qel_Trunc(top - 2 - height);
  Open(left, at);
  qel_TGadget::UpdateMouseRelease(x, y);
}

void qel_TDropDown::DrawBox(const qel_TNineSlice& skin, float x, float y, const std::string& text,
                            int iconWidth, const TImage& icon, int iconY, int& left, int& top) {
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  SetImageFont(gFont);
  left = qel_Trunc(gX + x);
  top = qel_Trunc(gY + y);
  skin.Draw(left, top, gW, gH);
  // Positions are widened to 64 bits before offsets are added, so a box near the int limits cannot
  // wrap.
  int64_t text_left = int64_t{left} + 5;
  if (iconWidth > 0) {
    SetColor(255, 255, 255);
    ::SetAlpha(1);
    if (icon)
      DrawImage(icon, static_cast<float>(int64_t{left} + 3),
                static_cast<float>(int64_t{top} + iconY), 0);
    text_left += int64_t{iconWidth} + 3;
  }
  SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
  DrawText(text, static_cast<float>(text_left), static_cast<float>(int64_t{top} + 3));
}
