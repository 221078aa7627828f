// The mini-map on a real display: the track level's small pictures 16 pixels to a cell from the
// map's offsets, each turned by its cell's rotation, the ships' markers over them (not in the
// editor), the track screen's preview with its texts clear of the map and the option that hides
// both.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "support/scene_support.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using vqtest::Near;
using vqtest::Rgb;
using vqtest::SceneWorld;

class MiniMapTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world_.open());
    for (auto& column : track->tile_level[1])
      for (TTileData& cell : column) cell = TTileData{};
    auto& tiles = track->tileset->tracktile_array;
    for (TTile& t : tiles)
      t.imgmini = SceneWorld::MakeImage(16, 16, [](int, int) { return 0xFFFFFFFFu; });
    // One cell at column 2, row 1.
    track->tile_level[1][2][1] = TTileData{0, 0, -1, -1, 0};
    track->mapoffsetx = 10;
    track->mapoffsety = 20;
    track->actualtrackw = 160;
    track->actualtrackh = 96;
    TCar& car = world_.AddShip(1, 0, 0);
    car.img = SceneWorld::White(20, 20);
    OpMap = 1;
  }
  void TearDown() override {
    OpMap = 1;
    track->editing = false;
  }

  SceneWorld world_{800, 600};
};

TEST_F(MiniMapTest, TheRaceMapIsFaintAtTheTopLeftWithTheShips) {
  // The race scene reaches the map with additive blending.
  SetBlend(kLightBlend);
  track->DrawMiniMap(false);
  // The cell covers (10 + 32, 20 + 16) to 16 pixels further, at alpha 0.2.
  EXPECT_TRUE(Near(SceneWorld::Pixel(43, 37), Rgb{51, 51, 51}));
  EXPECT_TRUE(Near(SceneWorld::Pixel(57, 51), Rgb{51, 51, 51}));
  EXPECT_TRUE(Near(SceneWorld::Pixel(41, 37), Rgb{}));
  EXPECT_TRUE(Near(SceneWorld::Pixel(43, 53), Rgb{}));
  // The ship at world (0, 0) is marked at the offsets.
  EXPECT_TRUE(Near(SceneWorld::Pixel(10, 20), Rgb{255, 255, 255}));
}

TEST_F(MiniMapTest, TheEditorsMapShowsTheTrackWithoutShipsAndLeavesNoTurn) {
  // The ship stands where the last race left it: its marker would be at the cell's middle.
  TCar::list.front()->x = 40 * 16;
  TCar::list.front()->y = 24 * 16;
  track->tile_level[1][2][1].rotation = 90;
  track->editing = true;
  SetBlend(kLightBlend);
  track->DrawMiniMap(false);
  EXPECT_TRUE(Near(SceneWorld::Pixel(50, 44), Rgb{51, 51, 51}));
  EXPECT_TRUE(Near(SceneWorld::Pixel(43, 37), Rgb{51, 51, 51}));
  // What is drawn next (the on-screen messages) is neither turned nor faint.
  EXPECT_EQ(GetRotation(), 0.0f);
  EXPECT_EQ(GetAlpha(), 1.0f);
}

TEST_F(MiniMapTest, EachCellsPictureIsTurnedByItsRotation) {
  // A picture whose top half is lit, turned clockwise: the lit quarters of the cell at (42, 36)
  // (top-left, top-right, bottom-right, bottom-left).
  track->tileset->tracktile_array[0].imgmini =
      SceneWorld::MakeImage(16, 16, [](int, int y) { return y < 8 ? 0xFFFFFFFFu : 0xFF000000u; });
  struct Case {
    int32_t rotation;
    bool lit[4];
  };
  const Case cases[] = {
      {0, {true, true, false, false}},
      {90, {false, true, true, false}},
      {180, {false, false, true, true}},
      {270, {true, false, false, true}},
  };
  const int quarters[4][2] = {{46, 40}, {54, 40}, {54, 48}, {46, 48}};
  SetBlend(kLightBlend);
  for (const Case& c : cases) {
    SceneWorld::Clear();
    track->tile_level[1][2][1].rotation = c.rotation;
    track->DrawMiniMap(0);
    for (int q = 0; q < 4; ++q)
      EXPECT_TRUE(Near(SceneWorld::Pixel(quarters[q][0], quarters[q][1]),
                       c.lit[q] ? Rgb{51, 51, 51} : Rgb{}))
          << c.rotation << " degrees, quarter " << q;
  }
}

TEST_F(MiniMapTest, ThePreviewIsCentredInTheLayoutWithoutShipsAndNeedsCheckPointLines) {
  track->l_waylines.clear();
  track->name = "Vedo";
  track->DrawMiniMap(true);
  // No check-point lines: the texts but no map.
  EXPECT_EQ(SceneWorld::Light(10 + 535 - 80, 20 + 250 - 48, 160, 96), 0);
  EXPECT_GT(SceneWorld::Light(455, 90, 200, 40), 0) << "the track's name";

  track->l_waylines.push_back(TWayLine::Create(1, 0, 0));
  SceneWorld::Clear();
  // The track screen draws with alpha blending.
  SetBlend(kAlphaBlend);
  track->DrawMiniMap(true);
  // The origin moves by 535 - 160 / 2 and 250 - 96 / 2; alpha 0.75.
  const int x = 10 + 455 + 32, y = 20 + 202 + 16;
  EXPECT_TRUE(Near(SceneWorld::Pixel(x + 8, y + 8), Rgb{191, 191, 191}));
  EXPECT_EQ(SceneWorld::Light(0, 0, 60, 60), 0) << "no ship markers";
}

TEST(MiniMapPreviewTest, TheTextsStayOffTheMapAndInsideTheLayout) {
  struct Case {
    int first_row, last_row;  // the map's rows of the grid
    const char* name;
    bool usual_places;  // the name at 110, "Lap Record" at 420 of the layout
  };
  const Case cases[] = {
      {8, 15, "Vedo", true},
      {0, 23, "Vedo", false},                       // a map over the whole grid's height
      {1, 22, "Vorezaz", false},                    // as tall as the built-in Vorezaz
      {8, 15, "Neon_Harbour_Night_Circuit", true},  // wider than the texts' column
  };
  for (const char* language : {"en", "de"})
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
      SceneWorld world(w, h);
      ASSERT_TRUE(world.open());
      vqtest::GameTexts texts(language);
      SetImageFont(fnt_Medium);
      gOffSetX = (w - 800) / 2;
      gOffSetY = (h - 600) / 2;
      OpMap = 1;
      // Green lines across each cell, with room between them for a text beneath to show.
      for (TTile& t : track->tileset->tracktile_array)
        t.imgmini = SceneWorld::MakeImage(
            16, 16, [](int, int y) { return y % 4 == 0 ? 0xFF00FF00u : 0x00000000u; });
      track->l_waylines = {TWayLine::Create(1, 0, 0)};
      track->laprecord = 41234;
      track->lapholder = "Kestrel_Nova";
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << language << " " << w << "x" << h << " rows "
                                        << c.first_row << " to " << c.last_row << " " << c.name);
        for (auto& column : track->tile_level[1])
          for (TTileData& cell : column) cell = TTileData{};
        for (int x = 4; x < 26; ++x)
          for (int y = c.first_row; y <= c.last_row; ++y) track->tile_level[1][x][y].id = 0;
        track->MeasureTrack();
        track->name = c.name;
        SceneWorld::Clear();
        // The track screen draws the texts in red here, the map in green.
        ResetDrawing(255, 0, 0, 1, kAlphaBlend);
        track->DrawMiniMap(true);
        const vqtest::PixelBox map =
            SceneWorld::Lit(0, 0, w, h, [](vqtest::Rgb p) { return p.g > 60; });
        ASSERT_FALSE(map.empty());
        auto text = [](vqtest::Rgb p) { return p.r > 60 && p.g < 30; };
        const vqtest::PixelBox above = SceneWorld::Lit(0, 0, w, map.top, text);
        const vqtest::PixelBox beside =
            SceneWorld::Lit(0, map.top, w, map.bottom - map.top + 1, text);
        const vqtest::PixelBox below =
            SceneWorld::Lit(0, map.bottom + 1, w, h - map.bottom - 1, text);
        EXPECT_TRUE(beside.empty()) << "a text on the map at " << beside;
        EXPECT_FALSE(above.empty()) << "no text above the map";
        EXPECT_FALSE(below.empty()) << "no text below the map";
        // Inside the layout, and no further left of the texts' column at 555 than its right edge
        // lies to the right.
        for (const vqtest::PixelBox& b : {above, below}) {
          if (b.empty()) continue;
          EXPECT_GE(b.left, gOffSetX + 310) << b;
          EXPECT_LE(b.right, gOffSetX + 800 - 4) << b;
          EXPECT_GE(b.top, gOffSetY + 3) << b;
          EXPECT_LE(b.bottom, gOffSetY + 600 - 4) << b;
        }
        if (c.usual_places) {
          EXPECT_GE(above.top, gOffSetY + 110) << above;
          EXPECT_LT(above.top, gOffSetY + 130) << above;
          EXPECT_GE(below.top, gOffSetY + 420) << below;
          EXPECT_LT(below.top, gOffSetY + 430) << below;
        }
      }
    }
  gOffSetX = gOffSetY = 0;
}

TEST_F(MiniMapTest, TheMapOptionOffDrawsNothing) {
  OpMap = 0;
  track->l_waylines.push_back(TWayLine::Create(1, 0, 0));
  track->DrawMiniMap(false);
  track->DrawMiniMap(true);
  EXPECT_EQ(SceneWorld::Light(0, 0, 800, 600), 0);
}

}  // namespace
