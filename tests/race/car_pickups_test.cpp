// Pads: their reach and rest, the boost, the weapon pad's refusals, the charges, the message and
// voice for the player, and the weapon draw's rules.
#include <gtest/gtest.h>

#include <map>

#include "common/globals.h"
#include "platform/locale.h"
#include "platform/random.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "race/screen_message.h"
#include "support/weapon_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;
using vqtest::WeaponWorld;

constexpr int32_t kNow = ShipWorld::kNow;

// The car stands `distance` to the right of the pad. The cases fit a reach just under 24: 23.99 is
// taken, 24 is not. A taken pad adds 80 to `kers`, up to 200, so 150 ends at 200. It then rests
// until 3000 ms past the clock, even when the store was already full.
TEST(PickUpTest, ABoostPadInReachFillsTheStoreAndRests) {
  struct Case {
    const char* what;
    float distance;
    int32_t life;
    double kers;
    double damage;
    int32_t laps;
    double want_kers;
    bool taken;
  };
  // A pad whose `life` equals the clock still rests; one below it is free.
  const Case cases[] = {
      {"in reach", 23.99f, 0, 0, 0, 0, 80, true},
      {"24 away is out of reach", 24, 0, 0, 0, 0, 0, false},
      {"resting until now", 0, kNow, 0, 0, 0, 0, false},
      {"rested", 0, kNow - 1, 0, 0, 0, 80, true},
      {"filled up to 200", 0, 0, 150, 0, 0, 200, true},
      {"full already", 0, 0, 200, 0, 0, 200, true},
      {"a wreck takes nothing", 0, 0, 0, 100, 0, 0, false},
      {"nor does a finished ship", 0, 0, 0, 0, 3, 0, false},
  };
  // Each case builds a new world, so no pad or ship carries over into the next case.
  for (const Case& c : cases) {
    WeaponWorld world;
    TCar& car = world.AddShip(1, 100 + c.distance, 100);
    car.kers = c.kers;
    car.damage = c.damage;
    car.lapscomplete = c.laps;
    world.AddPad(0, 100, 100).life = c.life;
    car.CheckPickUps();
    EXPECT_EQ(car.kers, c.want_kers) << c.what;
    // A pad that is not taken keeps the `life` it was given.
    EXPECT_EQ(track->l_objects[0].life, c.taken ? kNow + 3000 : c.life) << c.what;
  }
}

// A weapon pad is taken only by a ship with weapon 0. That ship must also have last fired at least
// 250 ms before the clock. Taking it rests the pad for 5000 ms.
TEST(PickUpTest, AWeaponPadArmsOnlyAShipThatHoldsNoneAndHasNotJustFired) {
  struct Case {
    const char* what;
    int32_t weapon, lastshot;
    bool taken;
  };
  const Case cases[] = {
      {"unarmed", 0, 0, true},
      {"armed", 3, 0, false},
      {"fired 249 ms ago", 0, kNow - 249, false},
      {"fired 250 ms ago", 0, kNow - 250, true},
  };
  for (const Case& c : cases) {
    WeaponWorld world;
    TCar& car = world.AddShip(1, 100, 100);
    car.weapon = c.weapon;
    car.lastweaponshot = c.lastshot;
    world.AddPad(1, 100, 100);
    // Code 0 is the boost pad and code 1 the weapon pad.
    world.AddPad(0, 100, 110);  // a boost pad after it in the list
    car.CheckPickUps();
    EXPECT_EQ(track->l_objects[0].life, c.taken ? kNow + 5000 : 0) << c.what;
    // A draw never yields 0, so a changed weapon shows that the pad was taken.
    EXPECT_EQ(car.weapon != c.weapon, c.taken) << c.what;
    // A refused weapon pad ends the pass: the boost pad waits for the next update.
    EXPECT_EQ(car.kers, c.taken ? 80 : 0) << c.what;
    if (c.taken) {
      EXPECT_EQ(car.lastpickup, car.weapon) << c.what;
      // The charges follow the code drawn: 3 for code 5, 12 for code 8, 1 for every other code.
      EXPECT_EQ(car.weaponcount, car.weapon == 5 ? 3 : car.weapon == 8 ? 12 : 1) << c.what;
    }
  }
}

// Only the player, with controller 1, gets the on-screen text and the voice for the weapon picked
// up. The same pick-up by the computer ship adds neither.
TEST(PickUpTest, ThePlayerSeesAndHearsTheWeaponAndComputersDoNot) {
  const std::map<int32_t, std::string> names = {
      {1, "Plasma"},  {2, "Plasma"}, {3, "Laser"},  {4, "Laser"},  {5, "Mines"},
      {6, "Missile"}, {7, "Turbo"},  {8, "Cannon"}, {9, "Shield"}, {10, "Bomb"}};
  WeaponWorld world;
  TCar& player = world.AddShip(1, 100, 100);
  player.controller = 1;
  player.position = 5;
  TCar& computer = world.AddShip(2, 500, 500);
  world.AddPad(1, 100, 100);
  world.AddPad(1, 500, 500);
  TTileData& pad = track->l_objects[0];
  TTileData& other = track->l_objects[1];
  // A fixed seed keeps the 200 draws the same on each run.
  SeedRnd(99);
  std::map<int32_t, int> seen;
  for (int i = 0; i < 200; ++i) {
    // A message set up beforehand must be gone once the player picks up the weapon.
    TScreenMessage::Create(1, 2, "GO!", 750, 2);
    // The queue is emptied so that its size counts only this round's voices.
    radioqueue.clear();
    player.weapon = computer.weapon = 0;
    // Both pads and both weapons are cleared each round, so that both ships pick up again.
    pad.life = other.life = 0;
    player.CheckPickUps();
    computer.CheckPickUps();
    ++seen[player.weapon];
    ASSERT_EQ(TScreenMessage::Messages().size(), 1u) << "the weapon's message replaces the rest";
    const TScreenMessage& m = TScreenMessage::Messages()[0];
    std::string text = LocaleText(names.at(player.weapon));
    // Only codes 2 and 4 show a count after the name.
    if (player.weapon == 2 || player.weapon == 4) text += " x 3";
    EXPECT_EQ(m.message, text);
    EXPECT_EQ(m.x, screenW / 2);
    EXPECT_EQ(m.y, screenH - 100);
    EXPECT_EQ(m.delaytime, 1500);
    EXPECT_EQ(m.scl, 0.75f);
    EXPECT_EQ(radioqueue.size(), 1u) << "one voice, and none for the computer's pick-up";
    TScreenMessage::ClearAll();
  }
  EXPECT_EQ(seen.size(), 10u) << "every weapon comes up";
}

// How often each code comes out of the pad for a ship at that position.
std::map<int32_t, int> Draws(int32_t position, float weapon_shield, int32_t race_type, int n) {
  WeaponWorld world;
  gRaceType = race_type;
  TCar& car = world.AddShip(1, 100, 100);
  car.position = position;
  TTileData& pad = world.AddPad(1, 100, 100);
  std::map<int32_t, int> out;
  int32_t last = 0;
  for (int i = 0; i < n; ++i) {
    car.weapon = 0;
    car.weaponshieldalpha = weapon_shield;
    pad.life = 0;
    car.CheckPickUps();
    EXPECT_NE(car.weapon, last) << "never the same weapon twice in a row";
    last = car.weapon;
    ++out[car.weapon];
  }
  return out;
}

// Code 7 is the turbo and code 9 the shield. Each share is that code's count over 4000 draws.
TEST(PickUpTest, TheDrawFavoursTheShipsAtTheBack) {
  SeedRnd(1234);
  const int n = 4000;
  auto share = [n](std::map<int32_t, int>& draws, int32_t code) {
    return static_cast<double>(draws[code]) / n;
  };
  auto middle = Draws(5, 0, 1, n);
  auto leader = Draws(1, 0, 1, n);
  auto back = Draws(12, 0, 1, n);
  auto shielded = Draws(12, 0.5f, 1, n);
  auto survival = Draws(12, 0, 4, n);
  EXPECT_EQ(leader[7], 0) << "the leader never gets the turbo";
  EXPECT_LT(share(leader, 9), share(middle, 9) / 2) << "and the shield less often";
  EXPECT_GT(share(back, 9), 2 * share(middle, 9));
  EXPECT_GT(share(back, 7), 2 * share(middle, 7));
  EXPECT_EQ(shielded[9], 0) << "no second shield while one is up";
  EXPECT_EQ(survival[9], 0) << "no shield in a survival race";
  // Without the shield nine codes remain, so an even draw gives each of them about 1/9.
  EXPECT_NEAR(share(survival, 7), 1.0 / 9, 0.03) << "the back is not favoured there";
  // The favour begins behind the tenth place.
  auto tenth = Draws(10, 0, 1, n);
  auto eleventh = Draws(11, 0, 1, n);
  // Going from place 10 to place 11 more than doubles both shares.
  EXPECT_GT(share(eleventh, 9), 2 * share(tenth, 9));
  EXPECT_GT(share(eleventh, 7), 2 * share(tenth, 7));
}

}  // namespace
