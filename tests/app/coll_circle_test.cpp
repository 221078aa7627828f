/*
 * Tests how TCollCircle::CheckCollision places the circle from a centre, a factor and a heading,
 * and that a point exactly one radius away counts as outside. It also checks that each call
 * replaces the placement and the state from the last one. The last test checks that Draw makes one
 * translucent oval under the camera's scale and origin, red when the point was inside and white
 * when it was not, and puts the graphics state back afterwards.
 */
#include "app/coll_circle.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "track/track_globals.h"

// The first case puts the circle at (134, 100) with radius 21, so the point 20 away is inside and
// the one 21 away is not. Angle 90 moves the circle 34 along +y and -90 along -y, while heading 90
// turns the -90 offset to +x. The centre -100.5 is truncated to -100 before the 34 is added, which
// gives -66.
TEST(CollCircle, PlacementAndStrictReach) {
  struct Case {
    const char* what;
    float distance, angle, size;
    float cx, cy, px, py, k, heading;
    int myx, myy;
    float mysize;
    int inside;
  } cases[] = {
      {"ahead, 20 away", 10, 0, 5, 100, 100, 154, 100, 1, 0, 134, 100, 21, 1},
      {"exactly the radius away", 10, 0, 5, 100, 100, 155, 100, 1, 0, 134, 100, 21, 0},
      {"factor 2", 10, 0, 5, 100, 100, 144, 100, 2, 0, 144, 100, 26, 1},
      {"factor 0", 10, 0, 5, 100, 100, 124, 116, 0, 0, 124, 100, 16, 0},
      {"right side", 10, 90, 5, 100, 100, 100, 150, 1, 0, 100, 134, 21, 1},
      {"left side", 10, -90, 5, 100, 100, 100, 150, 1, 0, 100, 66, 21, 0},
      {"turned with the heading", 10, -90, 5, 100, 100, 134, 100, 1, 90, 134, 100, 21, 1},
      {"centre truncated toward zero", 10, 0, 5, -100.5f, 0, -66, 0, 1, 0, -66, 0, 21, 1},
  };
  for (const Case& c : cases) {
    TCollCircle circle = TCollCircle::Create(c.distance, c.angle, c.size);
    // A new circle starts with state 0; CheckCollision both returns its result and stores it in
    // mystate.
    EXPECT_EQ(circle.mystate, 0) << c.what;
    EXPECT_EQ(circle.CheckCollision(c.cx, c.cy, c.px, c.py, c.k, c.heading), c.inside) << c.what;
    EXPECT_EQ(circle.myx, c.myx) << c.what;
    EXPECT_EQ(circle.myy, c.myy) << c.what;
    EXPECT_EQ(circle.mysize, c.mysize) << c.what;
    EXPECT_EQ(circle.mystate, c.inside) << c.what;
  }
}

TEST(CollCircle, KeepsOnlyTheLastPlacement) {
  TCollCircle circle = TCollCircle::Create(10, 0, 5);
  EXPECT_EQ(circle.CheckCollision(100, 100, 134, 100, 1, 0), 1);
  // With a factor of 2 and heading 180 the circle lands 44 behind (0, 0) with size 26. The miss
  // also resets the state to 0.
  EXPECT_EQ(circle.CheckCollision(0, 0, 500, 500, 2, 180), 0);
  EXPECT_EQ(circle.myx, -44);
  EXPECT_EQ(circle.myy, 0);
  EXPECT_EQ(circle.mysize, 26);
  EXPECT_EQ(circle.mystate, 0);
}

TEST(CollCircle, DrawsTheAreaItTestsUnderTheCamera) {
  SetHeadlessDisplay(true);
  ASSERT_TRUE(Graphics(800, 600));
  // Draw takes its scale from the global track, so the test puts in a bare track and removes it at
  // the end.
  track = std::make_unique<TTrack>();
  struct Case {
    float scale, origin_x, origin_y;
    int point_x;  // the point tested, on the circle's row
    float x, y, size;
    int red, green, blue;
  } cases[] = {
      // Circle at (34, 10), radius 20; on the screen its centre is (20, 0) at scale 2.
      {2, -48, -20, 40, 20 - 40, 0 - 40, 40, 255, 0, 0},
      {1, 0, 0, 500, 34 - 20, 10 - 20, 40, 255, 255, 255},
      {0.5f, 101, 0, 500, 118 - 10, 5 - 10, 40, 255, 255, 255},
  };
  // The record's x and y are the screen top-left (centre minus radius times scale), and its size
  // is the unscaled diameter drawn under the scale. With scale 0.5 and origin 101, the centre
  // lands at 101 + 34 * 0.5 = 118 and the left edge at 118 - 10 = 108. Point 40 is 6 from the
  // centre, which is inside and draws red; point 500 is outside and draws white.
  for (const Case& c : cases) {
    track->scale = c.scale;
    originx = c.origin_x;
    originy = c.origin_y;
    TCollCircle circle = TCollCircle::Create(0, 0, 4);
    circle.CheckCollision(10, 10, static_cast<float>(c.point_x), 10, 1, 0);
    ClearDrawRecords();
    circle.Draw();
    ASSERT_EQ(DrawRecords().size(), 1u);
    const TDrawRecord& r = DrawRecords()[0];
    EXPECT_EQ(r.op, DrawOp::kOval);
    EXPECT_FLOAT_EQ(r.x, c.x) << c.scale;
    EXPECT_FLOAT_EQ(r.y, c.y) << c.scale;
    EXPECT_FLOAT_EQ(r.width, c.size);
    EXPECT_FLOAT_EQ(r.height, c.size);
    EXPECT_EQ(r.state.scale_x, c.scale);
    EXPECT_EQ(r.state.scale_y, c.scale);
    EXPECT_FLOAT_EQ(r.state.alpha, 0.1f);
    EXPECT_EQ(r.state.red, c.red);
    EXPECT_EQ(r.state.green, c.green);
    EXPECT_EQ(r.state.blue, c.blue);
    float sx, sy;
    GetScale(sx, sy);
    int red, green, blue;
    GetColor(red, green, blue);
    // After Draw the alpha, scale and colour must be back at 1, 1 and white.
    EXPECT_TRUE(GetAlpha() == 1 && sx == 1 && sy == 1 && red == 255 && green == 255 && blue == 255);
  }
  track.reset();
  originx = originy = 0;
  EndGraphics();
  SetHeadlessDisplay(false);
}
