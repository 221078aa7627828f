// The rankings: race order, finish order and points order, and the list sort they go through.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "race/car.h"
#include "support/race_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;

class OrderTest : public testing::Test {
 public:
  void SetUp() override {
    for (int32_t id = 1; id <= 4; ++id) track->l_waylines.push_back(TWayLine::Create(id, 0, 0));
    // Racing line 0 runs along the x axis, point k at (100 k, 0), ids 1 to 40.
    for (int32_t id = 1; id <= 40; ++id)
      track->l_waypoints[0].push_back(TWayPoint::Create(id, 100 * id, 0));
  }
  TCar& Ship(int32_t id, int32_t laps, int32_t line, double x = 0, double y = 0) {
    TCar& car = world_.AddShip(id, x, y);
    car.lapscomplete = laps;
    car.lastwayline = line;
    return car;
  }
  // The ids of the list after a sort by the key.
  static std::string Sorted(int32_t key) {
    TCar::sortby = key;
    TCar::SortList();
    std::string ids;
    for (const auto& car : TCar::list) ids += std::to_string(car->id) + " ";
    return ids;
  }
  ShipWorld world_;
};

TEST_F(OrderTest, TheRaceOrderComesFromTheMergeSortItself) {
  // The comparison looks at some things of the other ship only, so the order depends on how the
  // sort pairs its runs: ship 3, not started, ends up before ship 6, which has started, because
  // the last merge meets ship 6 only behind destroyed ship 5, and a destroyed other ship always
  // goes second.
  Ship(1, 1, 2).damage = 100;
  Ship(2, 2, 1);
  Ship(3, -1, 0);
  Ship(4, 1, 3);
  Ship(5, 1, 1).damage = 100;
  Ship(6, 0, 1);
  EXPECT_EQ(Sorted(2), "2 4 1 3 5 6 ");
}

TEST_F(OrderTest, RaceOrderOfTwoShips) {
  struct Case {
    const char* what;
    std::function<void(OrderTest&)> make;  // adds ship 1, then ship 2
    const char* want;
  };
  const Case cases[] = {
      {"before any start the list keeps its order",
       [](OrderTest& t) {
         t.Ship(1, -1, 0);
         t.Ship(2, -1, 0);
       },
       "1 2 "},
      {"more laps first, whatever the lines",
       [](OrderTest& t) {
         t.Ship(1, 2, 4);
         t.Ship(2, 3, 1);
       },
       "2 1 "},
      {"the later line first",
       [](OrderTest& t) {
         t.Ship(1, 1, 3);
         t.Ship(2, 1, 4);
       },
       "2 1 "},
      {"the later way-point first",
       [](OrderTest& t) {
         t.Ship(1, 1, 2, 1100, 20);
         t.Ship(2, 1, 2, 1200, 20);
       },
       "2 1 "},
      {"at the same way-point, the nearer to the next",
       [](OrderTest& t) {
         t.Ship(1, 1, 2, 705, 0);
         t.Ship(2, 1, 2, 720, 0);
       },
       "2 1 "},
      {"at equal distances the later ship goes first",
       [](OrderTest& t) {
         t.Ship(1, 1, 2, 720, 10);
         t.Ship(2, 1, 2, 720, -10);
       },
       "2 1 "},
      {"near way-point 1 after line 2, the lap's last stretch",
       [](OrderTest& t) {
         t.Ship(1, 1, 2, 3000, 0);
         t.Ship(2, 1, 2, 100, 0);
       },
       "2 1 "},
      {"near way-point 1 at the start of the lap",
       [](OrderTest& t) {
         t.Ship(1, 1, 1, 3000, 0);
         t.Ship(2, 1, 1, 100, 0);
       },
       "1 2 "},
      {"a destroyed ship ahead stays ahead while listed first",
       [](OrderTest& t) {
         t.Ship(1, 2, 1).damage = 100;
         t.Ship(2, 1, 1);
       },
       "1 2 "},
      {"a destroyed ship behind a live one stays behind",
       [](OrderTest& t) {
         t.Ship(1, 1, 1);
         t.Ship(2, 2, 1).damage = 100;
       },
       "1 2 "},
  };
  for (const Case& c : cases) {
    TCar::list.clear();
    c.make(*this);
    EXPECT_EQ(Sorted(2), c.want) << c.what;
  }
}

TEST_F(OrderTest, PastTheLastWayPointTheTargetIsTheFirst) {
  TWayPointList& line = track->l_waypoints[1];
  line = {TWayPoint::Create(1, 500, 500), TWayPoint::Create(2, 0, 0),
          TWayPoint::Create(3, 1000, 0)};
  TCar& a = Ship(1, 1, 2, 990, 60);  // nearer to point 1, farther from point 3
  TCar& b = Ship(2, 1, 2, 1010, -50);
  a.myracingline = b.myracingline = 1;
  EXPECT_EQ(Sorted(2), "1 2 ");
}

TEST_F(OrderTest, WithoutCheckPointLinesTheOrderStays) {
  track->l_waylines.clear();
  Ship(1, 1, 1, 100, 0);
  Ship(2, 1, 1, 3000, 0);
  EXPECT_EQ(Sorted(2), "1 2 ");
}

TEST_F(OrderTest, FinishOrderPutsFinishersByTimeThenTheOthersByPosition) {
  struct Ship {
    int32_t id, finish, position, randno;
  };
  const Ship ships[] = {{1, 0, 5, 10},  {2, 61000, 9, 1}, {3, 0, 3, 10}, {4, 59000, 12, 1},
                        {5, 0, 7, 500}, {6, 0, 7, 600},   {7, 0, 8, 50}, {8, 0, 8, 50}};
  for (const Ship& s : ships) {
    TCar& car = world_.AddShip(s.id, 0, 0);
    car.racefinishtime = s.finish;
    car.position = s.position;
    car.randno = s.randno;
  }
  EXPECT_EQ(Sorted(1), "4 2 3 1 6 5 7 8 ");
}

TEST_F(OrderTest, PointsOrderKeepsTiesInPlace) {
  const int32_t points[] = {18, 20, 18, 5, 20};
  for (int32_t i = 0; i < 5; ++i) world_.AddShip(i + 1, 0, 0).pts = points[i];
  EXPECT_EQ(Sorted(3), "2 5 1 3 4 ");
}

TEST_F(OrderTest, PositionsAreRenumberedInRaceOrder) {
  Ship(1, 0, 1).position = 7;
  Ship(2, 1, 1).position = 7;
  Ship(3, 2, 1).position = 0;
  TCar::UpdatePositionsAll();
  EXPECT_EQ(TCar::sortby, 2);
  EXPECT_EQ(Sorted(2), "3 2 1 ");
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(TCar::list[i]->position, i + 1);
}

}  // namespace
