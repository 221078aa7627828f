// Using the held weapon: one charge a use, the gaps between mines, cannon shells and bombs, the
// triple shots, the turbo and the weapon shield.
#include <gtest/gtest.h>

#include <vector>

#include "race/car.h"
#include "race/weapon.h"
#include "support/weapon_support.h"

namespace {

using vqtest::ShipWorld;
using vqtest::WeaponWorld;

// Each use adds its code's number of weapon objects, stamps the use time and takes one charge.
// Taking the last charge sets the weapon to 0. Codes 7 and 9 create no weapon object.
TEST(FireWeaponTest, EachUseTakesOneChargeAndTheLastDisarms) {
  struct Case {
    int32_t code, charges;
    size_t weapons_per_use;
    int32_t kind;
  };
  const Case cases[] = {{1, 1, 1, TWeapon::kPlasma},
                        {2, 1, 3, TWeapon::kPlasma},
                        {3, 1, 1, TWeapon::kLaser},
                        {4, 1, 3, TWeapon::kLaser},
                        {5, 3, 1, TWeapon::kMine},
                        {6, 1, 1, TWeapon::kMissile},
                        {8, 12, 1, TWeapon::kCannon},
                        {10, 1, 1, TWeapon::kBomb},
                        {7, 1, 0, 0},
                        {9, 1, 0, 0}};
  for (const Case& c : cases) {
    WeaponWorld world;
    TCar& car = world.AddShip(1, 0, 0);
    car.weapon = c.code;
    car.weaponcount = c.charges;
    // Uses are 1000 ms apart, which clears every gap tested below (250 ms at most).
    for (int32_t use = 1; use <= c.charges; ++use) {
      world.SetClock(ShipWorld::kNow + use * 1000);
      car.FireWeapon();
      EXPECT_EQ(TWeapon::Count(), use * c.weapons_per_use) << c.code;
      EXPECT_EQ(car.lastweaponshot, ShipWorld::kNow + use * 1000) << c.code;
      EXPECT_EQ(car.weapon, use == c.charges ? 0 : c.code) << c.code;
    }
    // For codes 7 and 9 no weapon is live, so their kind of 0 is never compared.
    for (TWeapon* w : TWeapon::Live()) EXPECT_EQ(w->Kind(), c.kind) << c.code;
  }
}

TEST(FireWeaponTest, NothingHeldDoesNothing) {
  WeaponWorld world;
  TCar& car = world.AddShip(1, 0, 0);
  // With no weapon held (code 0), the time stamp stays 5 and no weapon list is even made.
  car.lastweaponshot = 5;
  car.FireWeapon();
  EXPECT_EQ(car.lastweaponshot, 5);
  EXPECT_FALSE(TWeapon::ListExists());
}

TEST(FireWeaponTest, MinesCannonAndBombsWaitTheirGap) {
  struct Case {
    int32_t code, gap;
  };
  // A refused use keeps its charge and its old time stamp. For the mine, code 5, a use at 249 ms
  // after the first is refused and one at 250 ms fires.
  for (const Case& c : {Case{5, 250}, Case{8, 100}, Case{10, 250}}) {
    WeaponWorld world;
    TCar& car = world.AddShip(1, 0, 0);
    car.weapon = c.code;
    car.weaponcount = 2;
    car.FireWeapon();
    world.SetClock(ShipWorld::kNow + c.gap - 1);
    car.FireWeapon();
    EXPECT_EQ(TWeapon::Count(), 1u) << c.code;
    EXPECT_EQ(car.weaponcount, 1) << c.code << ": the charge stays";
    EXPECT_EQ(car.lastweaponshot, ShipWorld::kNow) << c.code;
    world.SetClock(ShipWorld::kNow + c.gap);
    car.FireWeapon();
    EXPECT_EQ(TWeapon::Count(), 2u) << c.code;
    EXPECT_EQ(car.weapon, 0) << c.code;
  }
}

TEST(FireWeaponTest, TripleShotsFanOutAndTheShipKeepsItsHeading) {
  for (auto [code, spread] : {std::pair{2, 6.0f}, {4, 15.0f}}) {
    WeaponWorld world;
    TCar& car = world.AddShip(1, 0, 0, 100);
    car.weapon = code;
    car.weaponcount = 1;
    car.FireWeapon();
    std::vector<float> headings;
    for (TWeapon* w : TWeapon::Live()) headings.push_back(w->direction);
    // Shots are created centre, left, right. At heading 100 with code 2 that gives 100, 94 and
    // 106.
    EXPECT_EQ(headings, (std::vector<float>{100, 100 - spread, 100 + spread})) << code;
    EXPECT_EQ(car.direction, 100);
  }
}

TEST(FireWeaponTest, TurboSetsTheStoreAndTheShieldGoesUp) {
  WeaponWorld world;
  TCar& car = world.AddShip(1, 0, 0);
  car.kers = 180;
  car.weapon = 7;
  car.weaponcount = 1;
  car.FireWeapon();
  // The turbo sets the store to 100 rather than adding to it, so 180 drops to 100.
  EXPECT_EQ(car.kers, 100);
  car.weapon = 9;
  car.weaponcount = 1;
  car.FireWeapon();
  EXPECT_EQ(car.weaponshieldalpha, 40);
}

}  // namespace
