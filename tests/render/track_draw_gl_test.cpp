// The track layer on a real display: tiles with their rotation, tint and culling, the background
// grid's glow and plain lines, and faint resting pads, checked by reading pixels back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "platform/text.h"
#include "race/race_globals.h"
#include "support/scene_support.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using vqtest::Near;
using vqtest::Rgb;
using vqtest::SceneWorld;

constexpr const char* kRed = "$FFFF0000";

// A track with no cell filled and no grid: the grid is drawn in black, which adds nothing.
void EmptyTrack() {
  for (auto& level : track->tile_level)
    for (auto& column : level)
      for (TTileData& cell : column) cell = TTileData{};
  track->l_wallpoints.clear();
  track->l_objects.clear();
  track->s_Colour = "$FF000000";
  CCOLWALL = "";
}

// Puts an image for every track tile id up to 17, the pit-lane tile.
void TileImages(const TImage& img) {
  auto& tiles = track->tileset->tracktile_array;
  tiles.resize(18);
  for (TTile& t : tiles) t.img = img;
}

TEST(TrackDrawTest, TilesTurnAboutTheirCentreInTheTrackColourAndThePitLaneKeepsItsOwn) {
  SceneWorld world;
  ASSERT_TRUE(world.open());
  EmptyTrack();
  // 64 x 64 at zoom 0.25: white on its left half, black on its right.
  TileImages(SceneWorld::MakeImage(256, 256,
                                   [](int x, int) { return x < 128 ? 0xFFFFFFFFu : 0xFF000000u; }));
  track->scale = 0.25f;
  track->tilesize = 64;
  OpDetail = 0;
  struct Case {
    int32_t id, rotation, race_type;
    Rgb lit;           // the colour of the white half
    int lit_x, lit_y;  // a point inside the white half, relative to the cell's corner
    int dark_x, dark_y;
  };
  const Case cases[] = {
      {3, 0, 1, {255, 0, 0}, 16, 32, 48, 32},
      {3, 90, 1, {255, 0, 0}, 32, 16, 32, 48},  // clockwise: the left half goes to the top
      {3, 180, 1, {255, 0, 0}, 48, 32, 16, 32},
      {17, 0, 1, {0, 255, 0}, 16, 32, 48, 32},
      {17, 270, 3, {128, 128, 128}, 32, 48, 32, 16},
      {17, 0, 4, {128, 128, 128}, 16, 32, 48, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "tile " << c.id << " at " << c.rotation << " in type " << c.race_type);
    gRaceType = c.race_type;
    track->s_Colour = kRed;
    track->tile_level[1][1][1] = TTileData{c.id, c.rotation, -1, -1, 0};
    // The base level is never drawn.
    track->tile_level[0][3][1] = TTileData{c.id, 0, -1, -1, 0};
    SceneWorld::Clear();
    track->Draw(1);
    // At low detail the grid is a faint red on every 32nd line: look between them.
    EXPECT_TRUE(Near(SceneWorld::Pixel(64 + c.lit_x + 1, 64 + c.lit_y + 1), c.lit));
    EXPECT_TRUE(Near(SceneWorld::Pixel(64 + c.dark_x + 1, 64 + c.dark_y + 1), Rgb{}));
    EXPECT_EQ(SceneWorld::Light(193, 65, 30, 30), 0) << "the base level";
  }
  gRaceType = kRaceNormal;
}

TEST(TrackDrawTest, ATileIsSkippedOnceItsCentreIs512PixelsOffTheScreen) {
  SceneWorld world;
  ASSERT_TRUE(world.open());
  EmptyTrack();
  // Five cells wide: its centre lies 640 pixels right of its left edge, so its right end still
  // reaches into the screen when the centre is 512 pixels off it.
  TileImages(SceneWorld::White(1280, 64));
  track->tile_level[1][0][0] = TTileData{2, 0, -1, -1, 0};
  OpDetail = 1;
  CCOLWALL = "";
  struct Case {
    float ox;
    bool drawn;
  };
  for (const Case& c : {Case{-1152, false}, Case{-1151, true}, Case{-1000, true}}) {
    SceneWorld::Clear();
    track->s_Colour = "$00FFFFFF";  // white tiles, an invisible grid glow
    originx = oldoriginx = c.ox;
    originy = oldoriginy = 100;
    track->Draw(1);
    EXPECT_EQ(SceneWorld::Light(0, 110, 100, 20) > 0, c.drawn) << "origin x " << c.ox;
  }
}

TEST(TrackDrawTest, TheGridGlowsAtHighDetailAndIsAFaintLineAtLowDetail) {
  SceneWorld world;
  ASSERT_TRUE(world.open());
  EmptyTrack();
  track->s_Colour = kRed;
  // The grid slides with the camera modulo 32: origin x -40 puts lines at -8, 24, 56 ...
  originx = oldoriginx = -40;
  originy = oldoriginy = 0;
  OpDetail = 0;
  SceneWorld::Clear();
  track->Draw(1);
  EXPECT_TRUE(Near(SceneWorld::Pixel(24, 16), Rgb{128, 0, 0}));
  EXPECT_TRUE(Near(SceneWorld::Pixel(56, 16), Rgb{128, 0, 0}));
  EXPECT_TRUE(Near(SceneWorld::Pixel(25, 16), Rgb{}));
  EXPECT_TRUE(Near(SceneWorld::Pixel(40, 16), Rgb{}));
  EXPECT_TRUE(Near(SceneWorld::Pixel(40, 32), Rgb{128, 0, 0}));

  OpDetail = 1;
  SceneWorld::Clear();
  track->Draw(1);
  const Rgb centre = SceneWorld::Pixel(24, 16), side = SceneWorld::Pixel(30, 16);
  EXPECT_GT(centre.r, 32);
  EXPECT_EQ(centre.g, 0);
  EXPECT_GT(side.r, 0);
  EXPECT_LT(side.r, centre.r);
  // 13 pixels to each side of the line: nothing between two bands.
  EXPECT_LT(SceneWorld::Pixel(40, 16).r, 4);
  // With origin x 40 the lines stand at 8, 40, 72 ...
  originx = oldoriginx = 40;
  SceneWorld::Clear();
  track->Draw(1);
  EXPECT_TRUE(Near(SceneWorld::Pixel(40, 16), centre, 2)) << SceneWorld::Pixel(40, 16) << centre;
  EXPECT_LT(SceneWorld::Pixel(24, 16).r, 4);
}

// Two camera origins that put the grid's lines at the same places give the same screen.
TEST(TrackDrawTest, TheGlowGridLooksTheSameDrawnEitherWay) {
  SceneWorld world;
  ASSERT_TRUE(world.open());
  EmptyTrack();
  OpDetail = 1;
  for (const char* colour : {"$FFFF8040", "$80FFFFFF", "$FF2060FF"}) {
    track->s_Colour = colour;
    TPixmap shots[2];
    // Origins -24 and 8 put the lines at the same places on the screen.
    for (int n = 0; n < 2; ++n) {
      originx = oldoriginx = originy = oldoriginy = n == 0 ? -24.0f : 8.0f;
      SceneWorld::Clear();
      track->Draw(1);
      shots[n] = GrabPixmap(0, 0, 320, 240);
    }
    int worst = 0;
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x) {
        const uint32_t a = ReadPixel(shots[0], x, y), b = ReadPixel(shots[1], x, y);
        for (int shift = 0; shift < 24; shift += 8)
          worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 255) -
                                           static_cast<int>((b >> shift) & 255)));
      }
    EXPECT_LE(worst, 2) << colour;
  }
}

// The grid drawn as its single glow lines, vertical ones at gx + 32k and horizontal ones at
// gy + 32k from k = 0 on, with the track's glow dot, band width and colour.
void DrawGridAsSingleLines(uint32_t colour, int gx, int gy) {
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  const float w = static_cast<float>(screenW), h = static_cast<float>(screenH);
  BeginTexturedLines();
  for (int k = 0; 32 * k <= screenW + 32; ++k) {
    const float x = static_cast<float>(gx + 32 * k);
    DrawTexturedLine(img_GlowDot, 0, x, 0, colour, x, h, colour, 13, 1, 0);
  }
  for (int k = 0; 32 * k <= screenH + 32; ++k) {
    const float y = static_cast<float>(gy + 32 * k);
    DrawTexturedLine(img_GlowDot, 0, 0, y, colour, w, y, colour, 13, 1, 0);
  }
  EndTexturedLines();
}

// The largest difference of any channel between two screens of the same size.
int WorstDifference(const TPixmap& a, const TPixmap& b) {
  int worst = 0;
  for (int y = 0; y < PixmapHeight(a); ++y)
    for (int x = 0; x < PixmapWidth(a); ++x) {
      const uint32_t p = ReadPixel(a, x, y), q = ReadPixel(b, x, y);
      for (int shift = 0; shift < 24; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 255) -
                                         static_cast<int>((q >> shift) & 255)));
    }
  return worst;
}

// The grid's first column and row of lines stand anywhere in the 32 pixels from the screen's
// edge: left of the first column only the rows glow, above the first row only the columns, and
// the corner where neither reaches stays dark, as with the single lines.
TEST(TrackDrawTest, TheGlowGridMatchesItsSingleLinesWhereverTheFirstLinesStand) {
  SceneWorld world;
  ASSERT_TRUE(world.open());
  EmptyTrack();
  OpDetail = 1;
  const struct {
    float ox, oy;
  } origins[] = {{-40, -40}, {0, 0}, {8, 8}, {17, -3}, {20, 20}, {-7, 25}, {31, 31}, {63, -70}};
  for (const char* colour : {"$FFFF8040", "$80FFFFFF"}) {
    track->s_Colour = colour;
    for (const auto& o : origins) {
      originx = oldoriginx = o.ox;
      originy = oldoriginy = o.oy;
      SceneWorld::Clear();
      track->Draw(1);
      const TPixmap tiled = GrabPixmap(0, 0, screenW, screenH);
      SceneWorld::Clear();
      const int gx = static_cast<int>(std::fmod(o.ox, 32.0f));
      const int gy = static_cast<int>(std::fmod(o.oy, 32.0f));
      DrawGridAsSingleLines(static_cast<uint32_t>(StringToInt(colour)), gx, gy);
      const TPixmap lines = GrabPixmap(0, 0, screenW, screenH);
      EXPECT_LE(WorstDifference(tiled, lines), 2) << colour << " origin " << o.ox << ", " << o.oy;
    }
  }
}

TEST(TrackDrawTest, TheCameraIsTakenBetweenItsLastTwoPositions) {
  SceneWorld world;
  ASSERT_TRUE(world.open());
  EmptyTrack();
  TileImages(SceneWorld::White(64, 64));
  track->tile_level[1][0][0] = TTileData{2, 0, -1, -1, 0};
  track->s_Colour = "$FFFFFFFF";
  oldoriginx = 0;
  originx = 100;
  oldoriginy = originy = 0;
  OpDetail = 1;
  for (auto [tween, left] : {std::pair{0.0f, 0}, std::pair{0.5f, 50}, std::pair{1.0f, 100}}) {
    track->s_Colour = "$00FFFFFF";
    SceneWorld::Clear();
    track->Draw(tween);
    EXPECT_GT(SceneWorld::Light(left + 2, 10, 4, 4), 0) << tween;
    EXPECT_EQ(SceneWorld::Light(left + 66, 10, 4, 4), 0) << tween;
  }
}

TEST(TrackDrawTest, ARestingPadIsDrawnFaintUntilItsTimeComes) {
  SceneWorld world;
  ASSERT_TRUE(world.open());
  EmptyTrack();
  auto& objects = track->tileset->objecttile_array;
  objects.resize(2);
  for (TTile& t : objects) t.img = SceneWorld::White(16, 16);
  OpDetail = 1;
  struct Case {
    int32_t life;
    int level;
  };
  for (const Case& c :
       {Case{vqtest::ShipWorld::kNow + 1, 128}, Case{vqtest::ShipWorld::kNow, 255}}) {
    track->l_objects = {TTileData{1, 0, 100, 100, c.life}};
    SceneWorld::Clear();
    track->Draw(1);
    EXPECT_TRUE(Near(SceneWorld::Pixel(100, 100), Rgb{c.level, c.level, c.level})) << c.life;
  }
}

// Plain walls show where the segments join, one line per segment.
TEST(TrackDrawTest, AWallPointOfId0Or1StartsANewWall) {
  SceneWorld world(320, 240, true);
  ASSERT_TRUE(world.open());
  EmptyTrack();
  track->tileset->tracktile_array.clear();
  OpDetail = 0;
  const int32_t ids[] = {1, 2, 3, 0, 5, 6};
  for (int32_t i = 0; i < 6; ++i)
    track->l_wallpoints.push_back(TWayPoint::Create(ids[i], 10 * i, 0));
  track->scale = 0.6f;
  originx = oldoriginx = 5;
  originy = oldoriginy = 7;
  SceneWorld::Clear();
  track->Draw(1);
  std::vector<std::pair<float, float>> walls;
  for (const TDrawRecord& r : DrawRecords())
    if (r.op == DrawOp::kLine && r.state.red == 255 && r.state.green == 255 && r.state.alpha == 1)
      walls.emplace_back(r.x, r.x2);
  const std::vector<std::pair<float, float>> expected = {{5, 11}, {11, 17}, {23, 29}, {29, 35}};
  ASSERT_EQ(walls.size(), expected.size());
  for (size_t i = 0; i < walls.size(); ++i) {
    EXPECT_FLOAT_EQ(walls[i].first, expected[i].first) << i;
    EXPECT_FLOAT_EQ(walls[i].second, expected[i].second) << i;
  }
}

}  // namespace
