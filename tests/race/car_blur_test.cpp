// Motion blur: when a ship leaves a ghost, how bright, how ghosts fade and shrink, and how they
// are drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "common/globals.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "support/race_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;

TEST(BlurTest, AFastShipLeavesAGhostOncePerClockTick) {
  struct Case {
    const char* what;
    float speed;
    double kers;
    float alpha;  // of the new ghost, before its first fade; 0 for no ghost
  };
  // The standard top speed of the world is 10.
  const Case cases[] = {
      {"half the top speed is not enough", 5, 0, 0},
      {"just above it", 5.01f, 0, 0.1002f},
      {"top speed", 10, 0, 0.2f},
      {"an empty store counts as none", 10, -1, 0.2f},
      {"a boost store of 100", 10, 100, 1.2f},
  };
  for (const Case& c : cases) {
    ShipWorld world;
    TCar& car = world.AddShip(1, -3.7, 3.7, 45);
    car.speed = c.speed;
    car.kers = c.kers;
    car.UpdateBlur();
    ASSERT_EQ(car.l_blur.size(), c.alpha > 0 ? 1u : 0u) << c.what;
    if (c.alpha == 0) continue;
    const TBlur& ghost = car.l_blur[0];
    EXPECT_NEAR(ghost.a, c.alpha * 0.85f, 1e-5) << c.what;
    EXPECT_FLOAT_EQ(ghost.s, 0.9f) << c.what;
    EXPECT_EQ(ghost.x, -3) << c.what;
    EXPECT_EQ(ghost.y, 3) << c.what;
    EXPECT_EQ(ghost.r, 45) << c.what;
    EXPECT_EQ(car.lastblur, ShipWorld::kNow) << c.what;
    // A second step at the same clock reading fades the ghost but adds none.
    car.UpdateBlur();
    EXPECT_EQ(car.l_blur.size(), 1u) << c.what;
    EXPECT_NEAR(car.l_blur[0].a, c.alpha * 0.85f * 0.85f, 1e-5) << c.what;
  }
}

TEST(BlurTest, GhostsGoWhenFadedOrShrunk) {
  ShipWorld world;
  TCar& car = world.AddShip(1, 0, 0);
  car.speed = 10;
  // At the top speed with no boost a ghost starts at 0.2 and goes in its 9th step: a trail of 8.
  for (int32_t step = 1; step <= 30; ++step) {
    world.SetClock(ShipWorld::kNow + step * 16);
    car.UpdateBlur();
    EXPECT_EQ(car.l_blur.size(), static_cast<size_t>(std::min(step, 8))) << step;
  }
  // A bright ghost outlives the fading: shrinking takes it in its 22nd step.
  car.l_blur.clear();
  car.kers = 200;  // alpha 2.2
  world.SetClock(ShipWorld::kNow + 1000);
  car.UpdateBlur();
  ASSERT_EQ(car.l_blur.size(), 1u);
  car.speed = 0;
  int steps = 1;
  while (!car.l_blur.empty() && steps < 100) {
    car.UpdateBlur();
    ++steps;
  }
  EXPECT_EQ(steps, 22);
}

TEST(BlurTest, GhostsDrawAtTheCurrentCameraAndZoom) {
  ShipWorld world;
  SetHeadlessDisplay(true);
  ASSERT_TRUE(Graphics(800, 600));
  TCar& car = world.AddShip(1, 0, 0);
  car.img = CreateImage(8, 8);
  car.l_blur = {TBlur::CreateBlur(10, 20, 1.5f, 30), TBlur::CreateBlur(-100, 0, 1, 0),
                TBlur::CreateBlur(-60, 0, 0.5f, 0)};
  car.l_blur[0].s = 0.5f;
  track->scale = 2;
  originx = 100.7f;
  originy = 0;
  oldoriginx = -500;
  SetColor(1, 2, 3);
  ClearDrawRecords();
  car.DrawBlur(0.5f);
  const auto& r = DrawRecords();
  ASSERT_EQ(r.size(), 2u) << "the ghost at -99.3 lies 32 pixels or more off the screen";
  EXPECT_EQ(r[0].x, 120) << "truncated to a whole pixel";
  EXPECT_EQ(r[0].y, 40);
  EXPECT_EQ(r[0].state.alpha, 1);
  EXPECT_EQ(r[0].state.rotation, 30);
  EXPECT_EQ(r[0].state.scale_x, 1);
  EXPECT_EQ(r[0].state.red, 255);
  EXPECT_EQ(r[1].x, -19);
  EXPECT_EQ(r[1].state.alpha, 0.5f);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(sx, 1);
  EndGraphics();
  SetHeadlessDisplay(false);
  originx = oldoriginx = 0;
}

}  // namespace
