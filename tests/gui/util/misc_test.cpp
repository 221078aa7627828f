// Colour texts, number texts and segment crossings.
#include "gui/util/misc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(GuiMisc, ColoursAndNumbersAsTexts) {
  EXPECT_EQ(qel_ColourToHex({255, 128, 0}), "FF8000");
  EXPECT_EQ(qel_ColourToHex({256 + 10, -1, 171}), "0AFFAB");  // the low byte of each
  EXPECT_EQ(qel_Format_Float(3.14159f, 2), "3.14");
  EXPECT_EQ(qel_Format_Float(3.14159f, 0), "3.");
  EXPECT_EQ(qel_Format_Float(2.5f, 40), "2.50000000");
  EXPECT_EQ(qel_Format_Float(2.5f, -1), "2");
  EXPECT_EQ(qel_Format_Float(2.5f, -9), "");
  EXPECT_EQ(qel_Format_Float(std::numeric_limits<float>::infinity(), 2), "in");  // no point
}

struct CrossCase {
  float x1, y1, x2, y2, x3, y3, x4, y4;
  int crosses;
  float x, y;
};

TEST(GuiMisc, SegmentsCrossAtAFinitePointOrNotAtAll) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const CrossCase cases[] = {
      {0, 0, 10, 10, 0, 10, 10, 0, 1, 5, 5},
      {0, 0, 10, 0, 10, -5, 10, 5, 1, 10, 0},   // at an end
      {0, 0, 10, 0, 5, -5, 5, 5, 1, 5, 0},      // the second one upright
      {5, -5, 5, 5, 0, 0, 10, 0, 1, 5, 0},      // the first one upright
      {0, 0, 10, 0, 11, -5, 11, 5, 0, -1, -1},  // would cross beyond the end
      {0, 0, 10, 0, 0, 1, 10, 1, 0, -1, -1},    // parallel
      {0, 0, 10, 0, 2, 0, 8, 0, 0, -1, -1},     // overlapping on one line
      {3, 3, 3, 3, 0, 0, 10, 10, 0, -1, -1},    // no length
      {0, 0, nan, 10, 0, 10, 10, 0, 0, -1, -1},
      {0, 0, inf, 10, 0, 10, 10, 0, 0, -1, -1},
  };
  for (const CrossCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " x "
                                    << c.x3 << "," << c.y3 << " " << c.x4 << "," << c.y4);
    float x = -1, y = -1;
    EXPECT_EQ(qel_LineIntersection(x, y, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4),
              c.crosses);
    EXPECT_FLOAT_EQ(x, c.x);
    EXPECT_FLOAT_EQ(y, c.y);
  }
}

}  // namespace
