// The missile: turns toward the nearest other live ship only while that one lies within its cone,
// and how it ends.
#include "race/weapon_missile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/geometry.h"
#include "race/car.h"
#include "race/particle.h"
#include "support/weapon_support.h"

namespace {

using vqtest::Fire;
using vqtest::ParticlesOfType;
using vqtest::WeaponWorld;

// A ship placed around the missile: its offset from the firer, and its damage, where 100 marks it
// destroyed.
struct Ship {
  float x, y;
  double damage;
};

// Each case fires from (0,0) at heading 0 and runs one step, in which the missile turns 4 degrees
// toward its target or not at all. The cone is open at its edge: (100,96), about 43.8 degrees off,
// turns the missile, while exactly 45 does not. (0,100) is 100 away and (200,30) about 202, so the
// nearer one, 90 degrees out of the cone, stops any turn.
TEST(MissileTest, TurnsTowardTheNearestShipInItsCone) {
  struct Case {
    const char* what;
    std::vector<Ship> ships;  // in race order, around the missile at heading 0
    float turn;
  };
  const Case cases[] = {
      {"dead ahead turns the positive way", {{100, 0, 0}}, 4},
      {"just inside the cone to the right", {{100, 96, 0}}, 4},
      {"just inside it to the left", {{100, -96, 0}}, -4},
      {"exactly 45 degrees off", {{100, 100, 0}}, 0},
      {"exactly 45 degrees off the other way", {{100, -100, 0}}, 0},
      {"behind", {{-100, 0, 0}}, 0},
      {"only the nearest counts", {{0, 100, 0}, {200, 30, 0}}, 0},
      {"of two as near, the one ahead in the race", {{80, -60, 0}, {80, 60, 0}}, -4},
      {"a destroyed ship is no target", {{40, -30, 100}, {80, 60, 0}}, 4},
      {"9999 away is too far", {{9999, 0, 0}}, 0},
      {"no other ship", {}, 0},
  };
  for (const Case& c : cases) {
    WeaponWorld world;
    TCar& firer = world.AddShip(1, 0, 0);
    int32_t id = 2;
    // Ships are added in the listed order, which the cases take as race order.
    for (const Ship& s : c.ships) world.AddShip(id++, s.x, s.y).damage = s.damage;
    TWeapon_Missile& missile = Fire<TWeapon_Missile>(firer);
    TWeapon::UpdateAll();
    ASSERT_EQ(TWeapon::Count(), 1u) << c.what;
    EXPECT_FLOAT_EQ(missile.direction, c.turn) << c.what;
    // The move of 14 follows the new heading, so the turn comes before the move: 14 × cos 4° ≈
    // 13.966.
    EXPECT_NEAR(missile.x, 14 * CosDeg(c.turn), 1e-4) << c.what << ": moved after turning";
    EXPECT_NEAR(missile.y, 14 * SinDeg(c.turn), 1e-4) << c.what;
  }
}

TEST(MissileTest, EndsWithFlaresAndSparksOnAShipAndSparksAtAWall) {
  WeaponWorld world;
  TCar& firer = world.AddShip(1, 0, 0);
  // After the missile's move of 14, this ship is 16 away, inside the missile's reach.
  world.AddShip(2, 30, 0);
  Fire<TWeapon_Missile>(firer);
  TWeapon::UpdateAll();
  EXPECT_EQ(TWeapon::Count(), 0u);
  EXPECT_EQ(ParticlesOfType(TParticle::kFlare), 40u) << "no trail after a hit";
  EXPECT_EQ(ParticlesOfType(TParticle::kSpark), 80u);

  WeaponWorld again;
  again.AddWall(10, -50, 10, 50);
  TCar& lone = again.AddShip(1, 0, 0);
  Fire<TWeapon_Missile>(lone);
  TWeapon::UpdateAll();
  EXPECT_EQ(TWeapon::Count(), 0u);
  EXPECT_EQ(ParticlesOfType(TParticle::kSpark), 80u);
  EXPECT_EQ(ParticlesOfType(TParticle::kFlare), 1u) << "only its puff of smoke";
}

}  // namespace
