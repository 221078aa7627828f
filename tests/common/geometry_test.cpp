/*
 * Checks the plane geometry helpers: distance and compass-style direction between points, the
 * signed shortest turn between two angles, the perpendicular dot product, the intersection of two
 * segments, and quarter-turn rotation of a point inside a square cell. Each test runs a table of
 * cases through one function and compares with exact or near values.
 */
#include "common/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

// Direction is in degrees from the positive x axis toward positive y, in the range 0 up to but not
// including 360; 3, 4 from the origin gives atan2(4, 3), about 53.13.
TEST(Geometry, DistanceAndDirection) {
  struct Case {
    float x1, y1, x2, y2;
    double distance, direction;
  } cases[] = {
      {0, 0, 3, 4, 5, 53.13010235415598},
      {3, 4, 0, 0, 5, 233.13010235415598},
      {1, 1, 1, 1, 0, 0},
      {0, 0, 10, 0, 10, 0},
      {0, 0, 0, 10, 10, 90},
      {0, 0, -10, 0, 10, 180},
      {0, 0, 0, -10, 10, 270},
      {0, 0, 10, 10, 14.142135623730951, 45},
      {0, 0, -0.0f, 0, 0, 0},  // equal points face 0 whatever their zeros' signs
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GetDistance(c.x1, c.y1, c.x2, c.y2), c.distance, 1e-12) << c.x2 << "," << c.y2;
    EXPECT_NEAR(GetDirection(c.x1, c.y1, c.x2, c.y2), c.direction, 1e-12) << c.x2 << "," << c.y2;
  }
  // Just below 0 is just below 360, which a float field keeps as 360.
  double d = GetDirection(0, 0, 1000, -0.0001f);
  // The double result stays below 360 even though casting it to float rounds it to 360.
  EXPECT_NEAR(d, 359.9999943, 5e-8);
  EXPECT_LT(d, 360.0);
  EXPECT_EQ(static_cast<float>(d), 360.0f);
}

// Mode 0 gives the signed turn from a to b within -180 to 180, mode 1 its size; at exactly a half
// turn the sign of b minus a is kept, so 0 to 180 is 180 and 180 to 0 is -180.
TEST(Geometry, SignedAngleDifferences) {
  struct Case {
    float a, b;
    double want, within;
  } cases[] = {
      {350, 10, 20, 1e-6},      {10, 350, -20, 1e-6},      {30, 30, 0, 0},
      {0, 360, 0, 1e-10},       {720, 10, 10, 1e-6},       {0, 180, 180, 1e-9},
      {-90, 90, 180, 1e-9},     {180, 0, -180, 1e-9},      {0, -180, -180, 1e-9},
      {0, 179.9f, 179.9, 1e-4}, {0, 180.1f, -179.9, 1e-4}, {90, 45, -45, 1e-5},
  };
  for (const Case& c : cases) {
    // Angles outside 0 to 360, such as 720, wrap first, so 720 to 10 is a turn of 10.
    EXPECT_NEAR(GetDiffBetweenTwoAngles(c.a, c.b, 0), c.want, c.within) << c.a << " to " << c.b;
    EXPECT_NEAR(GetDiffBetweenTwoAngles(c.a, c.b, 1), std::fabs(c.want), c.within)
        << c.a << " to " << c.b;
  }
  // The sine of the turn passes through a float, which shows in the far digits.
  EXPECT_NE(GetDiffBetweenTwoAngles(350, 10, 0), 20.0);
  // Only X and Y count: 1 * 1 - 0 * 0 is 1, and the Z values 5 and -3 play no part.
  EXPECT_EQ(perp_dot(TMyVector{1, 0, 5}, TMyVector{0, 1, -3}), 1);
  EXPECT_EQ(perp_dot(TMyVector{0, 1, 2}, TMyVector{1, 0, 7}), -1);
}

// intercept_AB and intercept_CD are the fractions along each segment where the lines meet;
// intercept is 1 only when both lie in 0 to 1, endpoints included.
TEST(Geometry, SegmentIntersections) {
  struct Case {
    const char* what;
    float cx, cy, dx, dy;  // against A(0, 0) to B(10, 0)
    float x, y, ab, cd;
    // A point beyond B or short of C-D still gets its coordinates and fractions, only intercept is
    // 0; parallel, collinear and zero-length cases give all zeros.
    int intercept;
  } cases[] = {
      {"crossing", 5, -5, 5, 5, 5, 0, 0.5f, 0.5f, 1},
      {"touching B", 10, -5, 10, 5, 10, 0, 1, 0.5f, 1},
      {"touching at C", 5, 0, 5, 5, 5, 0, 0.5f, 0, 1},
      {"touching A at D", 0, -5, 0, 0, 0, 0, 0, 1, 1},
      {"beyond B", 12, -5, 12, 5, 12, 0, 1.2f, 0.5f, 0},
      {"short of the line", 5, 1, 5, 5, 5, 0, 0.5f, -0.25f, 0},
      {"parallel", 0, 5, 10, 5, 0, 0, 0, 0, 0},
      {"collinear overlapping", 5, 0, 15, 0, 0, 0, 0, 0, 0},
      {"zero length C-D", 5, 0, 5, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TInterceptPoint p = Lines_Intersect(0, 0, 10, 0, c.cx, c.cy, c.dx, c.dy);
    EXPECT_EQ(p.x, c.x) << c.what;
    EXPECT_EQ(p.y, c.y) << c.what;
    EXPECT_EQ(p.intercept_AB, c.ab) << c.what;
    EXPECT_EQ(p.intercept_CD, c.cd) << c.what;
    EXPECT_EQ(p.intercept, c.intercept) << c.what;
  }
  // A zero-length A-B is handled like the other degenerate cases.
  TInterceptPoint zero = Lines_Intersect(3, 3, 3, 3, 0, -5, 0, 5);  // A = B
  EXPECT_EQ(zero.intercept, 0);
  EXPECT_EQ(zero.x, 0);
  EXPECT_EQ(zero.intercept_CD, 0);
}

// Angles of 0 or less leave the point; up to 90 turns it once, up to 180 twice, and anything above
// 180 three times, so 360 and 720 land where 270 does.
TEST(Geometry, QuarterTurnsInACell) {
  struct Case {
    double angle, x, y;
  } cases[] = {{-90, 64, 32},   {0, 64, 32},    {45, 224, 64},  {90, 224, 64},  {91, 192, 224},
               {180, 192, 224}, {181, 32, 192}, {270, 32, 192}, {360, 32, 192}, {720, 32, 192}};
  for (const Case& c : cases) {
    double x = 64, y = 32;
    // One quarter turn maps (x, y) to (size - y, x): (64, 32) becomes (224, 64).
    DoXYRotation(x, y, c.angle, 256);
    EXPECT_EQ(x, c.x) << c.angle;
    EXPECT_EQ(y, c.y) << c.angle;
  }
  double x = 256, y = 0;  // the corner (size, 0) goes to (size, size)
  DoXYRotation(x, y, 90, 256);
  EXPECT_EQ(x, 256);
  EXPECT_EQ(y, 256);
}
