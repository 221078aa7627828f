// The laser bolt: bounces off walls, ends beyond its bounces, and ends at a ship.
#include "race/weapon_laser.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "race/car.h"
#include "race/particle.h"
#include "support/weapon_support.h"

namespace {

using vqtest::Fire;
using vqtest::ParticlesOfType;
using vqtest::WeaponWorld;

// Walls at x = 0 and 100 box in a bolt fired from 50. Race type 1 allows 4 bounces and race type 4
// allows 10, and the bolt ends on the wall after the last one. The step cap stops the loop if the
// bolt never ends.
TEST(LaserTest, BouncesBetweenWallsUntilItsLimit) {
  for (auto [race_type, bounces] : {std::pair{1, 4}, {4, 10}}) {
    WeaponWorld world;
    gRaceType = race_type;
    world.AddWall(0, -50, 0, 50);
    world.AddWall(100, -50, 100, 50);
    TCar& ship = world.AddShip(1, 50, 0);
    TWeapon_Laser& bolt = Fire<TWeapon_Laser>(ship);
    int seen = 0, steps = 0;
    while (TWeapon::Count() == 1 && steps < 1000) {
      float before = bolt.x;
      TWeapon::UpdateAll();
      ++steps;
      // Reading bolt after this point would touch a weapon that has already been freed.
      if (TWeapon::Count() == 0) break;  // the step that ends the bolt frees it
      if (bolt.bouncecount > seen) {
        ++seen;
        EXPECT_EQ(bolt.x, before) << "back where the step began";
      }
      EXPECT_GT(bolt.x, 0);
      EXPECT_LT(bolt.x, 100);
    }
    EXPECT_EQ(TWeapon::Count(), 0u);
    EXPECT_EQ(seen, bounces) << "ends at the bounce past the limit";
    EXPECT_EQ(ParticlesOfType(TParticle::kSpark), 80u);
  }
}

// The bolt starts with bouncecount 4, so its step into the wall at 100 ends it. Put back at 95, it
// still finds the target 15 behind it, which gives one spark burst for the wall and one for the
// hit.
TEST(LaserTest, ABoltEndingOnItsLastBounceStillHitsAShip) {
  WeaponWorld world;
  world.AddWall(100, -50, 100, 50);
  TCar& ship = world.AddShip(1, 90, 0);
  TCar& target = world.AddShip(2, 80, 0);
  ship.x = 95;
  TWeapon_Laser& bolt = Fire<TWeapon_Laser>(ship);
  bolt.bouncecount = 4;
  TWeapon::UpdateAll();
  EXPECT_EQ(TWeapon::Count(), 0u);
  EXPECT_EQ(target.damage, 12);
  EXPECT_EQ(ParticlesOfType(TParticle::kSpark), 160u) << "two bursts";
}

}  // namespace
