// The mine: runs a closed loop, ignores walls and its layer, goes off under another ship.
#include "race/weapon_mine.h"

#include <gtest/gtest.h>

#include "race/car.h"
#include "race/particle.h"
#include "support/weapon_support.h"

namespace {

using vqtest::Fire;
using vqtest::ParticlesOfType;
using vqtest::WeaponWorld;

TEST(MineTest, LoopsBackToItsDropPointThroughWallsAndOverItsLayer) {
  WeaponWorld world;
  world.AddWall(0, 150, 400, 150);  // across its loop of radius 57 below the drop point
  TCar& layer = world.AddShip(1, 200, 100);
  TWeapon_Mine& mine = Fire<TWeapon_Mine>(layer);
  float lowest = 100;
  for (int step = 0; step < 360; ++step) {
    TWeapon::UpdateAll();
    lowest = std::max(lowest, mine.y);
  }
  ASSERT_EQ(TWeapon::Count(), 1u);
  EXPECT_NEAR(mine.x, 200, 0.05);
  EXPECT_NEAR(mine.y, 100, 0.05);
  EXPECT_GT(lowest, 150) << "it went through the wall";
  EXPECT_EQ(mine.direction, 360);
  EXPECT_EQ(layer.damage, 0);
}

TEST(MineTest, GoesOffUnderAnotherShip) {
  WeaponWorld world;
  TCar& layer = world.AddShip(1, 0, 0);
  TCar& other = world.AddShip(2, 0, 30);
  other.speed = 10;
  Fire<TWeapon_Mine>(layer);
  TWeapon::UpdateAll();
  EXPECT_EQ(TWeapon::Count(), 1u) << "30 away";
  other.y = 20;
  TWeapon::UpdateAll();
  EXPECT_EQ(TWeapon::Count(), 0u);
  EXPECT_EQ(other.damage, 30);
  EXPECT_FLOAT_EQ(other.speed, 2);
  EXPECT_EQ(ParticlesOfType(TParticle::kFlare), 40u);
}

}  // namespace
