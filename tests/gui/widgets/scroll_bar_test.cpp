// Scroll bars: the bar's geometry and the value of a drag (also for ranges and lengths that leave
// nothing to divide), steps of arrows, track and wheel taken on release, and the drawing.
#include "gui/widgets/scroll_bar.h"

#include <gtest/gtest.h>

#include <climits>

#include "gui/core/context.h"
#include "gui/core/panel.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "support/gui_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::Posted;
using vqtest::WidgetTest;
using Events = std::vector<Posted>;

Posted Action(int value) {
  return {qel_TEvent::GADGETACTION, "scr", value, 0, 0, ""};
}

struct GeometryCase {
  int align, length, max, range, value;
  int want_max, want_range, want_value;
  float unit, bar, start;  // start relative to the bar's origin (gY or gX)
};

TEST_F(WidgetTest, ScrollBarGeometryAndClampingIncludingTracksTooShortForTheArrows) {
  const GeometryCase cases[] = {
      {0, 200, 100, 10, 50, 100, 10, 50, 1.7f, 17, 15 + 85},
      {0, 200, 100, 10, 95, 100, 10, 90, 1.7f, 17, 15 + 153},
      {1, 200, 100, 10, 95, 100, 10, 90, 1.7f, 17, 15 + 153},
      {0, 200, 1000, 1, 0, 1000, 1, 0, 0.17f, 6, 15},      // the shortest bar
      {0, 200, 10, 20, 5, 10, 20, 0, 17, 170, 15},         // all in view: the bar fills the track
      {1, 200, 0, -5, 3, 1, 1, 0, 170, 170, 15},           // max and range below 1 give 1
      {0, 30, 100, 10, 5, 100, 10, 5, 0, 0, 15},           // no track
      {1, 20, 100, 10, 5, 100, 10, 5, -0.1f, -10, 14.5f},  // less than none
      {0, 0, 5, 1, INT_MAX, 5, 1, 4, -6, -30, 15 - 24},
      {0, 200, INT_MAX, INT_MAX, INT_MIN, INT_MAX, INT_MAX, 0, 170.0f / INT_MAX, 170, 15},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "align " << c.align << " length " << c.length << " max "
                                    << c.max << " range " << c.range << " value " << c.value);
    qel_TScrollBar* bar =
        qel_CreateScrollBar("scr", 100, 50, c.length, c.align, c.max, c.range, panel);
    EXPECT_EQ(DrainPosted(), Events{});  // made without an event
    EXPECT_EQ(bar->gW, c.align ? c.length : 15);
    EXPECT_EQ(bar->gH, c.align ? 15 : c.length);
    bar->SetValue(c.value);
    EXPECT_EQ(bar->GetMax(), c.want_max);
    EXPECT_EQ(bar->GetRange(), c.want_range);
    EXPECT_EQ(bar->GetValue(), c.want_value);
    EXPECT_FLOAT_EQ(bar->gUnit, c.unit);
    EXPECT_FLOAT_EQ(bar->gLength, c.bar);
    EXPECT_FLOAT_EQ(bar->gStart, (c.align ? 100 : 50) + c.start);
    EXPECT_EQ(DrainPosted(), Events{Action(c.want_value)});  // posted, changed or not
  }
}

TEST_F(WidgetTest, ScrollBarRangeAndMaxClampTheValueWithoutAnEventAndStepsAreNeverNegative) {
  qel_TScrollBar* bar = qel_CreateScrollBar("scr", 0, 0, 200, 0, 100, 10, panel);
  bar->SetValue(80);
  bar->SetValue(80);
  EXPECT_EQ(DrainPosted(), (Events{Action(80), Action(80)}));
  bar->SetMax(50);
  EXPECT_EQ(bar->GetValue(), 40);
  bar->SetRange(60);
  EXPECT_EQ(bar->GetValue(), 0);
  EXPECT_EQ(DrainPosted(), Events{});
  bar->SetInc(-3);
  bar->SetBigInc(-1);
  EXPECT_EQ(bar->gInc, 0);
  EXPECT_EQ(bar->gBig, 0);
  bar->SetLength(400);  // a longer track, the same share in view
  EXPECT_EQ(bar->gH, 400);
  EXPECT_FLOAT_EQ(bar->gLength, 370);
}

struct DragCase {
  int length, max, range;
  float position;  // relative to the origin
  int value;
  float start;
};

TEST_F(WidgetTest, ADraggedBarGivesItsValueWithoutDividingByAnEmptyTrack) {
  const DragCase cases[] = {
      {200, 100, 10, 15 + 85, 50, 15 + 85},
      {200, 100, 10, 15 + 86, 50, 15 + 86},  // the bar follows the pointer, not the value
      {200, 100, 10, 10, 0, 15},             // before the track
      {200, 1000, 1, 179, 964, 179},         // 200 - 15 - 6: the bar's last pixel of room
      {200, 1000, 1, 180, 999, 179},         // past it: the end
      {30, 100, 10, 15, 0, 15},              // no track: its start is 0
      {30, 100, 10, 16, 90, 15},             // and past it the end
      {20, 100, 10, 15, 0, 15},
      {200, 10, 20, 100, 0, 15},  // all in view: every drag gives 0
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "length " << c.length << " max " << c.max << " position " << c.position);
    for (int align : {0, 1}) {
      qel_TScrollBar* bar =
          qel_CreateScrollBar("scr", 100, 50, c.length, align, c.max, c.range, panel);
      float origin = align ? 100.0f : 50.0f;
      bar->SetPosition(static_cast<int>(origin + c.position));
      EXPECT_EQ(bar->GetValue(), c.value);
      EXPECT_FLOAT_EQ(bar->gStart, origin + c.start);
      EXPECT_EQ(DrainPosted(), Events{Action(c.value)});
    }
  }
}

// A vertical bar at (100, 50), 200 long, 100 units with 10 in view: arrows at y 50..65 and
// 235..250, the bar 17 long from y 65.
class ScrollBarMouse : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    bar = qel_CreateScrollBar("scr", 100, 50, 200, 0, 100, 10, panel);
  }
  qel_TScrollBar* bar = nullptr;
};

TEST_F(ScrollBarMouse, ArrowsAndTrackStepOnceOnReleaseWhereverThePointerIs) {
  for (int i = 0; i < 5; ++i) Frame(107, 240, true);  // the down arrow, held
  EXPECT_EQ(bar->gPart, qel_TScrollBar::INC_PART);
  EXPECT_EQ(qel_Context().gCursorType, 2);
  Frame(400, 400, true);
  Frame(400, 400);
  EXPECT_EQ(DrainPosted(), Events{Action(1)});
  EXPECT_EQ(bar->gPart, qel_TScrollBar::NO_PART);

  Frame(107, 200, true);  // the track below the bar
  Frame(107, 200);
  bar->SetBigInc(20);
  Frame(107, 55, true);  // the up arrow
  Frame(107, 55);
  EXPECT_EQ(DrainPosted(), (Events{Action(11), Action(10)}));
  EXPECT_FLOAT_EQ(bar->gStart, 82);
  Frame(107, 81, true);  // the track just above the bar
  Frame(107, 81);
  EXPECT_EQ(DrainPosted(), Events{Action(0)});
}

TEST_F(ScrollBarMouse, ADragFollowsThePointerEveryHeldFrameFromWhereItWasGrabbed) {
  Frame(107, 65, true);  // on the bar's leading edge: the bar, grabbed 0 from it
  EXPECT_EQ(bar->gPart, qel_TScrollBar::BAR_PART);
  EXPECT_EQ(bar->gGrab, 0);
  Frame(107, 65);
  DrainPosted();

  Frame(107, 70, true);  // grabbed 5 below the edge
  EXPECT_EQ(bar->gGrab, 5);
  Frame(107, 120, true);  // the edge to 115: (115 - 65) / 1.7
  Frame(107, 120, true);  // held still: posted again
  EXPECT_FLOAT_EQ(bar->gStart, 115);
  Frame(107, 120);
  EXPECT_EQ(DrainPosted(), (Events{Action(0), Action(29), Action(29)}));
  bar->UpdateBarPos();
  EXPECT_FLOAT_EQ(bar->gStart, 65 + 1.7f * 29);
}

TEST_F(ScrollBarMouse, TheWheelStepsOncePerFrameOverTheBarAndTurnsElsewhereAreIgnored) {
  bar->SetValue(50);
  Frame(400, 400);
  InjectMouseWheel(-2);  // turned while away
  Frame(400, 400);
  Frame(107, 150);
  InjectMouseWheel(-3);  // three notches towards the player in one frame: one step down
  Frame(107, 150);
  InjectMouseWheel(1);
  Frame(107, 150);
  EXPECT_EQ(DrainPosted(), (Events{Action(50), Action(51), Action(50)}));
  EXPECT_EQ(qel_Context().gCursorType, 1);
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);

  bar->Hide();
  DrainPosted();
  InjectMouseWheel(1);
  Frame(107, 150);
  Frame(107, 240, true);
  Frame(107, 240);
  EXPECT_EQ(DrainPosted(), Events{});
}

TEST_F(ScrollBarMouse, TheTrackArrowsAndBarAreDrawnFromTheSkinWhateverTheMouseDoes) {
  qel_TScrollBar* across = qel_CreateScrollBar("scr_h", 300, 400, 150, 1, 10, 5, panel);
  bar->SetValue(50);
  bar->SetColour(10, 20, 30, 0, 0);
  bar->SetAlpha(0.5f, 0, 0);
  ClearDrawRecords();
  Frame(107, 240, true);
  const auto& back = qel_TScrollBar::gBackImage();
  const auto& button = qel_TScrollBar::gButtonImage();
  const auto& piece = qel_TScrollBar::gBarImage();
  struct Want {
    const TImage& image;
    DrawOp op;
    float x, y, w, h;
  };
  const Want wants[] = {
      {back, DrawOp::kImageRect, 100, 60, 15, 180},
      {button[0], DrawOp::kImage, 100, 50, 15, 15},
      {button[1], DrawOp::kImage, 100, 235, 15, 15},
      {piece[0], DrawOp::kImage, 100, 150, 15, 3},
      {piece[2], DrawOp::kImageRect, 100, 153, 15, 11},
      {piece[1], DrawOp::kImage, 100, 164, 15, 3},
      {back, DrawOp::kImageRect, 310, 400, 130, 15},
      {button[2], DrawOp::kImage, 300, 400, 15, 15},
      {button[3], DrawOp::kImage, 435, 400, 15, 15},
      {piece[3], DrawOp::kImage, 315, 400, 3, 15},
      {piece[5], DrawOp::kImageRect, 318, 400, 54, 15},
      {piece[4], DrawOp::kImage, 372, 400, 3, 15},
  };
  auto ours = [&](const TImageData* image) {
    if (image == back.get()) return true;
    for (const TImage& i : button)
      if (image == i.get()) return true;
    for (const TImage& i : piece)
      if (image == i.get()) return true;
    return false;
  };
  std::vector<TDrawRecord> drawn;
  for (const TDrawRecord& r : DrawRecords())
    if (r.image && ours(r.image)) drawn.push_back(r);
  ASSERT_EQ(drawn.size(), std::size(wants));
  for (size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].image, wants[i].image.get());
    EXPECT_EQ(drawn[i].op, wants[i].op);
    EXPECT_FLOAT_EQ(drawn[i].x, wants[i].x);
    EXPECT_FLOAT_EQ(drawn[i].y, wants[i].y);
    EXPECT_FLOAT_EQ(drawn[i].width, wants[i].w);
    EXPECT_FLOAT_EQ(drawn[i].height, wants[i].h);
  }
  EXPECT_EQ(drawn[0].state.red, 10);
  EXPECT_FLOAT_EQ(drawn[0].state.alpha, 0.5f);
  EXPECT_EQ(drawn[6].state.red, 255);
  across->Hide();
  ClearDrawRecords();
  across->Render(0, 0);
  EXPECT_TRUE(DrawRecords().empty());
}

TEST_F(WidgetTest, BarPiecesAreCutFromTheSkinPixelByPixel) {
  const auto& piece = qel_TScrollBar::gBarImage();
  const int sizes[6][2] = {{15, 3}, {15, 3}, {15, 1}, {3, 15}, {3, 15}, {1, 15}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ImageWidth(piece[i]), sizes[i][0]) << i;
    EXPECT_EQ(ImageHeight(piece[i]), sizes[i][1]) << i;
  }
  TPixmap source = LoadPixmap(vqtest::GuiSkinDir() + "/graphics/vscrollbar.png");
  TPixmap bottom = LockImage(piece[1]);
  for (int x = 0; x < 15; ++x) EXPECT_EQ(ReadPixel(bottom, x, 2), ReadPixel(source, x, 6)) << x;
  UnlockImage(piece[1]);
  // The slider cuts its own knob from the same files.
  EXPECT_EQ(ImageWidth(qel_Context().slider_bar_image[2]), 15);
  EXPECT_NE(qel_Context().slider_bar_image[2], piece[2]);
}

}  // namespace
