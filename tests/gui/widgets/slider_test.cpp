// Sliders: the knob's place and the rounding of a drag (also for a range of one value and an
// increment of 0), steps beside the knob on release, and the events they post.
#include "gui/widgets/slider.h"

#include <gtest/gtest.h>

#include <climits>

#include "gui/core/context.h"
#include "gui/core/panel.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::Posted;
using vqtest::WidgetTest;
using Events = std::vector<Posted>;

Posted Action(int value, const std::string& source = "sld") {
  return {qel_TEvent::GADGETACTION, source, value, 0, 0, ""};
}

struct DragCase {
  int align, start, end, increment, offset, value;
};

TEST_F(WidgetTest, ADragGivesTheNearestValueAndExactlyHalfAStepTheLowerOne) {
  const DragCase cases[] = {
      // Horizontal 0..10 over a 100-pixel track: 10 pixels a value.
      {1, 0, 10, 1, 54, 5},
      {1, 0, 10, 1, 55, 5},
      {1, 0, 10, 1, 56, 6},
      {1, 0, 10, 1, -30, 0},
      {1, 0, 10, 1, 140, 10},
      // Vertical 1..5, 25 pixels a value, the end value at the top.
      {0, 1, 5, 1, 0, 5},
      {0, 1, 5, 1, 12, 5},
      {0, 1, 5, 1, 13, 4},
      {0, 1, 5, 1, 100, 1},
      {0, 1, 5, 1, 130, 1},
      // A range of one value, an end below the start, an increment of 0, the widest range.
      {1, 3, 3, 1, 40, 3},
      {0, 10, 3, 1, 40, 10},
      {1, 0, 10, 0, 56, 6},
      {1, INT_MIN, INT_MAX, 1, 100, INT_MAX},
      {0, INT_MIN, INT_MAX, 1, 50, -1},  // the middle, to a float's precision
      {1, INT_MIN, INT_MAX, 1, INT_MAX, INT_MAX},
      {1, 0, 10, 1, INT_MIN, 0},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "align " << c.align << " range " << c.start << ".." << c.end
                                    << " inc " << c.increment << " offset " << c.offset);
    qel_TSlider* slider =
        qel_CreateSlider("sld", 100, 50, 114, c.align, c.start, c.end, c.increment, panel);
    EXPECT_EQ(DrainPosted(), Events{Action(c.start)});  // its start value, when made
    slider->SetPosition(c.offset);
    EXPECT_EQ(slider->GetValue(), c.value);
    EXPECT_EQ(DrainPosted(), (Events{Action(c.value), Action(c.value)}));
  }
}

TEST_F(WidgetTest, TheKnobsCentreMarksTheValueOnTheTrack) {
  qel_TSlider* across = qel_CreateSlider("sld_h", 100, 50, 114, 1, 0, 10, 1, panel);
  EXPECT_EQ(across->gSX, 107);
  EXPECT_EQ(across->gSY, 50);
  EXPECT_EQ(across->gSLen, 100);
  EXPECT_FLOAT_EQ(across->gUnit, 10);
  EXPECT_EQ(across->gStart, 100);  // value 0: centred on the track's start
  across->SetValue(5);
  EXPECT_EQ(across->gStart, 150);
  across->SetValue(99);
  EXPECT_EQ(across->GetValue(), 10);
  EXPECT_EQ(across->gStart, 200);

  qel_TSlider* up = qel_CreateSlider("sld_v", 400, 100, 114, 0, 1, 5, 1, panel);
  EXPECT_EQ(up->gW, 15);
  EXPECT_EQ(up->gH, 114);
  EXPECT_EQ(up->gStart, 200);  // the start value at the bottom
  up->SetValue(5);
  EXPECT_EQ(up->gStart, 100);

  // SetRange does not move the knob or clamp the value; the next SetValue does.
  up->SetRange(10, 3);
  EXPECT_EQ(up->gStartVal, 10);
  EXPECT_EQ(up->gEndVal, 10);
  EXPECT_EQ(up->GetValue(), 5);
  EXPECT_FLOAT_EQ(up->gUnit, 0);  // one value: no length per value
  EXPECT_EQ(up->gStart, 200);
  up->SetIncrement(-2);
  EXPECT_EQ(up->gInc, 2);
  up->SetValue(0);
  EXPECT_EQ(up->GetValue(), 10);
  EXPECT_EQ(up->gStart, 200);
  EXPECT_EQ(qel_CreateSlider("", 0, 0, 100, 1, 0, 1, 1, panel), nullptr);
}

// A horizontal slider 0..10 at (100, 50) with its knob at 5 (x 150..165), and a vertical one
// 1..5 at (400, 100) with its knob at 3 (y 150..165).
class SliderMouse : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    across = qel_CreateSlider("sld", 100, 50, 114, 1, 0, 10, 1, panel);
    up = qel_CreateSlider("sld_v", 400, 100, 114, 0, 1, 5, 1, panel);
    across->SetValue(5);
    up->SetValue(3);
    DrainPosted();
  }
  qel_TSlider* across = nullptr;
  qel_TSlider* up = nullptr;
};

TEST_F(SliderMouse, AClickBesideTheKnobStepsOnceOnRelease) {
  for (int i = 0; i < 4; ++i) Frame(120, 57, true);  // left of the knob, held
  Frame(157, 57, true);                              // onto the knob: still the click it began as
  Frame(157, 57);
  Frame(190, 57, true);
  Frame(190, 57);
  EXPECT_EQ(DrainPosted(), (Events{Action(4), Action(5)}));
  Frame(190, 57);
  EXPECT_EQ(qel_Context().gCursorType, 1);

  Frame(407, 120, true);  // above the knob of the vertical one: up
  Frame(407, 120);
  Frame(407, 210, true);
  Frame(500, 500);  // released away
  EXPECT_EQ(DrainPosted(), (Events{Action(4, "sld_v"), Action(3, "sld_v")}));
}

TEST_F(SliderMouse, AHeldKnobPostsTwiceEveryFrameAndFollowsThePointerInWholeValues) {
  Frame(150, 57, true);  // the knob's leading edge
  EXPECT_EQ(across->gPart, qel_TSlider::BAR_PART);
  EXPECT_EQ(across->gGrab, 157);
  Frame(185, 57, true);  // 78 pixels into the track
  Frame(300, 57, true);
  Frame(300, 57);
  EXPECT_EQ(DrainPosted(),
            (Events{Action(4), Action(4), Action(8), Action(8), Action(10), Action(10)}));
  EXPECT_EQ(across->gStart, 200);

  across->Hide();
  DrainPosted();
  Frame(200, 57, true);
  Frame(200, 57);
  EXPECT_EQ(DrainPosted(), Events{});
  ClearDrawRecords();
  across->Render(0, 0);
  EXPECT_TRUE(DrawRecords().empty());
}

TEST_F(SliderMouse, TheTrackTickAndKnobAreDrawnFromTheScrollBarsSkin) {
  ClearDrawRecords();
  across->Render(0, 0);
  auto track = vqtest::DrawsOf(qel_TSlider::gBackImage());
  ASSERT_EQ(track.size(), 2u);
  EXPECT_FLOAT_EQ(track[0].x, 107);
  EXPECT_FLOAT_EQ(track[0].y, 55);
  EXPECT_FLOAT_EQ(track[0].width, 100);
  EXPECT_FLOAT_EQ(track[0].height, 5);
  EXPECT_FLOAT_EQ(track[1].x, 156);  // the tick at the middle
  EXPECT_FLOAT_EQ(track[1].y, 52);
  EXPECT_FLOAT_EQ(track[1].width, 2);
  EXPECT_FLOAT_EQ(track[1].height, 11);
  const auto& knob = qel_TSlider::gBarImage();
  auto left = vqtest::DrawsOf(knob[3]), middle = vqtest::DrawsOf(knob[5]),
       right = vqtest::DrawsOf(knob[4]);
  ASSERT_EQ(left.size() + middle.size() + right.size(), 3u);
  EXPECT_FLOAT_EQ(left[0].x, 150);
  EXPECT_FLOAT_EQ(middle[0].x, 153);
  EXPECT_FLOAT_EQ(middle[0].width, 9);
  EXPECT_FLOAT_EQ(right[0].x, 162);
  EXPECT_FLOAT_EQ(right[0].y, 50);
}

}  // namespace
