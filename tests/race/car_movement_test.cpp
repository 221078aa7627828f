// One step of one ship: speed, caps, turn, drift and knock-back at any update rate.
#include <gtest/gtest.h>

#include <cmath>

#include "common/globals.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "support/race_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;

// Control numbers as seen by the predicate given to world_.Hold, which reports whether a control
// is held. MovementTest paves tarmac, and Player adds the player's ship at (3000, 3000) with
// nothing held. Steps calls Update the given number of times, so each test runs one ship for a
// fixed count of steps. The tests check that loss per second does not change with ups, the speed
// caps, heading wrap, steering rate, pit repair, off-track loss, the stop before the start and
// drift.
enum Control { kLeft = 0, kRight = 1, kThrottle = 2, kBrake = 3 };

class MovementTest : public testing::Test {
 protected:
  void SetUp() override { world_.Pave(ShipWorld::kTarmac); }
  // The player's ship in the middle of the track, with nothing held.
  TCar& Player() {
    TCar& car = world_.AddShip(1, 3000, 3000);
    car.controller = 1;
    return car;
  }
  void Steps(TCar& car, int n) {
    for (int i = 0; i < n; ++i) car.Update();
  }
  ShipWorld world_;
};

TEST_F(MovementTest, LosesTheSameShareEverySimulatedSecondAtAnyUpdateRate) {
  struct Case {
    const char* what;
    int32_t tile;
    double per_second;  // what is left of the start value after one second
  };
  // At 60 updates a second a coasting step keeps 0.99 + 0.005 of the speed on tarmac and 0.95 +
  // 0.005 off it, and a knock-back step keeps 0.95. At 30 or 120 updates the share after one
  // second must come out the same.
  const Case cases[] = {
      {"coasting on tarmac", ShipWorld::kTarmac, std::pow(0.99 + 0.005, 60)},
      {"coasting off the track", ShipWorld::kBlack, std::pow(0.95 + 0.005, 60)},
      {"knock-back", ShipWorld::kTarmac, std::pow(0.95, 60)},
  };
  for (const Case& c : cases)
    for (int rate : {30, 60, 120}) {
      world_.Pave(c.tile);
      // ups is the global update rate the step scales its losses by. The loop runs rate steps to
      // simulate one second.
      ups = rate;
      TCar::list.clear();
      TCar& car = Player();
      const bool knock = std::string(c.what) == "knock-back";
      if (knock)
        car.xvel = 8;
      else
        car.speed = 8;
      Steps(car, rate);
      // Knock-back is measured on xvel and coasting on speed.
      double left = knock ? car.xvel / 8 : car.speed / 8.0;
      EXPECT_NEAR(left, c.per_second, 1e-4) << c.what << " at " << rate << " updates a second";
    }
}

TEST_F(MovementTest, CapsHoldForThrottleBrakeReverseBoostAndDestruction) {
  struct Case {
    const char* what;
    bool throttle, brake;
    float speed;
    double kers, damage;
    int steps;
    float want;
  };
  // The top speed is 10. Throttle with brake gives (5 - 0.07) x 0.99 after one step. Reversing
  // stops at -4, 0.4 x 10. A full boost store raises the cap to 10 x 1.2 x 1.05 = 12.6, and the
  // step the store runs out gives 10.01. A destroyed ship drops from 6 to 0.
  const Case cases[] = {
      {"full throttle reaches the top speed", true, false, 0, 0, 0, 600, 10},
      {"throttle and brake together brake", true, true, 5, 0, 0, 1, (5 - 0.07f) * 0.99f},
      {"braking from standstill reverses at 0.4 of the top speed", false, true, 0, 0, 0, 600, -4},
      {"coasting backwards is held only at the top speed", false, false, -9.5f, 0, 0, 1,
       -9.5f * 0.995f},
      {"a full boost store raises the cap by 1.2 and 1.05", true, false, 20, 100, 0, 1, 12.6f},
      {"the step the store runs out keeps the boost but not 1.05", true, false, 20, 0.5, 0, 1,
       10.01f},
      {"a destroyed ship gains no speed", true, false, 6, 0, 100, 1, 0},
  };
  for (const Case& c : cases) {
    TCar::list.clear();
    TCar& car = Player();
    car.speed = c.speed;
    car.kers = c.kers;
    car.damage = c.damage;
    world_.Hold([&](int32_t control) {
      return (control == kThrottle && c.throttle) || (control == kBrake && c.brake);
    });
    Steps(car, c.steps);
    EXPECT_NEAR(car.speed, c.want, 2e-3) << c.what;
    // Whenever the brake is held, gassing is -1, even with the throttle also held.
    if (c.brake) {
      EXPECT_EQ(car.gassing, -1) << c.what;
    }
  }
}

TEST_F(MovementTest, HeadingWrapsBelowZeroAndAbove359) {
  struct Case {
    float direction, steer, want;
  };
  const Case cases[] = {
      {359.0f, 1.0f, -0.5f},   // 359.5 after the turn is above 359
      {-0.5f, 0.0f, -0.5f},    // a heading of -0.5 stays
      {0.5f, -3.0f, 359.0f},   // -1 becomes 359, which is not above 359
      {200.0f, 4.0f, 202.0f},  // the turn is half the steer of the step
  };
  for (const Case& c : cases) {
    TCar::list.clear();
    TCar& car = Player();
    car.direction = c.direction;
    car.steer = c.steer;
    car.Update();
    EXPECT_FLOAT_EQ(car.direction, c.want) << c.direction << " + " << c.steer;
  }
}

TEST_F(MovementTest, SteeringSettlesAtTheRateAndReversesWhenTheRateIsNegative) {
  TCar& car = Player();
  world_.Hold([](int32_t control) { return control == kRight; });
  // Sixty steps hold only the right control, from standstill.
  Steps(car, 60);
  // r = handling - 0.11 x speed, speed 0: the held turn settles at 3 degrees a step.
  EXPECT_NEAR(car.steer, 3.0f, 1e-3);
  // The expected heading is 60 x 3 - 3 = 177 degrees.
  EXPECT_NEAR(car.direction, std::fmod(60 * 3.0 - 3.0, 360.0), 0.01);

  TCar::list.clear();
  TCar& fast = Player();
  fast.handling = 0.5;
  // A negative rate reverses the controls, so the left control raises the heading above 0.
  fast.speed = 10;  // r = 0.5 - 1.1 = -0.6
  world_.Hold([](int32_t control) { return control == kLeft; });
  fast.Update();
  EXPECT_GT(fast.direction, 0.0f) << "the left control turns the ship right";
}

TEST_F(MovementTest, ThePitLaneRepairsByTheShieldEveryStepExceptInEliminatorAndSurvival) {
  struct Case {
    int32_t race_type;
    double damage, want;
  };
  // In a normal race one step in the pit lane takes 40 down to 38 with shield 2, and race type 2
  // takes 1 down to 0, not below. Damage 100 stays, and race types 3 and 4 repair nothing.
  const Case cases[] = {{1, 40, 38}, {2, 1, 0}, {1, 100, 100}, {3, 40, 40}, {4, 40, 40}};
  world_.Pave(ShipWorld::kPit);
  for (const Case& c : cases) {
    gRaceType = c.race_type;
    TCar::list.clear();
    TCar& car = Player();
    car.shield = 2;
    car.damage = c.damage;
    car.Update();
    EXPECT_DOUBLE_EQ(car.damage, c.want) << "race type " << c.race_type << ", damage " << c.damage;
  }
}

TEST_F(MovementTest, OffTheTrackTheShipSlowsAndTakesDamageThroughItsShield) {
  world_.Pave(ShipWorld::kBlack);
  TCar& car = Player();
  car.shield = 2;
  car.Update();
  EXPECT_EQ(car.terrain, 0);
  EXPECT_DOUBLE_EQ(car.damage, 0.1f);  // 0.2 x game speed 1, over the shield
}

TEST_F(MovementTest, NothingMovesBeforeTheStart) {
  // Race status 0 means the race has not started: position, speed and throttle stay as they are.
  track->racestatus = 0;
  TCar& car = Player();
  car.speed = 5;
  car.xvel = 3;
  world_.Hold([](int32_t control) { return control == kThrottle; });
  car.Update();
  EXPECT_EQ(car.x, 3000);
  EXPECT_EQ(car.speed, 5);
  EXPECT_EQ(car.gassing, 0);
}

TEST_F(MovementTest, DriftSlidesTheShipOutOfItsTurn) {
  TCar& car = Player();
  car.speed = 8;
  world_.Hold([](int32_t control) { return control == kRight || control == kThrottle; });
  Steps(car, 10);
  // Turning right (clockwise) builds a slide toward the ship's left, out of the turn.
  EXPECT_LT(car.drift, 0.0f);
}

}  // namespace
