// Outline shapes, colours from texts and the frame counter.
#include "gui/util/drawing.h"

#include <gtest/gtest.h>

#include "gui/util/fps.h"
#include "gui/util/list_type.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "support/gui_support.h"

namespace {

using vqtest::GuiTest;

TEST_F(GuiTest, OutlinesAreLinesWithTheirLastPixelsThatClose) {
  qel_DrawCircle(100, 50, 20, 0);
  const auto& r = DrawRecords();
  ASSERT_EQ(r.size(), 36u);
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].op, DrawOp::kLine);
    EXPECT_FLOAT_EQ(r[i].x, r[(i + 35) % 36].x2);
    EXPECT_FLOAT_EQ(r[i].y, r[(i + 35) % 36].y2);
  }
  // Angle 0 is centre x plus radius, 100 + 20; y grows downward, so 90 degrees gives 50 + 20.
  EXPECT_FLOAT_EQ(r[0].x, 120);
  EXPECT_FLOAT_EQ(r[0].y, 50);
  EXPECT_NEAR(r[9].x, 100, 1e-4);  // 90 degrees: below the centre
  EXPECT_NEAR(r[9].y, 70, 1e-4);
  ClearDrawRecords();
  // Style 1 is one oval in the bounding box: x 100 - 20 = 80, width twice the radius.
  qel_DrawCircle(100, 50, 20, 1);
  ASSERT_EQ(DrawRecords().size(), 1u);
  EXPECT_EQ(DrawRecords()[0].op, DrawOp::kOval);
  EXPECT_FLOAT_EQ(DrawRecords()[0].x, 80);
  EXPECT_FLOAT_EQ(DrawRecords()[0].width, 40);
  ClearDrawRecords();
  qel_DrawLineRect(10, 20, 30, 40);
  ASSERT_EQ(DrawRecords().size(), 4u);
  // The second side ends at x + w, y + h = (40, 60) and the fourth returns to the top, y 20.
  EXPECT_FLOAT_EQ(DrawRecords()[1].x2, 40);
  EXPECT_FLOAT_EQ(DrawRecords()[1].y2, 60);
  EXPECT_FLOAT_EQ(DrawRecords()[3].y2, 20);

  qel_SetHexColour("FF8000");
  qel_SetHexClsColour("010203");
  int r1, g1, b1, r2, g2, b2;
  GetColor(r1, g1, b1);
  GetClsColor(r2, g2, b2);
  // "FF8000" reads as 255, 128, 0 and "010203" as 1, 2, 3.
  EXPECT_EQ(r1 * 1000000 + g1 * 1000 + b1, 255128000);
  EXPECT_EQ(r2 * 100 + g2 * 10 + b2, 123);
  // A three-digit text leaves the colour at 0, 0, 0.
  qel_SetHexColour("FFF");
  GetColor(r1, g1, b1);
  EXPECT_EQ(r1 + g1 + b1, 0);
}

TEST(GuiFps, TheRateIsTheUpdatesOfTheLastSecond) {
  int32_t now = 5000;
  SetClockSource([&now] { return now; });
  // The counters are static and kept between tests, so they are reset before the clock is fixed at
  // 5000.
  qel_FPS::FPS = qel_FPS::counter = qel_FPS::timer = qel_FPS::frames = 0;
  qel_FPS::Update();
  EXPECT_EQ(qel_FPS::GetFPS(), 1);
  for (int i = 0; i < 30; ++i) {
    now += 40;
    qel_FPS::Update();
  }
  // Updates at 5040, 5080 up to 6040 make (6040 - 5040) / 40 + 1 = 26, while frames counts all 31
  // updates.
  EXPECT_EQ(qel_FPS::GetFPS(), 26);  // 5040 to 6040, the closing update included
  EXPECT_EQ(qel_FPS::frames, 31);
  // The fixed clock is taken away so later tests read the real one.
  SetClockSource(nullptr);
}

TEST(GuiListType, ObjectsTakeThemselvesOutOfTheListTheyWereLastAddedTo) {
  qel_TList list, other;
  EXPECT_EQ(qel_ListFirst(list), nullptr);
  ListType a, b;
  a.AddLast(list);
  b.AddFirst(list);
  EXPECT_EQ(qel_ListFirst(list), &b);
  // The second Remove finds b in no list and leaves the size at 1.
  b.Remove();
  b.Remove();  // in no list: nothing
  EXPECT_EQ(list.size(), 1u);
  {
    ListType c;
    c.AddLast(list);
    list.push_back(nullptr);
    // The copy is taken while c is alive; c leaves list when its scope ends, but other, which c
    // was never added to, keeps its two entries.
    qel_AddList(other, list);
  }
  EXPECT_EQ(list.size(), 2u);   // c took itself out
  EXPECT_EQ(other.size(), 2u);  // a and c, not the null
  EXPECT_EQ(qel_ListFirst(other), &a);
}

}  // namespace
