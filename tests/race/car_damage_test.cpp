// Damage: divided by the shield, blocked by the weapon shield and in eliminator races, capped at
// 100, where the ship is destroyed.
#include <gtest/gtest.h>

#include "game/game_globals.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "support/race_support.h"

namespace {

using vqtest::ShipWorld;

TEST(DamageTest, ReachesTheShipByTheShieldAndTheRaceRules) {
  ShipWorld world;
  struct Case {
    const char* what;
    float amount;
    int32_t direct;
    double shield, before;
    float weapon_shield;
    int32_t race_type, laps;
    double want;
    bool flash;
  };
  const Case cases[] = {
      {"divided by the shield", 6, 0, 2, 10, 0, 1, 0, 13, true},
      {"a shield of 0 counts as 1", 6, 0, 0, 10, 0, 1, 0, 16, true},
      {"a negative shield counts as 1", 6, 0, -2, 10, 0, 1, 0, 16, true},
      {"direct damage is not divided", 6, 1, 2, 10, 0, 1, 0, 16, true},
      {"the weapon shield blocks indirect damage", 6, 0, 2, 10, 40, 1, 0, 10, false},
      {"but not direct damage", 6, 1, 2, 10, 40, 1, 0, 16, true},
      {"an eliminator race blocks indirect damage", 6, 0, 2, 10, 0, 3, 0, 10, false},
      {"capped at 100", 60, 1, 2, 90, 0, 1, 0, 100, true},
      {"a finished ship only flashes", 6, 1, 2, 10, 0, 1, 3, 10, true},
  };
  for (const Case& c : cases) {
    gRaceType = c.race_type;
    TCar car;
    car.shield = c.shield;
    car.damage = c.before;
    car.weaponshieldalpha = c.weapon_shield;
    car.lapscomplete = c.laps;
    car.AddDamage(c.amount, c.direct);
    EXPECT_DOUBLE_EQ(car.damage, c.want) << c.what;
    EXPECT_EQ(car.shieldalpha, c.flash ? 1 : 0) << c.what;
  }
}

TEST(DamageTest, ReachingOneHundredDestroysTheShipOnce) {
  ShipWorld world;
  TCar& car = world.AddShip(2, 0, 0);
  car.damage = 95;
  car.speed = 8;
  car.xvel = 3;
  car.AddDamage(10, 1);
  EXPECT_EQ(car.damage, 100);
  EXPECT_EQ(car.dietime, ShipWorld::kNow);
  EXPECT_EQ(car.speed, 0);
  EXPECT_EQ(car.xvel, 0);
  EXPECT_EQ(radioqueue.size(), 1u);
  car.AddDamage(10, 1);
  EXPECT_EQ(radioqueue.size(), 1u) << "a destroyed ship is destroyed once";

  // The player's ship passing 80 is warned; a computer's is not.
  radioqueue.clear();
  TCar& player = world.AddShip(1, 0, 0);
  player.controller = 1;
  player.damage = 75;
  player.AddDamage(5, 1);
  EXPECT_EQ(radioqueue.size(), 1u);
  player.AddDamage(5, 1);
  EXPECT_EQ(radioqueue.size(), 1u);
  TCar& computer = world.AddShip(3, 0, 0);
  computer.damage = 75;
  computer.AddDamage(5, 1);
  EXPECT_EQ(radioqueue.size(), 1u);
}

}  // namespace
