// The ground under a point: the pattern pixel of the tile there, turned like the tile, by its
// exact colour.
#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "support/race_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;

class TerrainTest : public testing::Test {
 protected:
  // A tile whose pattern is all `rest` but for the one pixel (px, py) in `pixel`; its id.
  int32_t MarkedTile(int size, int px, int py, uint32_t pixel, uint32_t rest) {
    TTileSet& set = *track->tileset;
    vqtest::AddSolidTile(set, "Marked.png", rest, size);
    TTile& tile = set.tracktile_array.back();
    WritePixel(tile.imgpat, px, py, 0xFF000000u | pixel);
    return tile.id;
  }
  void Anchor(int32_t cx, int32_t cy, int32_t id, int32_t rotation) {
    track->tile_level[1][cx][cy] = TTileData{id, rotation, -1, -1, 0};
  }
  int32_t At(float x, float y) { return car_.GetTerrain(1, x, y); }

  ShipWorld world_;
  TCar car_;
};

TEST_F(TerrainTest, ReadsThePixelUnderThePointTurnedLikeTheTile) {
  struct Case {
    const char* what;
    int size, rotation;
    float x, y;  // world point; the tile is anchored in cell (3, 4)
    int px, py;  // the pattern pixel it must read
  };
  const Case cases[] = {
      {"covered cell of a 2 x 2 tile", 512, 0, 1068, 1424, 300, 400},
      {"quarter turn", 256, 90, 768 + 10.7f, 1024 + 20.2f, 20, 246},
      {"quarter turn at the corner, clamped", 256, 90, 768, 1024, 0, 255},
      {"half turn", 256, 180, 768, 1024, 255, 255},
      {"three quarters", 256, 270, 768, 1024, 255, 0},
      {"45 degrees counts as a quarter turn", 256, 45, 768 + 10.7f, 1024 + 20.2f, 20, 246},
  };
  for (const Case& c : cases) {
    world_.Pave(ShipWorld::kBlack);
    // Only the marked pixel is tarmac, then only it is off the track: the point reads exactly it.
    for (bool marked_is_tarmac : {true, false}) {
      uint32_t pixel = marked_is_tarmac ? 0x808080 : 0x000000;
      uint32_t rest = marked_is_tarmac ? 0x000000 : 0x808080;
      int32_t id = MarkedTile(c.size, c.px, c.py, pixel, rest);
      Anchor(3, 4, id, c.rotation);
      if (c.size == 512) {
        for (auto [cx, cy] : {std::pair{4, 4}, {3, 5}, {4, 5}})
          track->tile_level[1][cx][cy] = TTileData{-1, 0, 3, 4, 0};
      }
      EXPECT_EQ(At(c.x, c.y), marked_is_tarmac ? 1 : 0) << c.what;
    }
  }
}

TEST_F(TerrainTest, PointsOutsideTheGridReadTheEdgeCellAndPixel) {
  world_.Pave(ShipWorld::kBlack);
  // Column 0 of cell (0, 0) is the only tarmac there; column 255 of cell (29, 0) likewise.
  Anchor(0, 0, MarkedTile(256, 0, 10, 0x808080, 0x000000), 0);
  Anchor(29, 0, MarkedTile(256, 255, 10, 0x808080, 0x000000), 0);
  EXPECT_EQ(At(-100, 10), 1);  // cell 0, u -100 clamped to 0
  EXPECT_EQ(At(7685, 10), 1);  // cell 29, u 261 clamped to 255
  EXPECT_EQ(At(1, 10), 0);
}

TEST_F(TerrainTest, ColoursMustMatchExactlyAndThePitLaneIsTarmacInEliminatorAndSurvival) {
  struct Case {
    uint32_t rgb;
    int32_t race_type, want;
  };
  const Case cases[] = {
      {0x000000, 1, 0}, {0x808080, 1, 1}, {0xFF0000, 1, 1}, {0x00FF00, 1, 2},
      {0x00FF00, 2, 2}, {0x00FF00, 3, 1}, {0x00FF00, 4, 1}, {0x010000, 1, 0},
      {0x80807F, 1, 0}, {0x00FE00, 1, 0}, {0xFFFFFF, 1, 0},
  };
  for (const Case& c : cases) {
    gRaceType = c.race_type;
    int32_t id = MarkedTile(4, 0, 0, c.rgb, c.rgb);
    WritePixel(track->tileset->tracktile_array[id].imgpat, 1, 1, 0x00000000u | c.rgb);  // alpha 0
    Anchor(0, 0, id, 0);
    EXPECT_EQ(At(0, 0), c.want) << std::hex << c.rgb << " in race type " << c.race_type;
    EXPECT_EQ(At(1, 1), c.want) << "alpha is not read";
  }
}

TEST_F(TerrainTest, EmptyCellsMissingPatternsAndUnknownTilesAreOffTheTrack) {
  world_.Pave(ShipWorld::kTarmac);
  track->tile_level[1][0][0] = TTileData{};                         // empty
  track->tile_level[1][1][0] = TTileData{-1, 0, 2, 0, 0};           // covered by an empty anchor
  track->tile_level[1][2][0] = TTileData{-1, 0, -1, -1, 0};         // empty
  track->tile_level[1][3][0] = TTileData{99, 0, -1, -1, 0};         // no such tile
  track->tileset->tracktile_array[ShipWorld::kPit].imgpat.reset();  // no pattern
  track->tile_level[1][4][0] = TTileData{ShipWorld::kPit, 0, -1, -1, 0};
  for (int cx = 0; cx < 5; ++cx) EXPECT_EQ(At(cx * 256 + 100, 100), 0) << "cell " << cx;
  EXPECT_EQ(At(5 * 256 + 100, 100), 1);
}

TEST(TerrainNames, NameEachValue) {
  EXPECT_EQ(TCar::GetTerrainString(0), "Blank");
  EXPECT_EQ(TCar::GetTerrainString(1), "Tarmac");
  EXPECT_EQ(TCar::GetTerrainString(2), "PitLane");
  EXPECT_EQ(TCar::GetTerrainString(3), "");
}

}  // namespace
