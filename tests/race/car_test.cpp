// The ships and their roster: made from the team table, their statistics, resets and look-ups.
#include "race/car.h"

#include <gtest/gtest.h>

#include "app/embedded_files.h"
#include "app/resources.h"
#include "common/globals.h"
#include "common/settings_file.h"
#include "race/race_globals.h"
#include "support/db_support.h"
#include "support/race_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

class RosterTest : public testing::Test {
 protected:
  void SetUp() override {
    gAppLoc = vqtest::DataDir();
    LoadResources("CSHIELD_STANDARD", "CMAX_PARTICLES");  // the tuning block
    TCar::list.clear();
  }
  void TearDown() override {
    TCar::list.clear();
    gAppLoc.clear();
    gRaceType = kRaceNormal;
    OpDifficulty = 1;
  }
  vqtest::TemplateDb db_;
};

TEST_F(RosterTest, CreateMakesTheShipOfItsTeamRow) {
  // The second argument is the team row, and it becomes the ship's id. Ships are appended to
  // TCar::list in call order, so list[0] is row 2 and list[1] is row 3.
  TCar::Create(0, 2);
  TCar::Create(0, 3);
  const TCar& sting = *TCar::list[0];
  const TCar& gecko = *TCar::list[1];
  EXPECT_EQ(sting.name, "Sting");
  EXPECT_EQ(sting.colour, "0080ff");
  EXPECT_EQ(gecko.name, "Gecko");
  // Starting from an empty list, the first ship created gets position 1 and the next gets 2.
  // SetUp's clear is what makes these numbers hold.
  EXPECT_EQ(sting.position, 1);
  EXPECT_EQ(gecko.position, 2);
  // A new ship has -1 laps complete, and RaceIsOver treats that as still racing.
  EXPECT_EQ(sting.lapscomplete, -1);
  EXPECT_EQ(sting.limitspeed, 1);
  EXPECT_EQ(sting.oldx, 100);
  EXPECT_EQ(sting.orderposy, screenH);
  EXPECT_GE(sting.randno, 1);
  EXPECT_LE(sting.randno, 1000);
  // Until the grid moves them, ships stand in a row 40 apart, alternately at y 660 and 600.
  EXPECT_EQ(gecko.x - sting.x, 40);
  // One ship of the pair stands at 660 and the other at 600. Checking only the sum keeps the test
  // independent of which is which: 660 + 600 = 1260.
  EXPECT_EQ(sting.y + gecko.y, 1260);
  // The sprite with its handle at the centre, the table icon with its handle at (0, 1).
  ASSERT_TRUE(sting.img);
  EXPECT_EQ(ImageXHandle(sting.img), ImageWidth(sting.img) / 2.0f);
  EXPECT_EQ(ImageXHandle(sting.img2), 0);
  EXPECT_EQ(ImageYHandle(sting.img2), 1);
  // The look-ahead circles of the tuning file, the left ones at minus the angle.
  const std::string ini = gAppLoc + "Settings/Engine.ini";
  // The expected values are read from the same file with the same ranges, so the checks hold
  // whatever numbers Engine.ini holds.
  EXPECT_EQ(sting.coll_fright.distance, LoadVariable(ini, "collisioncheckdist_front", 0, 100));
  EXPECT_EQ(sting.coll_fleft.angle, -LoadVariable(ini, "collisionangle_front", 0, 360));
  EXPECT_EQ(sting.coll_right.size, LoadVariable(ini, "collisionsize_side", 0, 100));
  EXPECT_EQ(sting.coll_left.angle, -LoadVariable(ini, "collisionangle_side", 0, 360));
}

TEST_F(RosterTest, StatisticsFollowTheRowTheDifficultyTheRaceTypeAndTheDriver) {
  // Ship 1, Ranger: shield 4, handling 5, acceleration 3, top speed 3.
  struct Case {
    int32_t controller, difficulty, race_type;
    double top_factor, shield_divisor;
  };
  // Top speed is scaled by 1.0, 0.9 and 0.75 for difficulties 3, 2 and 1, and the shield is
  // divided by 3.5, 2.5 and 1.5. Race type 4 at difficulty 1 keeps the 0.75 speed factor but takes
  // the 3.5 shield divisor.
  const Case cases[] = {
      {1, 3, 1, 1.0, 3.5},  {1, 2, 1, 0.9, 2.5}, {1, 1, 1, 0.75, 1.5},
      {1, 1, 4, 0.75, 3.5}, {0, 3, 1, 1.0, 3.5}, {0, 2, 2, 0.9, 2.5},
  };
  // Each row rating adds a fixed step to its constant. Ranger's shield 4 adds 4 × 0.5 = 2,
  // handling 5 adds 0.5, acceleration 3 adds 0.006 and top speed 3 adds 0.6.
  const double shield = CSHIELD_STANDARD + 4 * 0.5, handling = CHANDLING_STANDARD + 5 * 0.1;
  const double accel = CACCEL_STANDARD + 3 * 0.002, top = CTOPSPEED_STANDARD + 3 * 0.2;
  for (const Case& c : cases) {
    OpDifficulty = c.difficulty;
    gRaceType = c.race_type;
    TCar car;
    car.id = 1;
    car.controller = c.controller;
    car.LoadStats();
    EXPECT_DOUBLE_EQ(car.shield, shield / c.shield_divisor) << c.difficulty << "/" << c.race_type;
    if (c.controller == 1) {
      EXPECT_DOUBLE_EQ(car.handling, handling);
      EXPECT_DOUBLE_EQ(car.accel, accel);
      EXPECT_DOUBLE_EQ(car.topspeed, top * c.top_factor);
    } else {  // each drawn within [0.99, 1.02) of the plain value
      for (auto [value, plain] : {std::pair{car.handling, handling},
                                  {car.accel, accel},
                                  {car.topspeed, top * c.top_factor}}) {
        // The 1e-9 slack lets a value drawn at exactly 0.99 of the plain value pass despite
        // rounding.
        EXPECT_GE(value, plain * 0.99 - 1e-9);
        EXPECT_LT(value, plain * 1.02);
      }
    }
  }
  // A ship without a row takes the bare constants.
  TCar stray;
  // No team row has id 99.
  stray.id = 99;
  stray.controller = 1;
  // Difficulty 3 has speed factor 1.0, so the bare constant comes through unscaled.
  OpDifficulty = 3;
  stray.LoadStats();
  EXPECT_DOUBLE_EQ(stray.topspeed, CTOPSPEED_STANDARD);
}

TEST_F(RosterTest, ResetsKeepOrClearTheFinishTimeAndLeaveWhereAndWhoTheShipIs) {
  TCar::Create(0, 1);
  TCar& car = *TCar::list[0];
  car.controller = 1;
  car.x = 1234;
  car.pts = 8;
  car.racefinishtime = 58000;
  car.lapscomplete = 3;
  car.damage = 50;
  car.l_laptimes = {"1", "2"};
  car.chn_MyTerrain = AllocChannel();
  car.nextwp = TWayPoint::Create(1, 0, 0);
  // With false, the reset clears race progress, damage, lap times, the terrain channel and the
  // next way-point, but keeps the finish time, position on the map, points and controller.
  TCar::ResetCarsAll(false);
  EXPECT_EQ(car.racefinishtime, 58000);
  EXPECT_EQ(car.lapscomplete, -1);
  EXPECT_EQ(car.damage, 0);
  EXPECT_EQ(car.position, 0);
  EXPECT_TRUE(car.l_laptimes.empty());
  EXPECT_FALSE(car.chn_MyTerrain);
  EXPECT_FALSE(car.nextwp);
  EXPECT_EQ(car.x, 1234);
  EXPECT_EQ(car.pts, 8);
  EXPECT_EQ(car.controller, 1);
  // With true, the finish time is cleared as well. Points are cleared only by ResetPointsAll.
  TCar::ResetCarsAll(true);
  EXPECT_EQ(car.racefinishtime, 0);
  TCar::ResetPointsAll();
  EXPECT_EQ(car.pts, 0);
}

TEST_F(RosterTest, LookUpsFallBackAndGiveNoneWhenNothingMatches) {
  EXPECT_EQ(TCar::SelectHumanCar(), nullptr);
  // The list is now ships 3, 1, 2 in that order, so ship 3 holds position 1.
  for (int32_t n : {3, 1, 2}) TCar::Create(0, n);
  TCar::SetHumanRacer(2);
  EXPECT_EQ(TCar::SelectHumanCar()->id, 2);
  TCar::SetHumanRacer(7);  // no ship has that number: every ship a computer's
  for (const auto& car : TCar::list) EXPECT_EQ(car->controller, 0);
  // When no ship is human, ship 1 is chosen even though ship 3 stands first in the list.
  EXPECT_EQ(TCar::SelectHumanCar()->id, 1);
  TCar::list.erase(TCar::list.begin() + 1);  // ship 1 gone: the first of the list
  EXPECT_EQ(TCar::SelectHumanCar()->id, 3);
  EXPECT_EQ(TCar::SelectById(2)->id, 2);
  EXPECT_EQ(TCar::SelectById(1), nullptr);
  EXPECT_EQ(TCar::GetCarByPosition(1)->id, 3);
  EXPECT_EQ(TCar::GetCarByPosition(12), nullptr);
}

TEST(RaceIsOver, AtTheLapsOrAtFullDamage) {
  vqtest::ShipWorld world;
  struct Case {
    int32_t laps;
    double damage;
    int32_t want;
  };
  // Three or more laps end the race, and so does damage of 100 or more. Damage of 99.99 with two
  // laps, or any damage with -1 laps and no damage, does not.
  const Case cases[] = {{3, 0, 1}, {2, 100, 1}, {2, 99.99, 0}, {-1, 0, 0}, {4, 0, 1}};
  for (const Case& c : cases) {
    TCar car;
    car.lapscomplete = c.laps;
    car.damage = c.damage;
    EXPECT_EQ(car.RaceIsOver(), c.want) << c.laps << " laps, damage " << c.damage;
  }
}

}  // namespace
