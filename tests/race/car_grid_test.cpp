// The starting grid: the last race's finish order, racing lines and the slots of the grid tiles.
#include <gtest/gtest.h>

#include "race/car.h"
#include "support/race_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;

class GridTest : public testing::Test {
 protected:
  void SetUp() override {
    TTileSet& set = *track->tileset;
    for (const char* name : {"Track_10.png", "Track_11.png", "Track_12.png"}) {
      // The size is read before the tile is added, so it is the new tile's index.
      grid_.push_back(static_cast<int32_t>(set.tracktile_array.size()));
      vqtest::AddSolidTile(set, name, 0x808080, 1);
    }
    track->l_waypoints[4] = {TWayPoint::Create(1, 0, 0), TWayPoint::Create(2, 500, 0)};
    for (int32_t id = 1; id <= 12; ++id) world_.AddShip(id, -1, -1).position = 0;
  }
  void Put(int32_t level, int32_t cx, int32_t cy, int32_t grid_tile, int32_t rotation) {
    // The stored value is the tile-set index recorded in SetUp, not the 0 to 2 grid number.
    track->tile_level[level][cx][cy] = TTileData{grid_[grid_tile], rotation, -1, -1, 0};
  }
  static const TCar& At(int32_t position) { return *TCar::GetCarByPosition(position); }

  ShipWorld world_;
  std::vector<int32_t> grid_;
};

TEST_F(GridTest, SlotsFollowTheTurnOfTheGridTile) {
  struct Case {
    int32_t cx, cy, rotation;
    double x, y;  // of position 1
  };
  // Cells are 256 units, so cell (3, 5) starts at (768, 1280). Position 1 sits at offset (208, 81)
  // unturned, (175, 208) at 90, (48, 175) at 180 and (81, 48) at 270, and the ship's direction
  // equals the rotation.
  const Case cases[] = {{3, 5, 90, 768 + 175, 1280 + 208},
                        {3, 5, 180, 768 + 48, 1280 + 175},
                        {3, 5, 270, 768 + 81, 1280 + 48},
                        {0, 0, 0, 208, 81}};
  for (const Case& c : cases) {
    track->EraseTrack();
    track->l_waypoints[4] = {TWayPoint::Create(1, 0, 0), TWayPoint::Create(2, 500, 0)};
    Put(1, c.cx, c.cy, 0, c.rotation);
    TCar::ResetStartingPositions();
    EXPECT_EQ(At(1).x, c.x) << c.rotation;
    EXPECT_EQ(At(1).y, c.y) << c.rotation;
    EXPECT_EQ(At(1).direction, c.rotation);
    EXPECT_FALSE(At(1).nextwp);
    EXPECT_EQ(At(1).myracingline, 4);
  }
  // Unturned in cell (0, 0), the last case: positions 2 to 4.
  EXPECT_EQ(At(2).x, 144);
  EXPECT_EQ(At(2).y, 177);
  EXPECT_EQ(At(3).x, 80);
  EXPECT_EQ(At(4).y, 177);
}

TEST_F(GridTest, EachGridTileHoldsFourPositionsAndTheLastCopyFoundWins) {
  Put(1, 10, 4, 0, 0);
  Put(1, 9, 4, 1, 0);
  Put(1, 8, 4, 2, 0);
  // Grid tile 0 here holds positions 1 to 4 at x 12 x 256 + 208. Tile 1 in column 9 holds 5 to 8,
  // and tile 2 in column 8 holds 9 to 12.
  Put(1, 12, 7, 0, 0);   // a later column: this copy holds positions 1 to 4
  Put(0, 20, 20, 2, 0);  // the base level is not used
  TCar::ResetStartingPositions();
  EXPECT_EQ(At(1).x, 12 * 256 + 208);
  EXPECT_EQ(At(5).x, 9 * 256 + 208);
  // Position 12, the last slot, sits at offset (16, 177) in its cell.
  EXPECT_EQ(At(12).x, 8 * 256 + 16);
  EXPECT_EQ(At(12).y, 4 * 256 + 177);
}

TEST_F(GridTest, FinishersOfTheLastRaceStartInFrontInTheirFinishOrder) {
  Put(1, 10, 4, 0, 0);
  // Ships 2, 5 and 9 finished, in 61200, 58000 and 59500. Sorted by time they start 5, 9, 2, and a
  // time of 0 counts as not finished.
  const int32_t finish[] = {0, 61200, 0, 0, 58000, 0, 0, 0, 59500, 0, 0, 0};
  for (size_t i = 0; i < 12; ++i) TCar::list[i]->racefinishtime = finish[i];
  TCar::ResetStartingPositions();
  EXPECT_EQ(At(1).id, 5);
  EXPECT_EQ(At(2).id, 9);
  EXPECT_EQ(At(3).id, 2);
  // Placing the grid clears every finish time.
  for (const auto& car : TCar::list) EXPECT_EQ(car->racefinishtime, 0);
}

TEST_F(GridTest, WithoutAUsableRacingLineNoShipIsPlaced) {
  // A racing line of one point is not usable, so no ship gets a position or a new x.
  track->l_waypoints[4].pop_back();  // one point left
  Put(1, 10, 4, 0, 0);
  TCar::ResetStartingPositions();
  for (const auto& car : TCar::list) {
    EXPECT_EQ(car->position, 0);
    EXPECT_EQ(car->x, -1);
  }
}

}  // namespace
