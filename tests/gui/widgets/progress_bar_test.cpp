// Progress bars: the fill by value, the clamp with its event, the colours by kind and the
// caption's centring.
#include "gui/widgets/progress_bar.h"

#include <gtest/gtest.h>

#include "gui/core/panel.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::Posted;
using vqtest::WidgetTest;
using Events = std::vector<Posted>;

// The bar's inside is 100 pixels wide, so a value maps to the same number of pixels of fill.
struct FillCase {
  int value;
  float fill;  // width from ax + 5
};

TEST_F(WidgetTest, TheFillIsTheValuesShareOfTheInsideDrawnOverTheFramesEdges) {
  // The frame is 5 pixels thick, so the inside runs from x 25 to 125 and from y 35, 14 high.
  qel_TProgressBar* bar = qel_CreateProgressBar("prg", "", 20, 30, 110, 24, panel);
  EXPECT_EQ(DrainPosted(), Events{});  // made without an event
  bar->SetColour(0, 0, 255, 1, 0);
  // The centre slice draws both the empty part and the fill; they are told apart by the pure blue
  // set just above.
  const auto& centre = qel_TProgressBar::gImage().gImage[4];
  // 150 and -3 fall outside 0 to 100 and are drawn as full and empty.
  const FillCase cases[] = {{50, 50}, {33, 33}, {0, 0}, {100, 100}, {150, 100}, {-3, 0}};
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.value);
    bar->SetValue(c.value);
    ClearDrawRecords();
    bar->Render(0, 0);
    std::vector<TDrawRecord> empty, fill;
    for (const TDrawRecord& r : vqtest::DrawsOf(centre))
      (r.state.blue == 255 && r.state.red == 0 ? fill : empty).push_back(r);
    if (c.fill < 100) {
      ASSERT_EQ(empty.size(), 1u);
      // The empty part starts where the fill ends: value 33 gives x 58 and width 67.
      EXPECT_FLOAT_EQ(empty[0].x, 25 + c.fill);
      EXPECT_FLOAT_EQ(empty[0].y, 35);
      EXPECT_FLOAT_EQ(empty[0].width, 100 - c.fill);
      EXPECT_FLOAT_EQ(empty[0].height, 14);
    } else {
      EXPECT_TRUE(empty.empty());
    }
    if (c.fill > 0) {
      ASSERT_EQ(fill.size(), 1u);
      EXPECT_FLOAT_EQ(fill[0].x, 25);
      // The fill starts 3 pixels higher and is 6 pixels taller than the empty part, covering the
      // frame's top and bottom edges.
      EXPECT_FLOAT_EQ(fill[0].y, 32);
      EXPECT_FLOAT_EQ(fill[0].width, c.fill);
      EXPECT_FLOAT_EQ(fill[0].height, 20);
    } else {
      EXPECT_TRUE(fill.empty());
    }
    int clamped = c.value < 0 ? 0 : (c.value > 100 ? 100 : c.value);
    // Every SetValue posts one action carrying the clamped value, 100 for 150.
    EXPECT_EQ(DrainPosted(), (Events{{qel_TEvent::GADGETACTION, "prg", clamped, 0, 0, ""}}));
  }
  // The frame: corners and edges, not the centre slice.
  EXPECT_EQ(vqtest::DrawsOf(qel_TProgressBar::gImage().gImage[8])[0].x, 125);
}

TEST_F(WidgetTest, ProgressColoursAreKeptByKindAndTheCaptionIsCentredOnTheBar) {
  qel_TProgressBar* bar = qel_CreateProgressBar("prg", "abcd", 20, 30, 110, 24, panel);
  // Kind 0 starts white and kind 1 red.
  EXPECT_EQ(bar->gColour[0], (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(bar->gColour[1], (std::array<int, 3>{255, 0, 0}));
  bar->HexColour("00FF00", 1, 7);
  EXPECT_EQ(bar->gColour[1], (std::array<int, 3>{0, 255, 0}));
  // A three-digit code is not expanded; it sets black.
  bar->HexColour("0F0", 1, 0);  // not six digits: black
  EXPECT_EQ(bar->gColour[1], (std::array<int, 3>{0, 0, 0}));
  bar->SetColour(9, 9, 9, 2, 0);  // no such kind
  bar->HexColour("102030", 0, 0);
  EXPECT_EQ(bar->gColour[0], (std::array<int, 3>{16, 32, 48}));
  // The kind colours are separate from the gadget's own gColour, which stays white.
  EXPECT_EQ(bar->qel_TGadget::gColour, (std::array<int, 3>{255, 255, 255}));

  // The caption is centred: x + half the width - half the text, 20 + 55 - 28 / 2 for "abcd".
  EXPECT_EQ(bar->gCapX, 20 + 55 - 14);
  bar->SetText(std::string(20, 'w'));  // 140 wide: starts left of the bar
  EXPECT_EQ(bar->gCapX, 20 + 55 - 70);
  bar->MoveGadget(10, 0);  // not laid out again
  EXPECT_EQ(bar->gCapX, 5);
  // PositionGadget lays the caption out again: 30 + 55 - 70 gives 15.
  bar->PositionGadget(30, 30);
  EXPECT_EQ(bar->gCapX, 15);
  bar->SetTextColour(1, 2, 3, 0, 0);
  ClearDrawRecords();
  bar->Render(100, 0);
  auto text = vqtest::DrawsOf(DrawOp::kText);
  ASSERT_EQ(text.size(), 1u);
  // The render offset of 100 is added to gCapX: 100 + 15.
  EXPECT_FLOAT_EQ(text[0].x, 115);
  EXPECT_FLOAT_EQ(text[0].y, 33);
  EXPECT_EQ(text[0].state.red, 1);
  EXPECT_EQ(qel_CreateProgressBar("", "", 0, 0, 1, 1, panel), nullptr);
}

}  // namespace
