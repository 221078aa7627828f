// One racing step of all ships: every ship once, the fades of the hit flash and the weapon
// shield, then the race order.
#include <gtest/gtest.h>

#include <cmath>

#include "common/globals.h"
#include "race/car.h"
#include "support/race_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;

TEST(StepTest, EveryShipIsSteppedOnceAlthoughALapReordersTheListMidStep) {
  ShipWorld world;
  world.Pave(ShipWorld::kTarmac);
  for (int32_t id = 1; id <= 3; ++id) {
    auto line = TWayLine::Create(id, 1000 * id, 0);
    line->x2 = 1000 * id;
    line->y2 = 6000;
    track->l_waylines.push_back(line);
  }
  // Listed 3rd, 2nd, 1st by position; the middle ship crosses line 1 to complete a lap, and the
  // lap's refresh ranks the list by position.
  TCar& a = world.AddShip(1, 500, 1000);
  TCar& b = world.AddShip(2, 995, 2000);
  TCar& c = world.AddShip(3, 500, 3000);
  a.position = 3;
  b.position = 2;
  c.position = 1;
  b.lapscomplete = 0;
  b.lastwayline = 3;
  for (TCar* car : {&a, &b, &c}) car->speed = 8;
  TCar::UpdateAll();
  for (TCar* car : {&a, &b, &c}) EXPECT_NEAR(car->x - car->oldx, 8 * 0.995, 1e-3) << car->id;
  EXPECT_EQ(b.lapscomplete, 1);
  // The step ends in race order, numbered from 1.
  EXPECT_EQ(TCar::list.front().get(), &b);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(TCar::list[i]->position, i + 1);
}

TEST(StepTest, TheHitFlashHoldsThroughASpellThenFadesAndTheWeaponShieldRunsDown) {
  ShipWorld world;
  world.Pave(ShipWorld::kTarmac);
  TCar& car = world.AddShip(2, 1000, 1000);
  car.shieldalpha = 1;
  car.randomoffspell = ShipWorld::kNow;
  int steps = 0;
  for (; car.shieldalpha > 0 && steps < 1000; ++steps) {
    world.SetClock(ShipWorld::kNow + steps * 1000 / 60);
    car.UpdateShieldAlpha();
  }
  // Held while the clock is within 2500 ms of the spell (151 steps), then 1 / 0.025 fades, give
  // or take the rounding of single precision.
  EXPECT_NEAR(steps, 151 + 40, 1);
  EXPECT_LE(car.shieldalpha, 0);
  EXPECT_GT(car.shieldalpha, -0.025);
  float rest = car.shieldalpha;
  car.UpdateShieldAlpha();
  EXPECT_EQ(car.shieldalpha, rest) << "it rests below 0";

  car.weaponshieldalpha = 40;
  steps = 0;
  for (; car.weaponshieldalpha > 0; ++steps) car.UpdateShieldAlpha();
  EXPECT_EQ(steps, 667);
}

}  // namespace
