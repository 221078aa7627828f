// The palette column's clicks: page turns that wrap after the last page, the choice of an entry
// by its square on the page shown, and squares without an entry.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/input.h"
#include "support/editor_support.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using vqtest::EditorWorld;

// At 800 x 600 the column starts at x = 736 and slot s spans y = 64 + 64 s to 127 + 64 s.
constexpr int kColumnX = 750;
int SlotY(int slot) {
  return 64 + 64 * slot + 10;
}

std::vector<std::pair<int, int>> Tiles(int count) {
  return std::vector<std::pair<int, int>>(count, {256, 256});
}

// Clicks the palette alone, as the editor's step does first.
void Click(int button, int x, int y) {
  InjectMouseMove(x, y);
  InjectMouseButton(button, true);
  InjectMouseButton(button, false);
  track->tileset->Update(track->editlevel);
  FlushMouse();
}

TEST(TileSetPalette, PagesTurnAndWrapAfterTheLast) {
  struct Case {
    int entries, level;
    std::vector<int> pages;  // after each turn
  };
  const Case cases[] = {
      {21, TTrack::kEditTrack, {1, 2, 0, 1}},
      {16, TTrack::kEditTrack, {1, 2, 0}},  // the third page stands empty
      {3, TTrack::kEditObjects, {0, 0}},
      {21, TTrack::kEditWalls, {0, 0}},  // no list: the page stays
  };
  for (const Case& c : cases) {
    EditorWorld world(Tiles(c.entries), c.entries);
    track->editlevel = c.level;
    std::vector<int> pages;
    for (size_t i = 0; i < c.pages.size(); ++i) {
      // A right click anywhere in the column, a left click on its top square.
      if (i % 2 == 0)
        Click(2, kColumnX, SlotY(5));
      else
        Click(1, kColumnX, 20);
      pages.push_back(track->tileset->page);
    }
    EXPECT_EQ(pages, c.pages) << c.entries << " at level " << c.level;
  }
}

TEST(TileSetPalette, ASquareSelectsTheEntryOfThePageShown) {
  struct Case {
    int page, x, slot;
    int selected;  // from 4
  };
  const Case cases[] = {
      {0, kColumnX, 2, 2},  {1, kColumnX, 3, 11},
      {2, kColumnX, 4, 20}, {2, kColumnX, 6, 4},  // past the last entry: the click is used up
      {0, 736, 1, 1},                             // the column's first pixel
      {0, 735, 1, 4},                             // just left of it
      {0, 799, 7, 7},       {0, 800, 7, 4},       // off the screen's edge
  };
  for (const Case& c : cases) {
    EditorWorld world(Tiles(21));
    track->editlevel = TTrack::kEditTrack;
    track->tileset->page = c.page;
    TTileSet::selectedtile = 4;
    Click(1, c.x, SlotY(c.slot));
    EXPECT_EQ(TTileSet::selectedtile, c.selected) << "page " << c.page << " slot " << c.slot;
    EXPECT_EQ(track->tileset->page, c.page);
  }
}

TEST(TileSetPalette, ThePageTurnsBeforeASquareIsRead) {
  EditorWorld world(Tiles(21));
  track->editlevel = TTrack::kEditTrack;
  // A right and a left click on slot 3 in one step: the page turns, then slot 3 of page 2.
  InjectMouseMove(kColumnX, SlotY(3));
  for (int button : {2, 1}) {
    InjectMouseButton(button, true);
    InjectMouseButton(button, false);
  }
  track->tileset->Update(track->editlevel);
  EXPECT_EQ(track->tileset->page, 1);
  EXPECT_EQ(TTileSet::selectedtile, 11);
  // A left click on the top square turns the page and chooses nothing.
  Click(1, kColumnX, 63);
  EXPECT_EQ(track->tileset->page, 2);
  EXPECT_EQ(TTileSet::selectedtile, 11);
}

}  // namespace
