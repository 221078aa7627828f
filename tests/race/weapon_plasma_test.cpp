// The plasma bolt: what it does in a step that ends it, and its trail.
#include "race/weapon_plasma.h"

#include <gtest/gtest.h>

#include "race/car.h"
#include "race/particle.h"
#include "race/weapon_mine.h"
#include "support/weapon_support.h"

namespace {

using vqtest::Fire;
using vqtest::ParticlesOfType;
using vqtest::WeaponWorld;

TEST(PlasmaTest, AStepThatEndsAtAWallStillHitsAndTrails) {
  WeaponWorld world;
  world.AddWall(100, -50, 100, 50);
  TCar& ship = world.AddShip(1, 90, 0);
  TCar& target = world.AddShip(2, 110, 0);  // beyond the wall, 20 from where the bolt stops
  Fire<TWeapon_Plasma>(ship);
  TWeapon::UpdateAll();
  EXPECT_EQ(TWeapon::Count(), 0u);
  EXPECT_EQ(target.damage, 8);
  // Two flare bursts where the bolt stands again, then the puff 16 behind it at 0.75 its speed,
  // on its heading mirrored by the wall.
  ASSERT_EQ(ParticlesOfType(TParticle::kFlare), 81u);
  const TParticle& puff = TParticle::Particles().back();
  EXPECT_EQ(puff.x, 106);
  EXPECT_FLOAT_EQ(puff.xvel, -12);
  for (const TParticle& p : TParticle::Particles()) {
    if (p.typ == TParticle::kFlare && &p != &puff) {
      EXPECT_EQ(p.x, 90);
    }
  }
}

TEST(PlasmaTest, ABoltThatSetsOffAMineLeavesNoTrail) {
  WeaponWorld world;
  TCar& ship = world.AddShip(1, 0, 0);
  TCar& layer = world.AddShip(2, 30, 100);
  layer.y = 0;
  Fire<TWeapon_Mine>(layer);
  layer.y = 100;
  Fire<TWeapon_Plasma>(ship);
  TWeapon::UpdateAll();
  EXPECT_EQ(TWeapon::Count(), 0u);
  EXPECT_EQ(ParticlesOfType(TParticle::kFlare), 80u) << "the mine's burst and the bolt's";
}

}  // namespace
