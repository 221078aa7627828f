// Scroll boxes: the bars and size they are made with, and their children shifted by the bars'
// values when drawn and hit.
#include "gui/widgets/scroll_box.h"

#include <gtest/gtest.h>

#include "gui/core/gadget.h"
#include "gui/core/panel.h"
#include "gui/widgets/button.h"
#include "gui/widgets/label.h"
#include "gui/widgets/scroll_bar.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::WidgetTest;

// The scroll flag given at creation, which bars should exist, and the box's size after it makes
// room for them.
struct BarsCase {
  int scroll;
  bool vertical, horizontal;
  float box_w, box_h;
};

TEST_F(WidgetTest, AScrollBoxMakesItsBarsBesideItselfAndNarrowsToLeaveThemRoom) {
  const BarsCase cases[] = {
      {qel_TScrollBox::V_SCROLL, true, false, 182, 100},
      {qel_TScrollBox::H_SCROLL, false, true, 200, 82},
      {qel_TScrollBox::B_SCROLL, true, true, 182, 82},
      {0, false, false, 200, 100},
      {4, false, false, 200, 100},
  };
  int n = 0;
  for (const BarsCase& c : cases) {
    SCOPED_TRACE(c.scroll);
    std::string name = "box" + std::to_string(n++);
    // The box is 200 x 100 with content 400 x 300, and it narrows by 18 on each side that has a
    // bar.
    qel_TScrollBox* box = qel_CreateScrollBox(name, 10, 10, 200, 100, c.scroll, 400, 300, panel);
    EXPECT_FLOAT_EQ(box->gW, c.box_w);
    EXPECT_FLOAT_EQ(box->gH, c.box_h);
    // Bars are found under the panel's path, named after the box with ":VScroll" or ":HScroll".
    auto* v = dynamic_cast<qel_TScrollBar*>(qel_GetGadget("pan/" + name + ":VScroll"));
    auto* h = dynamic_cast<qel_TScrollBar*>(qel_GetGadget("pan/" + name + ":HScroll"));
    EXPECT_EQ(v, box->gVScroll);
    EXPECT_EQ(h, box->gHScroll);
    ASSERT_EQ(v != nullptr, c.vertical);
    ASSERT_EQ(h != nullptr, c.horizontal);
    if (v) {
      EXPECT_EQ(v->gParent, panel);
      // The vertical bar is 15 wide and sits at the box's original right edge: 10 + 200 - 15.
      EXPECT_FLOAT_EQ(v->gX, 195);
      EXPECT_FLOAT_EQ(v->gY, 10);
      // When both bars exist, the vertical one stops 15 short, leaving the corner to the
      // horizontal bar.
      EXPECT_FLOAT_EQ(v->gH, h ? 85 : 100);
      EXPECT_EQ(v->GetMax(), 300);
      // The bar's max is the content size and its range is the narrowed inside, 100 - 18.
      EXPECT_EQ(v->GetRange(), 82);
    }
    if (h) {
      EXPECT_FLOAT_EQ(h->gX, 10);
      EXPECT_FLOAT_EQ(h->gY, 95);
      EXPECT_FLOAT_EQ(h->gW, v ? 185 : 200);
      EXPECT_EQ(h->GetMax(), 400);
      EXPECT_EQ(h->GetRange(), 182);
    }
  }
  EXPECT_EQ(qel_CreateScrollBox("", 0, 0, 1, 1, 1, 1, 1, panel), nullptr);
}

TEST_F(WidgetTest, ChildrenAreDrawnAndHitWhereTheBarsScrollThemAndClippedToTheInside) {
  // Content width 0 with a vertical bar only.
  qel_TScrollBox* box =
      qel_CreateScrollBox("box", 10, 10, 200, 100, qel_TScrollBox::V_SCROLL, 0, 300, panel);
  // The button's screen place is the box origin plus its offset: (10 + 20, 10 + 80 - 50) gives
  // (30, 40) once scrolled.
  qel_TButton* button = qel_CreateButton("btn", "Go", 20, 80, 60, 20, box);
  box->gVScroll->SetValue(50);
  Frame(500, 500);  // the box takes the offset in its update
  EXPECT_EQ(box->gOY, -50);
  EXPECT_EQ(box->gOX, 0);
  ClearDrawRecords();
  Frame(40, 45, true);  // the button's new place: (30, 40) on the screen
  const auto& skin = qel_TButton::gImage().gImage;
  auto corner = vqtest::DrawsOf(skin[0]);
  ASSERT_EQ(corner.size(), 1u);
  EXPECT_FLOAT_EQ(corner[0].x, 30);
  EXPECT_FLOAT_EQ(corner[0].y, 40);
  // The clip is the narrowed box inset by 2 on each side: 182 - 4 and 100 - 4.
  EXPECT_EQ(corner[0].state.viewport_x, 12);
  EXPECT_EQ(corner[0].state.viewport_y, 12);
  EXPECT_EQ(corner[0].state.viewport_w, 178);
  EXPECT_EQ(corner[0].state.viewport_h, 96);
  Frame(40, 45);
  EXPECT_EQ(DrainPosted().size(), 3u);  // the bar's value, the button's action and select
  // A frame one pixel outside the box, in its colour.
  box->SetColour(0, 0, 0, 0, 0);
  ClearDrawRecords();
  box->Render(0, 0);
  auto lines = vqtest::DrawsOf(DrawOp::kLine);
  ASSERT_EQ(lines.size(), 4u);
  // The right end 193 is 10 + 182 + 1, and the bottom line at 111 is 10 + 100 + 1.
  EXPECT_FLOAT_EQ(lines[0].x, 9);
  EXPECT_FLOAT_EQ(lines[0].y, 9);
  EXPECT_FLOAT_EQ(lines[0].x2, 193);
  EXPECT_FLOAT_EQ(lines[2].y, 111);
  EXPECT_EQ(lines[0].state.red, 0);
  box->SetBackground(2);
  ClearDrawRecords();
  box->Render(0, 0);
  auto rect = vqtest::DrawsOf(DrawOp::kRect);
  ASSERT_EQ(rect.size(), 1u);
  // The background covers the box plus its 1-pixel frame: 182 + 2 by 100 + 2.
  EXPECT_FLOAT_EQ(rect[0].width, 184);
  EXPECT_FLOAT_EQ(rect[0].height, 102);
  // The background is cleared before hiding, so the empty draw list shows that hiding alone
  // suppresses all drawing.
  box->SetBackground(0);
  box->Hide();
  ClearDrawRecords();
  box->Render(0, 0);
  EXPECT_TRUE(DrawRecords().empty());
  (void)button;

  // The bars' colours go to the bar named; a bar the box has not is passed over.
  box->SetScrollColour(1, 2, 3, 0);
  box->HexScrollColour("FFFFFF", 1);
  box->SetScrollAlpha(0.25f, 0);
  // The white set through kind 1 did not reach the vertical bar; it keeps 1, 2, 3.
  EXPECT_EQ(box->gVScroll->gColour, (std::array<int, 3>{1, 2, 3}));
  EXPECT_FLOAT_EQ(box->gVScroll->gAlpha, 0.25f);
}

}  // namespace
