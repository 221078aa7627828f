/*
 * Checks TTrack when new and after EraseTrack, the colour index with its text, the wrap-around
 * look-ups of way points and way lines, and how points and lines compare. Two helpers count the
 * grid cells that pass a test and total the items in every list, so each test can state the whole
 * grid and all lists as one number each.
 */
#include "track/track.h"

#include <gtest/gtest.h>

namespace {

// Visits every cell of every level in tile_level and counts those for which test returns true.
int CountCells(const TTrack& t, bool (*test)(const TTileData&)) {
  int n = 0;
  for (const auto& level : t.tile_level)
    for (const auto& column : level)
      for (const TTileData& c : column) n += test(c) ? 1 : 0;
  return n;
}

bool IsEmptyCell(const TTileData& c) {
  // A cell is empty only when all five fields hold their reset values, so a cell that differs in
  // life alone still counts as used; the erase test relies on this.
  return c.id == -1 && c.rotation == 0 && c.parentx == -1 && c.parenty == -1 && c.life == 0;
}

size_t ListItems(const TTrack& t) {
  // Sums the lists, counting the racing lines point by point across every list in l_waypoints, so
  // 0 means all of them are empty.
  size_t n =
      t.l_objects.size() + t.l_waylines.size() + t.l_pitwaypoints.size() + t.l_wallpoints.size();
  for (const TWayPointList& line : t.l_waypoints) n += line.size();
  return n;
}

}  // namespace

TEST(Track, StartsEmptyWithItsDefaults) {
  TTrack t;
  // 1440 is 30 by 24 cells on each of two levels, all empty.
  EXPECT_EQ(CountCells(t, IsEmptyCell), 1440);
  EXPECT_EQ(ListItems(t), 0u);
  EXPECT_EQ(t.mode, 1);
  EXPECT_EQ(t.editlevel, 2);
  EXPECT_EQ(t.i_Colour, 1);
  EXPECT_EQ(t.s_Colour, "$FFFF0000");
  EXPECT_EQ(t.scale, 1.0f);
  EXPECT_EQ(t.trackw, 30);
  EXPECT_EQ(t.trackh, 24);
  EXPECT_EQ(t.tileset, nullptr);
}

TEST(Track, EraseEmptiesTheGridAndListsAndKeepsTheRest) {
  TTrack t;
  t.name = "Vedo";
  t.SetTrackColour(4);
  t.laprecord = 61000;
  t.lapholder = "Geo";
  t.mode = TTrack::kRacing;
  t.editlevel = TTrack::kEditRacingLine;
  t.currentrot = 90;
  t.currentracingline = 3;
  t.tile_level[1][3][4] = {7, 90, -1, -1, 0};
  t.tile_level[0][4][4] = {-1, 0, 3, 4, 0};
  t.tile_level[1][5][5].life = 1234;
  t.l_objects.push_back({0, 15, 100, 200, 500});
  t.l_waylines.push_back(TWayLine::Create(1, 5, 6));
  t.l_waypoints[9].push_back(TWayPoint::Create(1, 5, 6));
  t.l_pitwaypoints.push_back(TWayPoint::Create(1, 5, 6));
  t.l_wallpoints.push_back(TWayPoint::Create(0, 5, 6));

  t.EraseTrack();
  // 1439 because EraseTrack resets every other field of the cell at [1][5][5] but keeps its life
  // of 1234, so IsEmptyCell rejects that one cell.
  EXPECT_EQ(CountCells(t, IsEmptyCell), 1439);
  EXPECT_EQ(t.tile_level[1][5][5].life, 1234);  // a cell's life is not the grid's
  EXPECT_EQ(ListItems(t), 0u);
  EXPECT_EQ(t.currentracingline, 0);
  EXPECT_EQ(t.name, "Vedo");
  EXPECT_EQ(t.i_Colour, 4);
  EXPECT_EQ(t.laprecord, 61000);
  EXPECT_EQ(t.lapholder, "Geo");
  // kRacing (2) and kEditRacingLine (5) survive the erase, while currentracingline went back to 0.
  EXPECT_EQ(t.mode, 2);
  EXPECT_EQ(t.editlevel, 5);
  EXPECT_EQ(t.currentrot, 90);
}

TEST(Track, ColourIndexAndText) {
  struct Step {
    int given;
    int index;
    const char* text;
  } steps[] = {{2, 2, "$FF00FF66"}, {8, 8, "$FF6600FF"},   {9, 1, "$FFFF0000"}, {5, 5, "$FF00FFFF"},
               {0, 0, "$FF00FFFF"}, {-3, -3, "$FF00FFFF"}, {3, 3, "$FF0066FF"}, {7, 7, "$FFFF9900"},
               {6, 6, "$FFFF66FF"}, {4, 4, "$FFFFFF00"},   {1, 1, "$FFFF0000"}};
  TTrack t;
  // 1 to 8 keep their index, each with its own text; 9 wraps to 1; 0 and -3 are stored as given
  // and share the text of 5.
  for (const Step& s : steps) {
    t.SetTrackColour(s.given);
    EXPECT_EQ(t.i_Colour, s.index) << s.given;
    EXPECT_EQ(t.s_Colour, s.text) << s.given;
  }
  // After 0 the colour button's next press gives 1.
  t.SetTrackColour(0);
  t.SetTrackColour(t.i_Colour + 1);
  EXPECT_EQ(t.i_Colour, 1);
}

TEST(Track, WayPointAndWayLineLookUpsWrapToTheStart) {
  TTrack t;
  TWayPointList line;
  // Ids 1 to 40 sit at x = id × 10, so the x of the point found shows its id.
  for (int id = 1; id <= 40; ++id) line.push_back(TWayPoint::Create(id, id * 10, 0));
  struct Case {
    int n;
    int x;  // of the point found
  } cases[] = {{7, 70}, {40, 400}, {41, 10}, {1, 10}, {0, 10}, {-5, 10}};
  // n from 1 to 40 finds id n; 41 runs past the last id and wraps to the first point, and 0 or -5
  // also give the first.
  for (const Case& c : cases) {
    auto p = t.GetWayPoint(c.n, line);
    ASSERT_NE(p, nullptr) << c.n;
    EXPECT_EQ(p->x, c.x) << c.n;
  }
  // An empty list has no first point to wrap to, so the result is null.
  EXPECT_EQ(t.GetWayPoint(1, TWayPointList{}), nullptr);

  // Ids as placed: zeros and repeats; the earlier of equal ids wins.
  TWayPointList placed = {TWayPoint::Create(1, 1, 0), TWayPoint::Create(0, 2, 0),
                          TWayPoint::Create(3, 3, 0), TWayPoint::Create(3, 4, 0)};
  // No id 2 is placed, so the first point in list order with an id of at least 2, the earlier id 3
  // at x 3, is found; for 4 no id is that high and the first point, x 1, comes back.
  EXPECT_EQ(t.GetWayPoint(2, placed)->x, 3);
  EXPECT_EQ(t.GetWayPoint(4, placed)->x, 1);

  // GetWayLine searches l_waylines the same way: null while it is empty, and 4, past the last id,
  // wraps to the first line.
  EXPECT_EQ(t.GetWayLine(1), nullptr);
  for (int id : {1, 2, 3}) t.l_waylines.push_back(TWayLine::Create(id, id, 0));
  EXPECT_EQ(t.GetWayLine(2)->x1, 2);
  EXPECT_EQ(t.GetWayLine(4)->x1, 1);
}

TEST(Track, PointsAndLinesCompareByIdAndNeverTie) {
  auto a = TWayPoint::Create(2, 0, 0), b = TWayPoint::Create(2, 9, 9);
  auto c = TWayPoint::Create(5, 0, 0);
  // Equal ids give -1 in both directions, so Compare never returns 0.
  EXPECT_EQ(a->Compare(*b), -1);
  EXPECT_EQ(b->Compare(*a), -1);
  EXPECT_EQ(c->Compare(*a), 1);
  EXPECT_EQ(a->Compare(*c), -1);

  auto line = TWayLine::Create(3, 100, 200);
  EXPECT_EQ(line->x1, 100);
  EXPECT_EQ(line->y1, 200);
  // A new line has only its first end; x2 and y2 stay -1 until set, as track_author does for
  // check-point lines.
  EXPECT_EQ(line->x2, -1);
  EXPECT_EQ(line->y2, -1);
  EXPECT_EQ(line->Compare(*TWayLine::Create(3, 0, 0)), -1);
  EXPECT_EQ(line->Compare(*TWayLine::Create(1, 0, 0)), 1);
}
