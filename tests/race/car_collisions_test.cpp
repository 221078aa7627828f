// What a ship runs into: the edge of the track area, walls and other ships.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/geometry.h"
#include "common/globals.h"
#include "race/car.h"
#include "support/race_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;

// Each test starts in a tarmac-paved world. Wall appends points to the track's wall list, where
// each point joins the one before it unless its id is 0.
class CollisionTest : public testing::Test {
 protected:
  void SetUp() override { world_.Pave(ShipWorld::kTarmac); }
  void Wall(std::initializer_list<std::array<int32_t, 3>> points) {
    for (const auto& p : points) track->l_wallpoints.push_back(TWayPoint::Create(p[0], p[1], p[2]));
  }
  // The ship's move of this step, from (ax, ay) to (bx, by).
  static void Move(TCar& car, double ax, double ay, double bx, double by) {
    // CheckCollisions tests the step from the old position to the new one, so both pairs must be
    // set.
    car.oldx = ax;
    car.oldy = ay;
    car.x = bx;
    car.y = by;
  }
  ShipWorld world_;
};

TEST_F(CollisionTest, WallsBounceTheShipMirroredInTheWall) {
  struct Case {
    const char* what;
    std::array<int32_t, 3> previous, point;  // id, x, y
    double ax, ay, bx, by;
    bool hit;
    double bounce;  // degrees
  };
  // Each case gives one wall segment and one step. A hit sends the ship back to the start of its
  // step with a velocity of length 6, mirrored in the wall: moving along +x into a wall at 90
  // degrees goes to 180, and moving at 45 into a wall at 0 goes to 315. A hit also clears speed,
  // kers and drift, and records the time.
  const Case cases[] = {
      {"along +x into a wall running at 90",
       {0, 1005, 1100},
       {1, 1005, 900},
       1000,
       1000,
       1010,
       1000,
       true,
       180},
      {"at 45 into a wall running at 0",
       {0, 1100, 1005},
       {1, 900, 1005},
       1000,
       1000,
       1010,
       1010,
       true,
       315},
      {"ending on the wall", {0, 1005, 1100}, {1, 1005, 900}, 1000, 1000, 1005, 1000, true, 180},
      {"touching its end", {0, 1005, 1100}, {1, 1005, 1000}, 1000, 1000, 1010, 1000, true, 180},
      {"short of it", {0, 1005, 1100}, {1, 1005, 900}, 1000, 1000, 1004, 1000, false, 0},
      {"a point of id 0 joins nothing before it",
       {0, 1005, 1100},
       {0, 1005, 900},
       1000,
       1000,
       1010,
       1000,
       false,
       0},
      {"not moving", {0, 1005, 1100}, {1, 1005, 900}, 1005, 1000, 1005, 1000, false, 0},
  };
  // The lists are cleared each time, so that walls and ships from an earlier case take no part.
  for (const Case& c : cases) {
    track->l_wallpoints.clear();
    TCar::list.clear();
    Wall({c.previous, c.point});
    TCar& car = world_.AddShip(2, 0, 0);
    car.speed = 5;
    car.kers = 50;
    car.drift = 1;
    Move(car, c.ax, c.ay, c.bx, c.by);
    car.CheckCollisions();
    // A miss leaves the step's end position and the speed untouched.
    if (!c.hit) {
      EXPECT_EQ(car.x, c.bx) << c.what;
      EXPECT_EQ(car.speed, 5) << c.what;
      continue;
    }
    EXPECT_EQ(car.x, c.ax) << c.what;
    EXPECT_EQ(car.y, c.ay) << c.what;
    EXPECT_NEAR(car.xvel, 6 * CosDeg(c.bounce), 1e-4) << c.what;
    EXPECT_NEAR(car.yvel, 6 * SinDeg(c.bounce), 1e-4) << c.what;
    EXPECT_EQ(car.speed, 0) << c.what;
    EXPECT_EQ(car.kers, 0) << c.what;
    EXPECT_EQ(car.drift, 0) << c.what;
    EXPECT_DOUBLE_EQ(car.damage, 1 + 5 * 1.0) << c.what;  // over shield 1
    EXPECT_EQ(car.lastwallcollision, ShipWorld::kNow) << c.what;
  }
}

// Point 4 has id 0, so it starts a new wall instead of joining point 3 at (400,400).
TEST_F(CollisionTest, WallPointsOfIdZeroStartANewWall) {
  // Ids 1, 2, 3, 0, 5, 6: two walls, the third and the fourth point not joined.
  Wall({{1, 0, 0}, {2, 0, 400}, {3, 400, 400}, {0, 800, 400}, {5, 800, 0}, {6, 1200, 0}});
  struct Case {
    double ax, ay, bx, by;
    bool hit;
  };
  // The step crossing y = 400 at x = 600 lies between the two walls and so meets nothing.
  const Case cases[] = {
      {-10, 200, 10, 200, true},    // first segment
      {600, 390, 600, 410, false},  // between the third and the fourth point
      {790, 200, 810, 200, true},   // fourth to fifth
      {1000, -10, 1000, 10, true},  // fifth to sixth
  };
  for (const Case& c : cases) {
    TCar::list.clear();
    TCar& car = world_.AddShip(2, 0, 0);
    Move(car, c.ax, c.ay, c.bx, c.by);
    car.CheckCollisions();
    EXPECT_EQ(car.x == c.ax && car.y == c.ay, c.hit) << c.ax << "," << c.ay;
  }
}

TEST_F(CollisionTest, LeavingTheTrackAreaPutsBackOnlyThatCoordinate) {
  struct Case {
    double bx, by, want_x, want_y;
  };
  // The cases put x = 7680 and y = -32 still inside the area, and x = -40, x = 7680.5 and y =
  // 6144.5 outside it. Only the coordinate that went out is reset to its old value of 100.
  const Case cases[] = {
      {-40, 500, 100, 500}, {7680, 500, 7680, 500},  {7680.5, 500, 100, 500},
      {500, -32, 500, -32}, {500, 6144.5, 500, 100},
  };
  for (const Case& c : cases) {
    TCar::list.clear();
    TCar& car = world_.AddShip(2, 0, 0);
    Move(car, 100, 100, c.bx, c.by);
    car.CheckCollisions();
    EXPECT_EQ(car.x, c.want_x) << c.bx << "," << c.by;
    EXPECT_EQ(car.y, c.want_y) << c.bx << "," << c.by;
  }
}

// A computer ship hitting a wall less than 3000 ms after its last hit switches its next way-point.
// Point 1 lies beyond the wall at x = 1005, so the ship takes point 2, at (700,1300), on its own
// side.
TEST_F(CollisionTest, AComputerShipHittingWallsTwiceTakesUpTheNearestPointItCanSee) {
  // A wall along x = 1005; point 1 lies just behind it, point 2 farther off on this side.
  Wall({{0, 1005, 0}, {1, 1005, 3000}});
  TWayPointList& line = track->l_waypoints[0];
  line = {TWayPoint::Create(1, 1100, 1000), TWayPoint::Create(2, 700, 1300),
          TWayPoint::Create(3, 2000, 2000)};
  struct Case {
    const char* what;
    int32_t controller, pitting, since_last_hit;
    int32_t start, want;  // nextwp ids
  };
  const Case cases[] = {
      {"second hit within 3 s", 0, 0, 2999, 3, 2},
      {"3 s apart", 0, 0, 3000, 3, 3},
      {"the player's ship", 1, 0, 100, 3, 3},
      {"in the pit lane: three points back, at least the first", 0, 1, 100, 3, 1},
  };
  track->l_pitwaypoints = {TWayPoint::Create(1, 0, 0), TWayPoint::Create(2, 10, 0),
                           TWayPoint::Create(3, 20, 0)};
  for (const Case& c : cases) {
    TCar::list.clear();
    TCar& car = world_.AddShip(2, 0, 0);
    car.controller = c.controller;
    car.pitting = c.pitting;
    const TWayPointList& list = c.pitting ? track->l_pitwaypoints : line;
    // Way-point ids here run from 1, so id n sits at index n − 1.
    car.nextwp = list[static_cast<size_t>(c.start - 1)];
    // Places the earlier wall hit that many milliseconds before the clock's reading.
    car.lastwallcollision = ShipWorld::kNow - c.since_last_hit;
    Move(car, 1000, 1000, 1010, 1000);
    car.CheckCollisions();
    ASSERT_TRUE(car.nextwp) << c.what;
    EXPECT_EQ(car.nextwp->id, c.want) << c.what;
  }

  // A ship with no way-point (a track without racing lines) only bounces.
  TCar::list.clear();
  TCar& lost = world_.AddShip(2, 0, 0);
  lost.lastwallcollision = ShipWorld::kNow - 10;
  Move(lost, 1000, 1000, 1010, 1000);
  lost.CheckCollisions();
  EXPECT_FALSE(lost.nextwp);
  // Without a way-point to change, the ship only bounces back along −x with speed 6.
  EXPECT_EQ(lost.xvel, -6);
}

// Once lapscomplete reaches totallaps, the ship passes through the wall and keeps its step end at
// 1010.
TEST_F(CollisionTest, AShipWhoseRaceIsOverPassesThroughWalls) {
  Wall({{0, 1005, 0}, {1, 1005, 3000}});
  TCar& car = world_.AddShip(2, 0, 0);
  car.lapscomplete = track->totallaps;
  Move(car, 1000, 1000, 1010, 1000);
  car.CheckCollisions();
  EXPECT_EQ(car.x, 1010);
}

TEST_F(CollisionTest, TouchingShipsPushAndDamageEachOther) {
  struct Case {
    const char* what;
    double distance;
    float my_shield, other_shield;  // weapon shields
    int32_t my_pitting, other_pitting;
    double other_damage;
    bool over;  // this ship's race is over
    double my_push, other_push, my_damage, other_damage_added;
  };
  // The ships touch at centre distances below 27. A shielded ship pushes but is neither pushed nor
  // damaged, a ship in the pit lane takes no part, and a ship with damage 100 cannot be touched.
  // After the race, pushes remain but no damage is dealt.
  const Case cases[] = {
      {"unshielded", 20, 0, 0, 0, 0, 0, false, -1, 2.5, 1.4, 1.4},
      {"26.9 apart touch", 26.9, 0, 0, 0, 0, 0, false, -1, 2.5, 1.4, 1.4},
      {"27 apart do not", 27, 0, 0, 0, 0, 0, false, 0, 0, 0, 0},
      {"my shield up: I push but am not pushed", 20, 40, 0, 0, 0, 0, false, 0, 2.5, 0, 1.4},
      {"both shields up push each other", 20, 40, 40, 0, 0, 0, false, -1, 2.5, 0, 0},
      {"a pitting ship touches nobody", 20, 0, 0, 1, 0, 0, false, 0, 0, 0, 0},
      {"nor is touched", 20, 0, 0, 0, 1, 0, false, 0, 0, 0, 0},
      {"a destroyed ship is touched by nobody", 20, 0, 0, 0, 0, 100, false, 0, 0, 0, 0},
      {"after the race: pushes, no damage", 20, 0, 0, 0, 0, 0, true, -1, 2.5, 0, 0},
  };
  for (const Case& c : cases) {
    TCar::list.clear();
    TCar& me = world_.AddShip(2, 1000, 1000);
    // The other ship is placed on the +x side, heading 90, so the pushes show up in xvel.
    TCar& other = world_.AddShip(3, 1000 + c.distance, 1000, 90);
    me.speed = 10;
    other.speed = 4;
    me.weaponshieldalpha = c.my_shield;
    other.weaponshieldalpha = c.other_shield;
    me.pitting = c.my_pitting;
    other.pitting = c.other_pitting;
    other.damage = c.other_damage;
    if (c.over) me.lapscomplete = track->totallaps;
    // One call from me handles both ships of the pair: the push and damage to the other ship come
    // from this call too.
    me.CheckCollisions();
    EXPECT_NEAR(me.xvel, c.my_push, 1e-5) << c.what;
    EXPECT_NEAR(other.xvel, c.other_push, 1e-5) << c.what;
    EXPECT_NEAR(me.damage, c.my_damage, 1e-5) << c.what;
    EXPECT_NEAR(other.damage, c.other_damage + c.other_damage_added, 1e-5) << c.what;
  }
}

}  // namespace
