// Ships on a real display: the sprite between its last two positions, skipped off the screen
// and once destroyed, its rings, and its marker on the mini-map.
#include <gtest/gtest.h>

#include <algorithm>

#include "race/car.h"
#include "race/weapon_set.h"
#include "support/scene_support.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using vqtest::Near;
using vqtest::Rgb;
using vqtest::SceneWorld;

// Draws ships with TCar::DrawAll and TCar::DrawAllMini on an opened SceneWorld display, then reads
// back pixels, lit areas or DrawRecords. The tween argument places a sprite between oldx/x and
// between the camera's old and new origins, and the track scale sizes it. Drawing is skipped when
// the ship is off the screen or its damage reaches 100. A ring is drawn for the weapon shield or
// the hit flash, and each ship gets a mini-map marker that ignores the camera.
TEST(CarDrawTest, AShipIsDrawnBetweenItsLastTwoPositionsWithTheCamera) {
  SceneWorld world;
  ASSERT_TRUE(world.open());
  TCar& car = world.AddShip(1, 100, 60);
  car.oldx = 20;
  car.oldy = 60;
  car.img = SceneWorld::White(8, 8);
  track->scale = 0.5f;
  oldoriginx = 0;
  // The camera moves too: its x goes from oldoriginx 0 to originx 40 over the tween.
  originx = 40;
  originy = oldoriginy = 10;
  struct Case {
    float tween;
    int x;  // ox + ((1 - t) oldx + t x) * 0.5
  };
  // At tween 0.5 the ship is at (20 + 100) / 2 = 60, scaled by 0.5 to 30, plus an origin halfway
  // from 0 to 40: 30 + 20 = 50.
  for (const Case& c : {Case{0, 10}, Case{0.5f, 50}, Case{1, 90}}) {
    SceneWorld::Clear();
    TCar::DrawAll(c.tween);
    EXPECT_TRUE(Near(SceneWorld::Pixel(c.x, 40), Rgb{255, 255, 255})) << c.tween;
    // Both areas beside the expected spot stay unlit, so the sprite does not appear at a different
    // position.
    EXPECT_EQ(SceneWorld::Light(c.x + 4, 30, 10, 20), 0) << c.tween;
    EXPECT_EQ(SceneWorld::Light(c.x - 13, 30, 10, 20), 0) << c.tween;
  }
}

TEST(CarDrawTest, AShipIsSkippedOffTheScreenAndOnceDestroyed) {
  SceneWorld world(320, 240, true);
  ASSERT_TRUE(world.open());
  TCar& car = world.AddShip(1, 0, 100);
  car.img = SceneWorld::White(8, 8);
  struct Case {
    double x;
    double damage;
    bool drawn;
  };
  // On the 320-wide screen the sprite is drawn from x -31.9 to 351.9 and skipped at -32 and 352.
  // Damage 100 hides it and 99.9 does not.
  const Case cases[] = {
      {-32, 0, false}, {-31.9, 0, true},  {351.9, 0, true},
      {352, 0, false}, {100, 100, false}, {100, 99.9, true},
  };
  for (const Case& c : cases) {
    car.x = car.oldx = c.x;
    car.damage = c.damage;
    SceneWorld::Clear();
    TCar::DrawAll(1);
    // One draw record means only the ship was drawn.
    EXPECT_EQ(DrawRecords().size(), c.drawn ? 1u : 0u) << c.x << " damage " << c.damage;
  }
}

TEST(CarDrawTest, TheWeaponShieldsRingHidesTheHitFlashAndIsLarger) {
  SceneWorld world(320, 240, true);
  ASSERT_TRUE(world.open());
  TCar& car = world.AddShip(1, 100, 100);
  car.img = SceneWorld::White(8, 8);
  car.colour = "ff8000";
  img_Shield = SceneWorld::White(16, 16);
  track->scale = 0.5f;
  struct Case {
    float weapon_shield, flash;
    float ring_scale;  // 0: no ring
    bool team_colour;
  };
  // Weapon shield 40 gives a 0.6 ring with alpha clamped to 1. A weapon shield of 0.5 without a
  // flash also gives the 0.6 ring. A 0.4 flash alone gives a 0.5 ring in the team colour. With
  // neither, only the ship is drawn.
  const Case cases[] = {
      {40, 1, 0.6f, false},
      {0.5f, 0, 0.6f, false},
      {0, 0.4f, 0.5f, true},
      {0, 0, 0, false},
  };
  for (const Case& c : cases) {
    car.weaponshieldalpha = c.weapon_shield;
    car.shieldalpha = c.flash;
    SceneWorld::Clear();
    TCar::DrawAll(1);
    const auto& r = DrawRecords();
    ASSERT_EQ(r.size(), c.ring_scale > 0 ? 2u : 1u) << c.weapon_shield << " " << c.flash;
    if (c.ring_scale == 0) continue;
    EXPECT_FLOAT_EQ(r[1].state.scale_x, c.ring_scale);
    EXPECT_FLOAT_EQ(r[1].state.alpha, std::min(1.0f, std::max(c.weapon_shield, c.flash)));
    if (c.team_colour) {
      // "ff8000" gives 255, 128, 0.
      EXPECT_EQ(r[1].state.red, 255);
      EXPECT_EQ(r[1].state.green, 128);
      EXPECT_EQ(r[1].state.blue, 0);
    }
  }
  // The shared shield image is released so it does not outlive the display.
  img_Shield.reset();
}

// On the mini-map a ship at (x, y) is marked at (x / 16 + mapoffsetx, y / 16 + mapoffsety). The
// destroyed ship at 1600 is marked at 110, in dark grey 64 rather than white.
TEST(CarDrawTest, TheMiniMapMarksEachShip16UnitsToAPixelFaintOnceDestroyed) {
  SceneWorld world;
  ASSERT_TRUE(world.open());
  track->mapoffsetx = 10;
  track->mapoffsety = 10;
  // Off the camera and the zoom: the mini-map ignores both.
  originx = oldoriginx = -500;
  track->scale = 0.3f;
  TCar& computer = world.AddShip(1, 256, 512);
  computer.img = SceneWorld::White(20, 20);
  TCar& destroyed = world.AddShip(2, 1600, 512);
  destroyed.img = SceneWorld::White(20, 20);
  destroyed.damage = 100;
  SceneWorld::Clear();
  TCar::DrawAllMini();
  // (256 / 16 + 10, 512 / 16 + 10); the sprite is 8 pixels across at 0.4.
  EXPECT_TRUE(Near(SceneWorld::Pixel(26, 42), Rgb{255, 255, 255}));
  EXPECT_EQ(SceneWorld::Light(31, 36, 4, 12), 0);
  EXPECT_TRUE(Near(SceneWorld::Pixel(110, 42), Rgb{64, 64, 64}));
}

}  // namespace
