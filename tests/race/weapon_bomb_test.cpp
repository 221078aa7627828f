// The bomb: its fuse, its blast radius and push, and the camera's bomb zoom.
#include "race/weapon_bomb.h"

#include <gtest/gtest.h>

#include "race/car.h"
#include "race/particle.h"
#include "race/weapon_set.h"
#include "support/weapon_support.h"

namespace {

using vqtest::Fire;
using vqtest::ParticlesOfType;
using vqtest::ShipWorld;
using vqtest::WeaponWorld;

// The bomb lands on its layer at (0,0). The ship called inside sits 319 from it and rim sits 320,
// so the radius is probed at its edge. The wreck, already at damage 100, lies well inside the
// radius yet must not be pushed.
TEST(BombTest, BlastsOnceItsFuseHasBurntAndPushesTheShipsInItsRadius) {
  WeaponWorld world;
  TCar& layer = world.AddShip(1, 0, 0);
  TCar& inside = world.AddShip(2, 0, 319);
  TCar& rim = world.AddShip(3, 320, 0);
  TCar& wreck = world.AddShip(4, 10, 0);
  wreck.damage = 100;
  TWeapon_Bomb& bomb = Fire<TWeapon_Bomb>(layer);
  // The fuse counts from the fire time: at kNow + 1000 the bomb still stands, and at kNow + 1001
  // it blasts.
  EXPECT_EQ(bomb.timer, ShipWorld::kNow);
  world.SetClock(ShipWorld::kNow + 1000);
  TWeapon::UpdateAll();
  ASSERT_EQ(TWeapon::Count(), 1u) << "not at the fuse's end exactly";
  EXPECT_EQ(bomb.direction, -1);
  world.SetClock(ShipWorld::kNow + 1001);
  TWeapon::UpdateAll();
  EXPECT_EQ(TWeapon::Count(), 0u);
  EXPECT_EQ(layer.damage, 40) << "its layer is caught too";
  // A ship exactly on the bomb has no offset to push along, yet it still gets a push of 10 along
  // +x. The ship straight below at 319 gets the same 10, along +y.
  EXPECT_FLOAT_EQ(layer.xvel, 10) << "on the bomb: pushed toward +x";
  EXPECT_EQ(inside.damage, 40);
  EXPECT_NEAR(inside.yvel, 10, 1e-5);
  EXPECT_NEAR(inside.xvel, 0, 1e-5);
  EXPECT_EQ(rim.damage, 0);
  EXPECT_EQ(wreck.xvel, 0);
  ASSERT_EQ(ParticlesOfType(TParticle::kRing), 1u);
  EXPECT_EQ(ParticlesOfType(TParticle::kFlare), 40u);
  EXPECT_EQ(ParticlesOfType(TParticle::kSpark), 80u);
  for (const TParticle& p : TParticle::Particles()) {
    if (p.typ == TParticle::kRing) {
      EXPECT_EQ(p.g, 255) << "white";
      EXPECT_EQ(p.a, 1);
    }
  }
}

// With life and radius at 0, an update at the fire time keeps the bomb, so the fuse must strictly
// run out. The layer, at distance 0, is then not caught.
TEST(BombTest, AFuseOfNoneWaitsForTheClockToMove) {
  WeaponWorld world;
  CWEAPONLIFE_BOMB = 0;
  CWEAPONRADIUS_BOMB = 0;
  TCar& layer = world.AddShip(1, 0, 0);
  Fire<TWeapon_Bomb>(layer);
  TWeapon::UpdateAll();
  EXPECT_EQ(TWeapon::Count(), 1u);
  world.SetClock(ShipWorld::kNow + 1);
  TWeapon::UpdateAll();
  EXPECT_EQ(TWeapon::Count(), 0u);
  EXPECT_EQ(layer.damage, 0) << "a radius of 0 catches nobody";
}

// The computer ship, with no controller set, leaves zoomtime at 0. The player's bomb sets it to
// 2500 ms past the fire time.
TEST(BombTest, OnlyThePlayersBombHoldsTheCameraZoom) {
  WeaponWorld world;
  TCar& computer = world.AddShip(2, 0, 0);
  TCar& player = world.AddShip(1, 0, 0);
  player.controller = 1;
  Fire<TWeapon_Bomb>(computer);
  EXPECT_EQ(TWeapon_Bomb::zoomtime, 0);
  Fire<TWeapon_Bomb>(player);
  EXPECT_EQ(TWeapon_Bomb::zoomtime, ShipWorld::kNow + 1000 + 1500);
}

}  // namespace
