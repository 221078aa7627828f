/*
 * Shifts a container's children by offsets read from up to two scroll bars, which are the parent's
 * own gadgets placed beside the box. Update passes the frame to the children first and only then
 * copies the bars' negated values into gOX and gOY, so the children are updated with the offsets
 * from before the bars were read. Render draws the chosen background and then the children,
 * clipped by a viewport set between a state Push and Pop. Create places the bars and shrinks the
 * box to make room.
 */
#include "gui/widgets/scroll_box.h"

#include <cstdint>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/state.h"
#include "gui/widgets/scroll_bar.h"
#include "platform/graphics.h"
#include "platform/input.h"

void qel_TScrollBox::Render(float x, float y) {
  if (gHidden) return;
  int left = qel_Trunc(gX + x), top = qel_Trunc(gY + y);
  float l = static_cast<float>(left), t = static_cast<float>(top);
  if (gBackground == 1 || gBackground == 2) {
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
  }
  if (gBackground == 1) {
    // The four lines trace a frame one pixel outside the box on every side.
    DrawLine(l - 1, t - 1, l + gW + 1, t - 1);
    DrawLine(l + gW + 1, t, l + gW + 1, t + gH + 1);
    DrawLine(l + gW + 1, t + gH + 1, l - 1, t + gH + 1);
    DrawLine(l - 1, t + gH, l - 1, t);
  } else if (gBackground == 2) {
    DrawRect(l - 1, t - 1, gW + 2, gH + 2);
  }
  qel_State::Push();
  // The clip is inset 2 pixels but the content origin stays at the box's corner, so at offset 0 a
  // 2-pixel strip of content on the leading sides is hidden.
  qel_SetViewport(left + 2, top + 2, qel_Trunc(gW - 4), qel_Trunc(gH - 4));
  float cx = static_cast<float>(int64_t{left} + gOX), cy = static_cast<float>(int64_t{top} + gOY);
  for (size_t i = 0; i < gChildren.size(); ++i) gChildren[i]->Render(cx, cy);
  qel_State::Pop();
}

void qel_TScrollBox::Update(int x, int y) {
  if (UpdatePressed(x, y)) return;
  if (gHidden) return;
  int cx = qel_Trunc(gX + x + static_cast<float>(gOX));
  int cy = qel_Trunc(gY + y + static_cast<float>(gOY));
  // Children are updated in the reverse of drawing order, so the child drawn on top is updated
  // first.
  for (size_t i = gChildren.size(); i-- > 0;) gChildren[i]->Update(cx, cy);
  if (gVScroll) gOY = qel_SaturateInt(-int64_t{gVScroll->GetValue()});
  if (gHScroll) gOX = qel_SaturateInt(-int64_t{gHScroll->GetValue()});
  gState = IDLE_STATE;
  if (qel_GUI::ActiveGadget(this) &&
      qel_MouseIn(qel_Trunc(gX + x), qel_Trunc(gY + y), qel_Trunc(gW), qel_Trunc(gH))) {
    UpdateMouseOver(x, y);
    if (MouseDown(1)) UpdateMouseDown(x, y);
  }
}

qel_TScrollBar* qel_TScrollBox::Bar(int bar) const {
  return bar == 0 ? gVScroll : gHScroll;
}

void qel_TScrollBox::SetScrollColour(int r, int g, int b, int bar) {
  if (qel_TScrollBar* scroll = Bar(bar)) scroll->SetColour(r, g, b, 0, 0);
}

void qel_TScrollBox::HexScrollColour(const std::string& colour, int bar) {
  if (qel_TScrollBar* scroll = Bar(bar)) scroll->HexColour(colour, 0, 0);
}

void qel_TScrollBox::SetScrollAlpha(float alpha, int bar) {
  if (qel_TScrollBar* scroll = Bar(bar)) scroll->SetAlpha(alpha, 0, 0);
}

qel_TScrollBox* qel_TScrollBox::Create(const std::string& name, int x, int y, int w, int h,
                                       int scroll, int hmax, int vmax, qel_TGadget* parent) {
  qel_TScrollBox* box = qel_NewGadget<qel_TScrollBox>();
  box->PopulateGadget(name, x, y, w, h, parent);
  auto less = [](int a, int b) { return qel_SaturateInt(int64_t{a} - b); };
  auto plus = [](int a, int b) { return qel_SaturateInt(int64_t{a} + b); };
  // The bars sit 15 pixels in from the right and bottom edges: x 10 and w 200 put the vertical bar
  // at 195.
  int right = plus(x, less(w, 15)), bottom = plus(y, less(h, 15));
  switch (scroll) {
    case V_SCROLL:
      box->gVScroll =
          qel_CreateScrollBar(name + ":VScroll", right, y, h, 0, vmax, less(h, 18), parent);
      box->gW = static_cast<float>(less(w, 18));
      break;
    case H_SCROLL:
      box->gHScroll =
          qel_CreateScrollBar(name + ":HScroll", x, bottom, w, 1, hmax, less(w, 18), parent);
      box->gH = static_cast<float>(less(h, 18));
      break;
    case B_SCROLL:
      // With both bars, each is 15 pixels shorter so that they do not overlap in the corner.
      box->gVScroll = qel_CreateScrollBar(name + ":VScroll", right, y, less(h, 15), 0, vmax,
                                          less(h, 18), parent);
      box->gHScroll = qel_CreateScrollBar(name + ":HScroll", x, bottom, less(w, 15), 1, hmax,
                                          less(w, 18), parent);
      box->gW = static_cast<float>(less(w, 18));
      box->gH = static_cast<float>(less(h, 18));
      break;
    default:
      break;
  }
  return box;
}

qel_TScrollBox* qel_CreateScrollBox(const std::string& name, int x, int y, int w, int h, int scroll,
                                    int hmax, int vmax, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TScrollBox::Create(name, x, y, w, h, scroll, hmax, vmax, parent);
}
