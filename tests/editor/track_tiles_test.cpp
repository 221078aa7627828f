// Tile placement as the player clicks it: footprints of several cells, clipped at the grid's
// edges, tiles in the way removed whole, deletion through any cell, and parent references that
// lead in circles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/editor_support.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using vqtest::EditorWorld;

// These index the tile list of the world built below: 256 x 256, 512 x 512 and 100 x 100 pixels,
// against a cell of 256.
constexpr int kSmall = 0, kLarge = 1, kTiny = 2;  // 1 x 1, 2 x 2, a picture under one cell

struct Put {
  int tile = 0, x = 0, y = 0, rot = 0;
  bool control = false;
};

// Clicks the left button inside cell (x, y) with the camera moved there, as the player scrolls.
void ClickCell(const Put& p) {
  TTileSet::selectedtile = p.tile;
  track->currentrot = p.rot;
  // The camera is set so that the cell sits 100 pixels in from the screen's corner, clamped to a
  // 30 x 24 grid on 800 x 600. For x = 29, 100 - 7424 clamps to 800 - 7680 = -6880, so the click
  // lands at 7424 + 10 - 6880 = 554.
  originx = std::clamp(100.0f - p.x * 256.0f, 800.0f - 30 * 256, 0.0f);
  originy = std::clamp(100.0f - p.y * 256.0f, 600.0f - 24 * 256, 0.0f);
  const int mx = static_cast<int>(p.x * 256 + 10 + originx);
  const int my = static_cast<int>(p.y * 256 + 10 + originy);
  if (p.control)
    EditorWorld::Click(1, mx, my, {vqtest::kKeyLeftControl});
  else
    EditorWorld::Click(1, mx, my);
}

// The track level's cells that are not empty: "x,y=id@rotation" for an anchor, "x,y>ax,ay" for
// a covered cell, sorted.
std::vector<std::string> Cells() {
  std::vector<std::string> out;
  for (int x = 0; x < TTrack::kTrackW; ++x)
    for (int y = 0; y < TTrack::kTrackH; ++y) {
      const TTileData& c = track->tile_level[1][x][y];
      const std::string at = std::to_string(x) + "," + std::to_string(y);
      // An anchor has an id of 0 or more. A cell with a lower id is listed as covered only when
      // its parent or rotation differs from the empty values, so untouched cells are left out.
      if (c.id >= 0)
        out.push_back(at + "=" + std::to_string(c.id) + "@" + std::to_string(c.rotation));
      else if (c.parentx != -1 || c.parenty != -1 || c.rotation != 0)
        out.push_back(at + ">" + std::to_string(c.parentx) + "," + std::to_string(c.parenty));
    }
  std::sort(out.begin(), out.end());
  return out;
}

// A 2 x 2 anchored at (3, 4) covers columns 3 and 4 of rows 4 and 5, and cells beyond the right or
// bottom edge are dropped. A placement removes whole every tile it overlaps. A chosen tile outside
// the list, such as 99 or -1, deletes the way Control does.
TEST(TrackTiles, PlacingAndDeletingByFootprint) {
  struct Case {
    const char* what;
    std::vector<Put> before;
    Put click;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {"2 x 2 on empty cells",
       {},
       {kLarge, 3, 4, 90},
       {"3,4=1@90", "3,5>3,4", "4,4>3,4", "4,5>3,4"}},
      {"1 x 1 on a covered cell removes the 2 x 2 whole",
       {{kLarge, 3, 4}},
       {kSmall, 4, 5},
       {"4,5=0@0"}},
      {"a footprint over two tiles removes both",
       {{kLarge, 10, 10}, {kSmall, 12, 10}},
       {kLarge, 11, 10},
       {"11,10=1@0", "11,11>11,10", "12,10>11,10", "12,11>11,10"}},
      {"column 29 keeps the cell below", {}, {kLarge, 29, 5}, {"29,5=1@0", "29,6>29,5"}},
      {"row 23 keeps the cell to the right", {}, {kLarge, 7, 23}, {"7,23=1@0", "8,23>7,23"}},
      {"the last cell holds the anchor alone", {}, {kLarge, 29, 23}, {"29,23=1@0"}},
      {"the same tile again turns it in place",
       {{kLarge, 3, 4, 0}},
       {kLarge, 3, 4, 180},
       {"3,4=1@180", "3,5>3,4", "4,4>3,4", "4,5>3,4"}},
      {"a picture under one cell covers one", {}, {kTiny, 1, 1, 270}, {"1,1=2@270"}},
      {"Control on a covered cell empties the whole tile",
       {{kLarge, 3, 4}},
       {kSmall, 4, 5, 0, true},
       {}},
      {"Control on a small picture removes it", {{kTiny, 6, 6}}, {kSmall, 6, 6, 0, true}, {}},
      {"Control on an empty cell changes nothing",
       {{kSmall, 0, 0}},
       {kSmall, 5, 5, 0, true},
       {"0,0=0@0"}},
      {"no tile chosen deletes instead", {{kLarge, 3, 4}}, {99, 3, 4}, {}},
      {"a choice below 0 deletes too", {{kSmall, 2, 2}}, {-1, 2, 2}, {}},
  };
  for (const Case& c : cases) {
    EditorWorld world({{256, 256}, {512, 512}, {100, 100}});
    track->editlevel = TTrack::kEditTrack;
    // The base level is never edited.
    track->tile_level[0][4][5] = TTileData{7, 90, -1, -1, 0};
    for (const Put& p : c.before) ClickCell(p);
    ClickCell(c.click);
    EXPECT_EQ(Cells(), c.cells) << c.what;
    EXPECT_EQ(track->tile_level[0][4][5].id, 7) << c.what;
  }
}

// The call must return even though the parents lead in a circle, back to the cell itself or out of
// the grid, and it must clear every linked cell. The anchor at (20, 20) is unrelated and must
// survive.
TEST(TrackTiles, DeletingAlongReferencesThatCircleEnds) {
  struct Link {
    int x, y, parentx, parenty;
  };
  struct Case {
    const char* what;
    std::vector<Link> links;
    int x, y;  // the cell deleted
  };
  const Case cases[] = {
      {"two cells naming each other", {{0, 0, 1, 0}, {1, 0, 0, 0}}, 0, 0},
      {"a cell naming itself", {{5, 5, 5, 5}}, 5, 5},
      {"a chain of three back to its start", {{6, 1, 7, 1}, {7, 1, 8, 1}, {8, 1, 6, 1}}, 7, 1},
      {"a reference out of the grid", {{3, 3, 40, -7}}, 3, 3},
  };
  for (const Case& c : cases) {
    EditorWorld world;
    for (const Link& l : c.links)
      track->tile_level[1][l.x][l.y] = TTileData{-1, 0, l.parentx, l.parenty, 0};
    track->tile_level[1][20][20] = TTileData{0, 0, -1, -1, 0};
    track->DeleteTile(c.x, c.y);
    EXPECT_EQ(Cells(), std::vector<std::string>{"20,20=0@0"}) << c.what;
  }
}

}  // namespace
