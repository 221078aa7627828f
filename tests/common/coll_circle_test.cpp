/*
 * Checks that a circle made from a distance, angle and size is placed from a centre, scaled by a
 * factor and turned by a heading. It also checks that CheckCollision hits only points strictly
 * nearer than the scaled size, and stores the position, size and result on each call.
 */
#include "common/coll_circle.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(circle.mystate, 0) << c.what;
    // With factor 1 the circle sits at (134, 100) with size 21, so a point 20 away hits and one
    // exactly 21 away misses.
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
  // The second call at the origin with factor 2 and heading 180 replaces everything: the circle
  // moves to (-44, 0) with size 26 and does not hit.
  EXPECT_EQ(circle.CheckCollision(0, 0, 500, 500, 2, 180), 0);
  EXPECT_EQ(circle.myx, -44);
  EXPECT_EQ(circle.myy, 0);
  EXPECT_EQ(circle.mysize, 26);
  EXPECT_EQ(circle.mystate, 0);
}
