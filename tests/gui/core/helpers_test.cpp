// Clip nesting, hit tests, colour texts and the splitter.
#include "gui/core/helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/graphics.h"
#include "platform/input.h"
#include "support/gui_support.h"

namespace {

using vqtest::GuiTest;

TEST_F(GuiTest, ViewportRequestsAreLimitedByTheCurrentClip) {
  struct Case {
    int x, y, w, h;
    int ex, ey, ew, eh;
  } cases[] = {
      {10, 10, 50, 20, 10, 10, 50, 20},  // inside
      {-10, 0, 50, 20, 0, 0, 50, 20},    // raised to the left edge, width kept
      {90, 0, 50, 20, 90, 0, 10, 20},    // cut at the right edge
      {150, 0, 50, 20, 100, 0, 0, 20},   // wholly to the right
      {0, -30, 20, 200, 0, 0, 20, 100},  // raised to the top, then cut at the bottom
      {0, 120, 20, 20, 0, 100, 20, 0},   // wholly below
      // Sizes from description files may be anything: the far edge is found without wrapping.
      {50, 60, INT32_MAX, INT32_MAX, 50, 60, 50, 40},
      {INT32_MAX, INT32_MAX, INT32_MAX, 10, 100, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SetViewport(0, 0, 100, 100);
    qel_SetViewport(c.x, c.y, c.w, c.h);
    int x, y, w, h;
    GetViewport(x, y, w, h);
    EXPECT_EQ(x, c.ex) << c.x << "," << c.y;
    EXPECT_EQ(y, c.ey) << c.x << "," << c.y;
    EXPECT_EQ(w, c.ew) << c.x << "," << c.y;
    EXPECT_EQ(h, c.eh) << c.x << "," << c.y;
  }
}

TEST_F(GuiTest, HitTestsIncludeTheFarEdgesOfRectanglesButNotTheRimOfCircles) {
  InjectMouseMove(60, 30);
  EXPECT_EQ(qel_MouseIn(10, 10, 50, 20), 1);  // exactly on the right and bottom edges
  EXPECT_EQ(qel_MouseIn(11, 10, 48, 20), 0);  // one pixel further
  EXPECT_EQ(qel_MouseIn(10, 10, 50, 19), 0);
  EXPECT_EQ(qel_MouseIn(60, 30, 0, 0), 1);
  EXPECT_EQ(qel_MouseIn(10, 10, INT32_MAX, INT32_MAX), 1);
  InjectMouseMove(110, 100);
  EXPECT_EQ(qel_MouseInCircle(100, 100, 10), 0);  // distance exactly 10
  EXPECT_EQ(qel_MouseInCircle(100, 100, 11), 1);
  InjectMouseMove(107, 107);
  EXPECT_EQ(qel_MouseInCircle(100, 100, 10), 1);  // 9.9

  SetViewport(100, 100, 50, 50);
  EXPECT_EQ(qel_IsInViewport(80, 120, 20, 5), 1);  // far edge on the clip's near edge
  EXPECT_EQ(qel_IsInViewport(79, 120, 20, 5), 0);
  EXPECT_EQ(qel_IsInViewport(120, 85, 5, 20), 1);  // top 15 above the clip
  EXPECT_EQ(qel_IsInViewport(120, 75, 5, 20), 0);  // top 25 above it
  EXPECT_EQ(qel_IsInViewport(150, 150, 5, 5), 1);  // touching the far corner
  EXPECT_EQ(qel_IsInViewport(151, 120, 5, 5), 0);
  EXPECT_EQ(qel_IsInViewport(50, 50, INT32_MAX, INT32_MAX), 1);
}

TEST(GuiHelpers, ColourTextsOfSixHexDigits) {
  struct Case {
    const char* text;
    int r, g, b;
  } cases[] = {
      {"FF8000", 255, 128, 0}, {"ff8000", 255, 128, 0}, {"G1801G", 0, 128, 1},
      {"FF800", 7, 7, 7},      {"FF80000", 7, 7, 7},    {"", 7, 7, 7},
  };
  for (const Case& c : cases) {
    int r = 7, g = 7, b = 7;
    qel_HexColour(c.text, r, g, b);
    EXPECT_EQ(r, c.r) << c.text;
    EXPECT_EQ(g, c.g) << c.text;
    EXPECT_EQ(b, c.b) << c.text;
  }
}

TEST(GuiHelpers, SplitStringKeepsEmptyParts) {
  using V = std::vector<std::string>;
  EXPECT_EQ(qel_SplitString("pan_options/sld_laps", "/"), (V{"pan_options", "sld_laps"}));
  EXPECT_EQ(qel_SplitString("", "/"), (V{""}));
  EXPECT_EQ(qel_SplitString("plain", "/"), (V{"plain"}));
  EXPECT_EQ(qel_SplitString("a//b", "/"), (V{"a", "", "b"}));
  EXPECT_EQ(qel_SplitString("a/", "/"), (V{"a", ""}));
  EXPECT_EQ(qel_SplitString("/a", "/"), (V{"", "a"}));
  EXPECT_EQ(qel_SplitString(" two  spaces ", " "), (V{"", "two", "", "spaces", ""}));
}

TEST(GuiHelpers, TruncationGoesTowardZero) {
  EXPECT_EQ(qel_Trunc(2.7), 2);
  EXPECT_EQ(qel_Trunc(-2.7), -2);
  EXPECT_EQ(qel_Trunc(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(qel_Trunc(1e20), std::numeric_limits<int>::max());
}

TEST(GuiHelpers, ListItemsOutsideTheListAreNull) {
  int a = 1, b = 2;
  std::vector<int*> list{&a, &b};
  EXPECT_EQ(qel_GetListItem(&list, 1), &b);
  EXPECT_EQ(qel_GetListItem(&list, 2), nullptr);
  EXPECT_EQ(qel_GetListItem(&list, -1), nullptr);
  EXPECT_EQ(qel_GetListItem<int>(nullptr, 0), nullptr);
}

}  // namespace
