// Check boxes: the layout of box and caption from the anchor, toggling on release, and drawing.
#include "gui/widgets/check_box.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/panel.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/test_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::Posted;
using vqtest::WidgetTest;
using Events = std::vector<Posted>;

// box, caption_x, x and w are the expected gImgX, gCapX, gX and gW for a check box anchored at x
// 100.
struct LayoutCase {
  int align;
  std::string caption;  // 7 pixels a character in the built-in font
  int box, caption_x, x, w;
};

// Left: box at the anchor, caption at 100 + 15 + 5, width box, gap and 8 characters of 7 pixels.
// Right: box at 100 - 15 = 85, caption at 85 - 5 - 56 = 24, which is also the left edge. An empty
// caption still keeps the 5-pixel gap, so the width is 20.
TEST_F(WidgetTest, ACheckBoxCoversBoxGapAndCaptionOnTheSideItsAlignmentGives) {
  const LayoutCase cases[] = {
      {qel_TCheckBox::LEFT_ALIGN, "Forty px", 100, 120, 100, 15 + 5 + 56},
      {qel_TCheckBox::RIGHT_ALIGN, "Forty px", 85, 24, 24, 15 + 5 + 56},
      {qel_TCheckBox::LEFT_ALIGN, "", 100, 120, 100, 20},
      {qel_TCheckBox::RIGHT_ALIGN, "", 85, 80, 80, 20},
      {7, "Forty px", 100, 120, 100, 76},  // an unknown alignment keeps the left one
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "align " << c.align << " caption '" << c.caption << "'");
    qel_TCheckBox* box = qel_CreateCheckBox("chk", c.caption, 100, 50, c.align, panel);
    EXPECT_EQ(box->gImgX, c.box);
    EXPECT_EQ(box->gCapX, c.caption_x);
    EXPECT_EQ(box->gX, c.x);
    EXPECT_EQ(box->gW, c.w);
    EXPECT_EQ(box->gY, 50);
    EXPECT_EQ(box->gH, 15);
  }

  // The anchor stays: a new caption moves the caption and the left edge, not the box.
  qel_TCheckBox* right = qel_CreateCheckBox("chk_r", "ab", 100, 50, 1, panel);
  // "abcdef" is 42 pixels, so the left edge moves to 85 - 5 - 42 = 38 while the box stays at 85.
  right->SetText("abcdef");
  EXPECT_EQ(right->gImgX, 85);
  EXPECT_EQ(right->gX, 38);
  // Placing moves the anchor to 200 and the right-aligned box to 200 - 15; moving by (-10, 5)
  // takes the box to 175 and the top to 75.
  right->PositionGadget(200, 70);
  EXPECT_EQ(right->gOrigX, 200);
  EXPECT_EQ(right->gImgX, 185);
  right->MoveGadget(-10, 5);
  EXPECT_EQ(right->gImgX, 175);
  EXPECT_EQ(right->gY, 75);
  // After SetAlign(5) gAlign reads 1, the alignment it already had; then left alignment puts the
  // box on the anchor, 190.
  right->SetAlign(5);
  EXPECT_EQ(right->gAlign, 1);
  right->SetAlign(0);
  EXPECT_EQ(right->gImgX, 190);
  // A check box with an empty name is not created.
  EXPECT_EQ(qel_CreateCheckBox("", "x", 0, 0, 0, panel), nullptr);
}

TEST_F(WidgetTest, ACheckBoxTogglesOnceOnReleaseAnywhereOnItAndStateSettersPostNothing) {
  qel_TCheckBox* box = qel_CreateCheckBox("chk", "Caption", 100, 50, 0, panel);
  // 107 is on the box, 117 in the gap between 115 and 120, 150 on the caption: all three toggle.
  const int presses[][2] = {{107, 57}, {117, 57}, {150, 57}};  // box, gap, caption
  int expected = 0;
  for (const auto& at : presses) {
    Frame(at[0], at[1], true);
    Frame(at[0], at[1], true);
    EXPECT_EQ(box->GetState(), expected);  // not while held
    Frame(at[0], at[1]);
    expected = 1 - expected;
    // Each release posts one action with the new state, so the state runs 1, 0, 1 over the three
    // presses.
    EXPECT_EQ(DrainPosted(), (Events{{qel_TEvent::GADGETACTION, "chk", expected, 0, 0, ""}}));
  }
  Frame(107, 57, true);
  Frame(600, 400, true);
  Frame(600, 400);  // released away: still toggled, from 1 to 0
  EXPECT_EQ(DrainPosted(), (Events{{qel_TEvent::GADGETACTION, "chk", 0, 0, 0, ""}}));

  // From a state of 2, Toggle gives 1 and then 0, and neither Toggle nor SetState posts an event.
  box->SetState(2);
  box->Toggle();
  EXPECT_EQ(box->GetState(), 1);
  box->Toggle();
  EXPECT_EQ(box->GetState(), 0);
  EXPECT_EQ(DrainPosted(), Events{});

  box->Hide();
  // Hiding may post its own event, which is drained so that only the presses are checked.
  DrainPosted();
  Frame(107, 57, true);
  Frame(107, 57);
  EXPECT_EQ(DrainPosted(), Events{});
}

TEST_F(WidgetTest, TheBoxFrameFollowsTheStateAndTheCaptionSharesItsTopEdge) {
  qel_TCheckBox* box = qel_CreateCheckBox("chk", "On", 100, 50, 1, panel);
  box->SetState(2);
  box->SetTextColour(1, 2, 3, 0, 0);
  ClearDrawRecords();
  box->Render(10, 20);
  auto drawn = vqtest::DrawsOf(qel_TCheckBox::gImage());
  ASSERT_EQ(drawn.size(), 1u);
  // A state of 2 draws frame 1 of the strip, at 10 + 85 and 20 + 50.
  EXPECT_EQ(drawn[0].frame, 1);
  EXPECT_FLOAT_EQ(drawn[0].x, 95);
  EXPECT_FLOAT_EQ(drawn[0].y, 70);
  auto text = vqtest::DrawsOf(DrawOp::kText);
  ASSERT_EQ(text.size(), 1u);
  // Right-aligned, the caption "On" is 14 pixels plus the 5-pixel gap, 19, left of the box, on the
  // same y.
  EXPECT_FLOAT_EQ(text[0].x, 10 + 85 - 19);
  EXPECT_FLOAT_EQ(text[0].y, 70);
  EXPECT_EQ(text[0].state.red, 1);

  // Without the skin's strip the box is 0 x 0 and nothing of it is drawn.
  vqtest::TempDir dir;
  qel_LoadSkin(dir / "Empty");
  qel_TCheckBox* bare = qel_CreateCheckBox("chk_bare", "On", 100, 50, 0, panel);
  EXPECT_EQ(bare->gH, 0);
  // With no box, the caption sits 5 pixels right of the anchor, at 105.
  EXPECT_EQ(bare->gCapX, 105);
  ClearDrawRecords();
  bare->Render(0, 0);
  EXPECT_EQ(vqtest::DrawsOf(DrawOp::kImage).size(), 0u);
  EXPECT_EQ(vqtest::DrawsOf(DrawOp::kText).size(), 1u);
}

}  // namespace
