// The editor's overlays as draw calls: the check-point lines with the passed ones hidden in a
// race and their markers at their pixel size at any zoom, a placement preview whose chosen
// picture does not exist, and the palette with its key help.
#include "render/editor_overlays.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "platform/input.h"
#include "race/car.h"
#include "support/scene_support.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using vqtest::SceneWorld;

// A vertical check-point line from (x, 100) to (x, 200), which the test expects on screen at 20 +
// 0.6 × 100 to 20 + 0.6 × 200.
std::shared_ptr<TWayLine> Line(int32_t id, int32_t x) {
  auto line = TWayLine::Create(id, x, 100);
  line->x2 = x;
  line->y2 = 200;
  return line;
}

TEST(EditorOverlaysTest, PassedCheckPointLinesAreBlackAndMarkersKeepTheirSize) {
  SceneWorld world(320, 240, true);
  ASSERT_TRUE(world.open());
  TCar& car = world.AddShip(1, 0, 0);
  car.controller = 1;
  car.lastwayline = 2;
  track->l_waylines = {Line(1, 100), Line(2, 200), Line(3, 300)};
  track->scale = 0.6f;
  track->editlevel = TTrack::kEditCheckPoints;
  struct Seen {
    int32_t lines = 0, black = 0;
  } seen;
  for (int32_t mode : {2, 1}) {
    track->mode = mode;
    SceneWorld::Clear();
    DrawCheckPointOverlay(*track, 10, 20);
    seen = {};
    for (const TDrawRecord& r : DrawRecords()) {
      if (r.op == DrawOp::kRect) {
        // Markers keep a width of 4 at scale 1 even though the track is zoomed to 0.6.
        EXPECT_EQ(r.width, 4);
        EXPECT_EQ(r.state.scale_x, 1);
      }
      if (r.op != DrawOp::kLine) continue;
      ++seen.lines;
      if (r.state.red == 0 && r.state.green == 0 && r.state.blue == 0) ++seen.black;
      // Placed at the zoom: line n at 10 + 0.6 * 100n.
      EXPECT_FLOAT_EQ(r.y, 20 + 0.6f * 100);
      EXPECT_FLOAT_EQ(r.y2, 20 + 0.6f * 200);
    }
    EXPECT_EQ(seen.lines, 3) << "mode " << mode;
    // Only a race hides the lines the player's ship has passed.
    EXPECT_EQ(seen.black, mode == TTrack::kRacing ? 2 : 0) << "mode " << mode;
  }
}

TEST(EditorOverlaysTest, APreviewOfAPictureThatIsNotThereDrawsNothing) {
  SceneWorld world(320, 240, true);
  ASSERT_TRUE(world.open());
  track->mode = TTrack::kEditing;
  track->editlevel = TTrack::kEditObjects;  // objects
  // With no object pictures loaded, neither tile 0 nor tile 5 exists, so no image may be drawn for
  // either.
  track->tileset->objecttile_array.clear();
  // selectedtile is static and shared with other tests, so it is saved here and put back after the
  // loop.
  const int32_t chosen = TTileSet::selectedtile;
  for (int32_t tile : {0, 5}) {
    TTileSet::selectedtile = tile;
    SceneWorld::Clear();
    DrawEditingOverlays(*track, 0, 0);
    for (const TDrawRecord& r : DrawRecords()) EXPECT_NE(r.op, DrawOp::kImage) << tile;
  }
  TTileSet::selectedtile = chosen;
}

// 21 track tiles, each with a picture whose handle sits at its centre, in the loader's slots.
std::vector<TTile>& PaletteOf21() {
  // On a 600-pixel screen, 600 / 64 − 1 = 8 tiles per page, so 21 tiles fill pages of 8, 8 and 5.
  TTileSet::tilesperpage = screenH / 64 - 1;
  std::vector<TTile>& tiles = track->tileset->tracktile_array;
  tiles.clear();
  for (int32_t i = 0; i < 21; ++i) {
    TTile tile;
    tile.id = i;
    tile.img = SceneWorld::White(256, 256);
    // On an 800-pixel screen the column's x is 800 − 64 = 736, and each page restarts at y 64.
    tile.setPosX = screenW - 64;
    tile.setPosY = 64 + (i % TTileSet::tilesperpage) * 64;
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

TEST(EditorOverlaysTest, ThePaletteShowsItsPageWithTheChoiceAndThePointerFramed) {
  SceneWorld world(800, 600, true);
  ASSERT_TRUE(world.open());
  std::vector<TTile>& tiles = PaletteOf21();
  struct Case {
    int level, page, selected, mouse_x, mouse_y;
    std::vector<int> shown;  // the ids drawn
    float red_y, yellow_y;   // the framed squares' tops, -1 for none
    const char* label;
  };
  // On page 0, selected tile 3 is framed red at 64 + 3 × 64 = 256, and the pointer at y 100 frames
  // square 0 yellow at 64. On page 1, 11 % 8 = 3 and y 300 falls in the same square, so yellow
  // covers red at 256. Page 2 holds 16 to 20, so 11 is not there and y 550 points at an empty
  // eighth square.
  const Case cases[] = {
      {2, 0, 3, 780, 100, {0, 1, 2, 3, 4, 5, 6, 7}, 256, 64, "Page 1"},
      {2, 1, 11, 780, 300, {8, 9, 10, 11, 12, 13, 14, 15}, 256, 256, "Page 2"},
      {2, 2, 11, 780, 550, {16, 17, 18, 19, 20}, -1, -1, "Page 3"},
      {1, 0, 3, 737, 100, {}, -1, -1, "Page 1"},  // the base level offers nothing
      {2, 0, 3, 736, 100, {}, -1, -1, nullptr},   // the column shows from x = 737 on
      {4, 0, 3, 780, 100, {}, -1, -1, nullptr},
  };
  for (const Case& c : cases) {
    track->tileset->page = c.page;
    TTileSet::selectedtile = c.selected;
    InjectMouseMove(c.mouse_x, c.mouse_y);
    SceneWorld::Clear();
    track->tileset->DrawTileSetPanel(c.level);
    std::vector<int> shown;
    std::vector<float> red, yellow;
    std::vector<std::string> labels;
    bool band = false;
    for (const TDrawRecord& r : DrawRecords()) {
      if (r.op == DrawOp::kImageRect) {
        for (const TTile& t : tiles)
          if (t.img.get() == r.image) shown.push_back(t.id);
        EXPECT_EQ(r.width, 64);
        EXPECT_EQ(r.x, 736);
        EXPECT_EQ(r.state.blend, kLightBlend);
        // Each shown tile sits in its square by its id modulo the 8 per page.
        EXPECT_EQ(r.y, 64 + 64 * (shown.back() % 8));
      }
      // The band is the full-height rectangle at x 736; it and the page label appear only with the
      // column.
      if (r.op == DrawOp::kRect && r.x == 736 && r.height == 600) band = true;
      if (r.op == DrawOp::kText && r.text.rfind("Page ", 0) == 0) labels.push_back(r.text);
      // Frames are drawn as lines with no blue: red (255, 0, 0) for the choice and yellow (255,
      // 255, 0) for the pointer.
      if (r.op != DrawOp::kLine || r.state.blue != 0) continue;
      // A frame's top edge starts at its square's top-left corner.
      if (r.state.red == 255 && r.y == r.y2 && r.x < r.x2) {
        if (r.state.green == 0) red.push_back(r.y);
        if (r.state.green == 255) {
          yellow.push_back(r.y);
          if (c.red_y == c.yellow_y) {
            // When both frames fall on one square, the red one must already be drawn, so yellow
            // ends on top.
            EXPECT_EQ(red.size(), 1u) << "yellow over red";
          }
        }
      }
    }
    const std::string what = "level " + std::to_string(c.level) + " page " +
                             std::to_string(c.page) + " x " + std::to_string(c.mouse_x);
    EXPECT_EQ(shown, c.shown) << what;
    EXPECT_EQ(red, c.red_y < 0 ? std::vector<float>{} : std::vector<float>{c.red_y}) << what;
    EXPECT_EQ(yellow, c.yellow_y < 0 ? std::vector<float>{} : std::vector<float>{c.yellow_y})
        << what;
    EXPECT_EQ(labels, c.label ? std::vector<std::string>{c.label} : std::vector<std::string>{})
        << what;
    EXPECT_EQ(band, c.label != nullptr) << what;
    int red_c = 0, green_c = 0, blue_c = 0;
    GetColor(red_c, green_c, blue_c);
    // The panel must leave white, alpha 1 and light blending behind for whatever is drawn next.
    EXPECT_EQ(red_c + green_c + blue_c, 3 * 255);
    EXPECT_EQ(GetAlpha(), 1);
    EXPECT_EQ(GetBlend(), kLightBlend);
  }
  // Palette pictures are drawn from their top-left corner.
  EXPECT_EQ(ImageXHandle(tiles[17].img), 0);
  EXPECT_EQ(ImageYHandle(tiles[17].img), 0);
  // Moves the pointer away so the palette's column is not under it in later tests.
  InjectMouseMove(0, 0);
}

TEST(EditorOverlaysTest, TheKeyHelpNamesTheLevel) {
  SceneWorld world(800, 600, true);
  ASSERT_TRUE(world.open());
  using Lines = std::vector<std::pair<float, std::string>>;
  struct Case {
    int level;
    const char* name;
    Lines help;  // below "Escape: Options" at y = 470
  };
  // Levels 3, 5 and 7 add a fourth line, and level 0 gets the track level's three lines but no
  // name.
  const Case cases[] = {
      {2,
       "Track Level",
       {{490, "Left Button:Place Tile"},
        {510, "Right Button: Rotate Tile Right"},
        {530, "Ctrl + Left Button: Delete tile"}}},
      {3,
       "Objects",
       {{490, "Left Button:Place Tile"},
        {510, "Right Button: Rotate Tile Right"},
        {530, "Shift + Right Button: Rotate Left"},
        {550, "Ctrl + Left Button: Delete tile"}}},
      {5,
       "Racing Line",
       {{490, "Left Button: Place way-point"},
        {510, "Right Button: Remove way-point"},
        {530, "Ctrl + Left Button: Adjust way-point"},
        {550, "Keys 1 - 9: Change racing line"}}},
      {7,
       "Walls",
       {{490, "Left Button: Place wall point"},
        {510, "Right Button: Remove wall point"},
        {530, "Ctrl + Left Button: Adjust wall point"},
        {550, "Shift + Left Button: Start new wall"}}},
      {0,
       nullptr,
       {{490, "Left Button:Place Tile"},
        {510, "Right Button: Rotate Tile Right"},
        {530, "Ctrl + Left Button: Delete tile"}}},
  };
  for (const Case& c : cases) {
    SceneWorld::Clear();
    track->tileset->DrawTileSetPanel(c.level);
    Lines help;
    std::vector<std::string> names;
    for (const TDrawRecord& r : DrawRecords()) {
      if (r.op != DrawOp::kText) continue;
      // Help lines sit at x 10, 20 pixels apart below the fixed escape line at 470; the level name
      // is the one text at y 10 in the right half.
      if (r.x == 10 && r.y > 470) help.push_back({r.y, r.text});
      if (r.x == 10 && r.y == 470) {
        EXPECT_EQ(r.text, "Escape: Options");
      }
      if (r.x > 400 && r.y == 10) names.push_back(r.text);
    }
    EXPECT_EQ(help, c.help) << c.level;
    EXPECT_EQ(names, c.name ? std::vector<std::string>{c.name} : std::vector<std::string>{})
        << c.level;
  }
}

}  // namespace
