// The computer driver: road check, pit stops, throttle, speed limits, spells and racing lines.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/geometry.h"
#include "common/globals.h"
#include "platform/random.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "support/race_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;

class DriverTest : public testing::Test {
 protected:
  void SetUp() override {
    world_.Pave(ShipWorld::kTarmac);
    // Five lines make a ship's progress lapscomplete x 5 + lastwayline, the figure the speed-limit
    // lead is counted in.
    for (int32_t id = 1; id <= 5; ++id) track->l_waylines.push_back(TWayLine::Create(id, 0, 0));
    track->totallaps = 10;
  }
  // A computer ship at (1000, 1000) facing +x whose racing line 0 starts with a point 400 away
  // at the bearing, then one 400 farther on.
  TCar& Driver(double bearing, int32_t id = 2) {
    TWayPointList& line = track->l_waypoints[0];
    // TruncToInt drops the fractions, so the points sit on whole coordinates close to the exact
    // bearing.
    line = {TWayPoint::Create(1, 1000 + TruncToInt(400 * CosDeg(bearing)),
                              1000 + TruncToInt(400 * SinDeg(bearing))),
            TWayPoint::Create(2, 1000 + TruncToInt(800 * CosDeg(bearing)),
                              1000 + TruncToInt(800 * SinDeg(bearing)))};
    return world_.AddShip(id, 1000, 1000);
  }
  ShipWorld world_;
};

TEST_F(DriverTest, RoadCheckMovesAwayFromShipsInTheCircles) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> others;  // offsets from the ship
    double other_damage;
    int32_t pitting, want;
  };
  // Result 3 means both sides are clear, 1 means the right is blocked and 2 means the left is
  // blocked. Ships blocked on both sides get 2. A ship 26 units to the side blocks, and so does
  // one 22 ahead and 10 to the right. A destroyed neighbour blocks nothing, and a pitting ship
  // always sees 3.
  const Case cases[] = {
      {"clear", {}, 0, 0, 3},
      {"right blocked", {{0, 26}}, 0, 0, 1},
      {"left blocked", {{0, -26}}, 0, 0, 2},
      {"both blocked", {{0, 26}, {0, -26}}, 0, 0, 2},
      {"ahead on the right", {{22, 10}}, 0, 0, 1},
      {"a destroyed ship blocks nothing", {{0, 26}}, 100, 0, 3},
      {"a pitting ship sees the road clear", {{0, 26}, {0, -26}}, 0, 1, 3},
  };
  for (const Case& c : cases) {
    TCar::list.clear();
    TCar& car = world_.AddShip(2, 1000, 1000);
    car.pitting = c.pitting;
    for (const auto& [dx, dy] : c.others)
      world_.AddShip(3, 1000 + dx, 1000 + dy).damage = c.other_damage;
    EXPECT_EQ(car.CheckRoadClear(), c.want) << c.what;
  }
}

TEST_F(DriverTest, DamagedShipsPitWhenEnoughLapsAreLeft) {
  struct Case {
    double damage;
    int32_t laps_left, race_type;
    bool pits;
  };
  // Damage 31 pits with 5 laps left but not 4. Damage 51 pits with 3 laps but not 2. Damage 76
  // pits with 2 laps, and 100 does not pit with 1. Race types 3 and 4 never pit.
  const Case cases[] = {
      {31, 5, 1, true}, {31, 4, 1, false},  {51, 3, 1, true},  {51, 2, 1, false},
      {76, 2, 1, true}, {100, 1, 1, false}, {76, 5, 3, false}, {76, 5, 4, false},
  };
  // The first pit point is only 50 units from the ship, so it counts as reached in the same update
  // and nextwp moves to the second.
  track->l_pitwaypoints = {TWayPoint::Create(1, 1050, 1000), TWayPoint::Create(2, 1300, 1000)};
  for (const Case& c : cases) {
    gRaceType = c.race_type;
    TCar::list.clear();
    TCar& car = Driver(0);
    car.damage = c.damage;
    car.lapscomplete = track->totallaps - c.laps_left;
    car.Update();
    EXPECT_EQ(car.pitting, c.pits ? 1 : 0) << c.damage << " with " << c.laps_left << " laps left";
    if (c.pits) {
      EXPECT_EQ(car.nextwp, track->l_pitwaypoints[1]) << "point 1 is reached at once";
      // A pitting ship is held to at most 0.985 of its speed.
      EXPECT_LE(car.limitspeed, 0.985);
    }
  }
}

TEST_F(DriverTest, TheEndOfThePitLaneLeadsBackToTheNearestPointOfTheLine) {
  track->l_pitwaypoints = {TWayPoint::Create(1, 0, 0), TWayPoint::Create(2, 500, 0),
                           TWayPoint::Create(3, 1050, 1000)};
  TCar& car = Driver(0);
  car.pitting = true;
  car.nextwp = track->l_pitwaypoints[2];
  car.Update();
  EXPECT_EQ(car.pitting, 0);
  EXPECT_EQ(car.nextwp, track->l_waypoints[0][0]);
}

TEST_F(DriverTest, SpeedLimitFollowsTheBearingTheDifficultyAndTheLeadOverThePlayer) {
  struct Case {
    const char* what;
    int32_t difficulty;
    float comspeed;
    double bearing;
    int32_t lead;  // check-point lines ahead of the player
    double want;
  };
  // Each row gives one limit: easy at 90 degrees gives 0.9, normal at 20 gives 0.985, and hard
  // gives 1 at 4 degrees and 0.99 at 30. Three lines ahead turns 0.995 into 0.989, and no lead
  // brings it below 0.975, even for a bend whose 0.8 is raised.
  const Case cases[] = {
      {"easy, 90 degrees", 1, 1000, 90, 0, 0.9},
      {"normal, 20 degrees", 2, 2000, 20, 0, 0.985},
      {"hard, 4 degrees", 3, 3000, 4, 0, 1},
      {"hard, 30 degrees", 3, 3000, 30, 0, 0.99},
      {"three lines ahead loses 0.006", 2, 2000, 0, 3, 0.995 - 0.006},
      {"far ahead never below 0.975", 2, 2000, 0, 40, 0.975},
      {"a bend's 0.8 far ahead is raised to 0.975", 1, 500, 95, 3, 0.975},
  };
  for (const Case& c : cases) {
    OpDifficulty = c.difficulty;
    // All three speed settings share one value, so the same figure applies whatever the
    // difficulty.
    CCOMSPEED_EASY = CCOMSPEED_NORMAL = CCOMSPEED_HARD = c.comspeed;
    TCar::list.clear();
    TCar& car = Driver(c.bearing);
    TCar& player = world_.AddShip(1, 5000, 5000);
    player.controller = 1;
    player.lapscomplete = 1;
    player.lastwayline = 2;  // progress 7
    car.lapscomplete = 1;
    // The ship's progress is 7 plus the lead.
    car.lastwayline = 2 + c.lead;
    car.Update();
    EXPECT_NEAR(car.limitspeed, c.want, 1e-4) << c.what;
  }
}

TEST_F(DriverTest, FinishedAndSpellBoundShipsHaveFixedLimits) {
  TCar& done = Driver(60);
  done.lapscomplete = track->totallaps;
  done.Update();
  // A ship that has run all laps gets 0.985 whatever its bearing.
  EXPECT_DOUBLE_EQ(done.limitspeed, 0.985);

  TCar::list.clear();
  TCar& lost = Driver(60);
  lost.randomoffspell = ShipWorld::kNow - 100;
  lost.Update();
  // A spell that started 100 before the clock lifts the limit to exactly 1.
  EXPECT_DOUBLE_EQ(lost.limitspeed, 1);
}

TEST_F(DriverTest, SpellsStartOnlyWhenTheClockFitsTheShipNumber) {
  // A seed whose first draw from 1 to 5000 is 1.
  int32_t seed = 1;
  // The search makes the next draw from 1 to 5000 equal 1, so the spell test depends only on the
  // clock and the ship number.
  for (;; ++seed) {
    SeedRnd(seed);
    if (Rand(1, 5000) == 1) break;
  }
  struct Case {
    int32_t id, clock;
    bool spell;
  };
  // Ship 2 starts a spell at clock 200001 and ship 12 at 200005, each only at that tick and not
  // one later. Ship 1 starts none.
  const Case cases[] = {{2, 200001, true},   {2, 200002, false}, {12, 200005, true},
                        {12, 200006, false}, {1, 200001, false}, {1, 200000, false}};
  for (const Case& c : cases) {
    world_.SetClock(c.clock);
    // Reseeding before each Update gives every case the same first draw.
    SeedRnd(seed);
    TCar::list.clear();
    TCar& car = Driver(0, c.id);
    car.Update();
    EXPECT_EQ(car.randomoffspell == c.clock, c.spell) << "ship " << c.id << " at " << c.clock;
  }
}

TEST_F(DriverTest, ThrottleLiftsForSharpBearingsAndBrakesBeforeSharpBends) {
  struct Case {
    double bearing;
    float speed;
    int32_t want;
  };
  // At 10 degrees the ship throttles. At 40 it lifts at speed 8 but still throttles at 0.5. At 60
  // it brakes (-1) at 8 and only lifts at 5.5.
  const Case cases[] = {{10, 8, 1}, {40, 8, 0}, {40, 0.5f, 1}, {60, 8, -1}, {60, 5.5f, 0}};
  for (const Case& c : cases) {
    TCar::list.clear();
    TCar& car = Driver(c.bearing);
    car.speed = c.speed;
    car.Update();
    EXPECT_EQ(car.gassing, c.want) << c.bearing << " degrees at " << c.speed;
  }
}

TEST_F(DriverTest, WithoutARacingLineTheShipCoasts) {
  TCar& car = world_.AddShip(2, 1000, 1000);
  car.speed = 5;
  car.Update();
  // With no points on any line, nextwp stays empty, the throttle is off and the ship only loses
  // speed.
  EXPECT_FALSE(car.nextwp);
  EXPECT_EQ(car.gassing, 0);
  EXPECT_LT(car.speed, 5);
}

TEST_F(DriverTest, NewRacingLinesAreDrawnFromTheLinesOfTwoOrMorePoints) {
  for (int32_t line : {3, 7})
    track->l_waypoints[line] = {TWayPoint::Create(1, 0, 0), TWayPoint::Create(2, 10, 0)};
  track->l_waypoints[5] = {TWayPoint::Create(1, 0, 0)};
  TCar car;
  std::set<int32_t> drawn;
  for (int i = 0; i < 200; ++i) {
    car.GetNewRacingLine();
    drawn.insert(car.myracingline);
  }
  EXPECT_EQ(drawn, (std::set<int32_t>{3, 7}));

  // With no line to draw the ship keeps its line, and the draw ends.
  for (TWayPointList& line : track->l_waypoints) line.resize(std::min<size_t>(line.size(), 1));
  car.myracingline = 4;
  car.GetNewRacingLine();
  EXPECT_EQ(car.myracingline, 4);
}

}  // namespace
