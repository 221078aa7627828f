/*
 * Draws a collision circle after one collision test and checks the single oval recorded on a
 * headless display. The oval is placed by the camera's scale and origin, red when the tested point
 * fell inside and white otherwise, at alpha 0.1, and the drawing state is restored afterwards.
 */
#include <gtest/gtest.h>

#include "common/coll_circle.h"
#include "platform/graphics.h"
#include "track/track.h"
#include "track/track_globals.h"

TEST(CollCircle, DrawsTheAreaItTestsUnderTheCamera) {
  SetHeadlessDisplay(true);
  ASSERT_TRUE(Graphics(800, 600));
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
  for (const Case& c : cases) {
    // At scale 0.5 and origin 101, the centre falls at 34 × 0.5 + 101 = 118.
    track->scale = c.scale;
    originx = c.origin_x;
    originy = c.origin_y;
    TCollCircle circle = TCollCircle::Create(0, 0, 4);
    // x = 40 lies within 20 of the centre's 34, so only the first case hits; 500 misses.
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
    // Draw must put back alpha 1, scale 1 and white so later drawing is unaffected.
    EXPECT_TRUE(GetAlpha() == 1 && sx == 1 && sy == 1 && red == 255 && green == 255 && blue == 255);
  }
  track.reset();
  originx = originy = 0;
  EndGraphics();
  SetHeadlessDisplay(false);
}
