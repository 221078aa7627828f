// Check-point lines passed in order, laps, lap times, records, the finish, and the lap rules of
// eliminator and survival races.
#include <gtest/gtest.h>

#include "common/globals.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "support/race_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;

// Three check-point lines across the road at x = 1000, 2000 and 3000.
class LapTest : public testing::Test {
 protected:
  void SetUp() override {
    for (int32_t id = 1; id <= 3; ++id) {
      auto line = TWayLine::Create(id, id * 1000, 900);
      line->x2 = id * 1000;
      line->y2 = 1100;
      track->l_waylines.push_back(line);
    }
    track->racestarttime = 5000;
  }
  // The ship's move across line n (or, for n 0, across none) at game time t.
  void Cross(TCar& car, int32_t n, int32_t t) {
    world_.SetClock(t);
    double x = n > 0 ? n * 1000 : 500;
    car.oldx = x - 5;
    car.x = x + 5;
    car.oldy = car.y = 1000;
    car.CheckWayLines();
  }
  // Crossings of the lines in the order given, one second apart from t.
  void Lap(TCar& car, std::initializer_list<int32_t> lines, int32_t t) {
    for (int32_t n : lines) Cross(car, n, t += 1000);
  }
  ShipWorld world_;
};

TEST_F(LapTest, LinesCountOnlyInOrderAndLineOneAfterTheLastCompletesALap) {
  TCar& car = world_.AddShip(2, 0, 0);
  Cross(car, 1, 10000);
  EXPECT_EQ(car.lapscomplete, 0);
  EXPECT_EQ(car.lapstarttime, 10000);
  EXPECT_TRUE(car.l_laptimes.empty());

  Cross(car, 3, 20000);  // out of order: nothing
  EXPECT_EQ(car.lastwayline, 1);
  Cross(car, 2, 30000);
  Cross(car, 3, 40000);
  Cross(car, 1, 72500);
  EXPECT_EQ(car.lapscomplete, 1);
  EXPECT_EQ(car.lastlaptime, 62500);
  EXPECT_EQ(car.l_laptimes, std::vector<std::string>{"62500"});
  EXPECT_EQ(car.bestlaptime, 62500);
  // Any ship sets the record, a computer driver's too.
  EXPECT_EQ(track->laprecord, 62500);
  EXPECT_EQ(track->lapholder, car.name);
  EXPECT_EQ(radioqueue.size(), 1u);

  // Line 1 again right after the lap, and with a line missed: no lap, but the clock restarts.
  Cross(car, 1, 80000);
  EXPECT_EQ(car.lapstarttime, 80000);
  Cross(car, 2, 90000);
  Cross(car, 1, 100000);
  EXPECT_EQ(car.lapscomplete, 1);
  EXPECT_EQ(car.lapstarttime, 100000);
  Lap(car, {2, 3, 1}, 100000 + 59500);  // as fast as the best lap and the record
  EXPECT_EQ(car.lapscomplete, 2);
  EXPECT_EQ(car.lastlaptime, 62500);
  EXPECT_EQ(radioqueue.size(), 1u) << "an equal lap is no record";
}

TEST_F(LapTest, TheLastLapFinishesTheRaceOnceAndTheFinalLapIsAnnouncedToThePlayerOnly) {
  vqtest::LogCapture log;
  track->totallaps = 2;
  track->laprecord = 1;  // never beaten here
  TCar& player = world_.AddShip(1, 0, 0);
  player.controller = 1;
  TCar& computer = world_.AddShip(2, 0, 0);
  for (TCar* car : {&player, &computer}) {
    Cross(*car, 1, 10000);
    Lap(*car, {2, 3, 1}, 10000);  // first lap: the next is the last
  }
  EXPECT_EQ(radioqueue.size(), 1u);
  EXPECT_TRUE(log.Contains("Create message: "));
  EXPECT_TRUE(log.Contains("Final Lap"));

  Lap(player, {2, 3, 1}, 20000);
  EXPECT_EQ(player.lapscomplete, 2);
  EXPECT_EQ(player.racefinishtime, 23000 - 5000);
  EXPECT_TRUE(log.Contains(player.name + ": 18000"));
  EXPECT_EQ(player.RaceIsOver(), 1);
  Lap(player, {2, 3, 1}, 30000);
  EXPECT_EQ(player.lapscomplete, 2);
  EXPECT_EQ(player.racefinishtime, 18000);
  EXPECT_EQ(player.l_laptimes.size(), 2u);

  // With one lap to race no final-lap notice comes at all.
  radioqueue.clear();
  track->totallaps = 1;
  TCar& one = world_.AddShip(3, 0, 0);
  one.controller = 1;
  Cross(one, 1, 50000);
  Lap(one, {2, 3, 1}, 50000);
  EXPECT_TRUE(radioqueue.empty());
}

TEST_F(LapTest, ALineWhoseSecondEndIsNotPlacedIsIgnored) {
  track->l_waylines[2]->x2 = -1;
  track->l_waylines[2]->y2 = -1;
  TCar& car = world_.AddShip(2, 0, 0);
  Cross(car, 1, 10000);
  Cross(car, 2, 11000);
  // The open line would reach from (3000, 900) to (-1, -1), across this move.
  car.oldx = car.x = 1500;
  car.oldy = 400;
  car.y = 600;
  car.CheckWayLines();
  EXPECT_EQ(car.lastwayline, 2);
  Cross(car, 1, 12000);  // lines 1 and 2 make the lap
  EXPECT_EQ(car.lapscomplete, 1);
}

TEST_F(LapTest, EliminatorDestroysTheLastShipWhenTheSecondLastCompletesALap) {
  gRaceType = kRaceEliminator;
  for (int32_t id = 1; id <= 12; ++id) world_.AddShip(id, 0, 0);
  for (const auto& car : TCar::list) Cross(*car, 1, 10000);
  auto ship_at = [](int32_t position) { return TCar::GetCarByPosition(position); };

  TCar* tenth = ship_at(10);
  Lap(*tenth, {2, 3, 1}, 10000);
  EXPECT_EQ(ship_at(12)->damage, 0) << "a lap in another position destroys nobody";

  TCar* eleventh = ship_at(11);
  TCar* last = ship_at(12);
  Lap(*eleventh, {2, 3, 1}, 20000);
  EXPECT_EQ(last->damage, 100);

  // Two left: the leader's next lap destroys the other and ends the race.
  for (const auto& car : TCar::list)
    if (car->position > 2) car->damage = 100;
  TCar* leader = ship_at(1);
  TCar* second = ship_at(2);
  Lap(*leader, {2, 3, 1}, 30000);
  EXPECT_EQ(second->damage, 100);
  EXPECT_EQ(track->totallaps, leader->lapscomplete);
  EXPECT_EQ(leader->racefinishtime, 33000 - 5000);
}

TEST_F(LapTest, SurvivalRepairsFiveAPerLapAndEndsWithTheLastShipAlive) {
  gRaceType = kRaceSurvival;
  struct Case {
    double damage, want;
  };
  for (const Case& c : {Case{3, 0}, Case{40, 35}}) {
    TCar::list.clear();
    TCar& car = world_.AddShip(2, 0, 0);
    world_.AddShip(3, 0, 0);
    car.damage = c.damage;
    Cross(car, 1, 10000);
    Lap(car, {2, 3, 1}, 10000);
    EXPECT_EQ(car.damage, c.want);
    EXPECT_EQ(track->totallaps, 3);
  }
  TCar::list.back()->damage = 100;  // one ship left alive
  TCar& alive = *TCar::list.front();
  Lap(alive, {2, 3, 1}, 20000);
  EXPECT_EQ(track->totallaps, alive.lapscomplete);
  EXPECT_EQ(alive.RaceIsOver(), 1);
}

}  // namespace
