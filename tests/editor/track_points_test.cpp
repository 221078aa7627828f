// Points of the racing lines, the pit lane and the walls, and the check-point lines, as the
// player clicks them: ids, the wall snap, moving with Control, and the lists' caps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"
#include "support/editor_support.h"
#include "track/track.h"
#include "track/track_file.h"
#include "track/track_globals.h"

namespace {

using vqtest::EditorWorld;
using vqtest::kKeyLeftControl;
using vqtest::kKeyLeftShift;
using vqtest::kKeyRightControl;

// Holds a stored point or a pointer position. The defaulted == lets whole vectors of them be
// compared in one EXPECT_EQ.
struct Xy {
  int x, y;
  bool operator==(const Xy&) const = default;
};

// Ends and Ids read a list in its order, so the expectations check the order as well as the
// contents.
std::vector<Xy> Ends(const TWayPointList& list) {
  std::vector<Xy> out;
  for (const auto& p : list) out.push_back({p->x, p->y});
  return out;
}
std::vector<int> Ids(const TWayPointList& list) {
  std::vector<int> out;
  for (const auto& p : list) out.push_back(p->id);
  return out;
}

// With the camera at (-300, -40), the screen point (95, 63) is world (395, 103). The pit lane and
// racing lines store it as it is. Walls floor each coordinate to a multiple of 32, giving (384,
// 96).
TEST(TrackPoints, AClickStoresTheWorldPointWallsOnTheirSnap) {
  struct Case {
    int level;
    // A pointer to member picks the list that each case checks.
    TWayPointList TTrack::*list;
    Xy stored;
  };
  const Case cases[] = {
      {TTrack::kEditWalls, &TTrack::l_wallpoints, {384, 96}},
      {TTrack::kEditPitLane, &TTrack::l_pitwaypoints, {395, 103}},
  };
  for (const Case& c : cases) {
    EditorWorld world;
    track->editlevel = c.level;
    originx = -300;
    originy = -40;
    EditorWorld::Click(1, 95, 63);
    EXPECT_EQ(Ends((*track).*c.list), std::vector<Xy>{c.stored}) << c.level;
  }
  // A racing line click goes into the list indexed by currentracingline, here 6, and list 0 stays
  // empty.
  EditorWorld world;
  track->editlevel = TTrack::kEditRacingLine;
  track->currentracingline = 6;
  originx = -300;
  originy = -40;
  EditorWorld::Click(1, 95, 63);
  EXPECT_EQ(Ends(track->l_waypoints[6]), (std::vector<Xy>{{395, 103}}));
  EXPECT_TRUE(track->l_waypoints[0].empty());
}

// Three clicks number the wall points 1, 2 and 3. A right click removes the last point, and the
// click at x = 400 that follows gets id 3 again, stored at 384. A Shift click stores id 0, and the
// next plain click takes 5, one more than the four points already listed.
TEST(TrackPoints, IdsCountFromOneAndShiftStartsAWall) {
  EditorWorld world;
  track->editlevel = TTrack::kEditWalls;
  for (int x : {100, 200, 300}) EditorWorld::Click(1, x, 100);
  EXPECT_EQ(Ids(track->l_wallpoints), (std::vector<int>{1, 2, 3}));
  EditorWorld::Click(2, 100, 100);
  EditorWorld::Click(1, 400, 100);
  EXPECT_EQ(Ids(track->l_wallpoints), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(track->l_wallpoints.back()->x, 384);
  EditorWorld::Click(1, 100, 300, {kKeyLeftShift});
  EditorWorld::Click(1, 200, 300);
  EXPECT_EQ(Ids(track->l_wallpoints), (std::vector<int>{1, 2, 3, 0, 5}));
  // Right clicks on an empty list do nothing.
  track->l_wallpoints.clear();
  EditorWorld::Click(2, 100, 100);
  EXPECT_TRUE(track->l_wallpoints.empty());
}

// Only the left Control key moves a point. It sets the point nearest the raw pointer to the
// pointer's position, snapped on the wall level, and the list keeps its length. With the right
// Control key the click adds a point as usual.
TEST(TrackPoints, ControlMovesTheNearestPointInsteadOfAdding) {
  struct Case {
    const char* what;
    int level;
    std::vector<int> held;
    Xy pointer;
    std::vector<Xy> points;  // after the click, from (100, 100), (300, 100), (500, 100)
  };
  const Case cases[] = {
      {"the nearest moves",
       TTrack::kEditPitLane,
       {kKeyLeftControl},
       {290, 150},
       {{100, 100}, {290, 150}, {500, 100}}},
      {"the earlier of two at one distance",
       TTrack::kEditPitLane,
       {kKeyLeftControl},
       {200, 100},
       {{200, 100}, {300, 100}, {500, 100}}},
      {"Control wins over Shift",
       TTrack::kEditPitLane,
       {kKeyLeftControl, kKeyLeftShift},
       {480, 90},
       {{100, 100}, {300, 100}, {480, 90}}},
      // (415, 90) is nearer (500, 100) than (300, 100), though its snap (384, 64) is not.
      {"the raw pointer picks, the snap places",
       TTrack::kEditWalls,
       {kKeyLeftControl},
       {415, 90},
       {{100, 100}, {300, 100}, {384, 64}}},
      {"the right Control key adds",
       TTrack::kEditPitLane,
       {kKeyRightControl},
       {290, 150},
       {{100, 100}, {300, 100}, {500, 100}, {290, 150}}},
  };
  for (const Case& c : cases) {
    EditorWorld world;
    track->editlevel = c.level;
    TWayPointList& list =
        c.level == TTrack::kEditWalls ? track->l_wallpoints : track->l_pitwaypoints;
    for (int x : {100, 300, 500})
      list.push_back(TWayPoint::Create(static_cast<int32_t>(list.size()) + 1, x, 100));
    // The keys are held for this one step only and released after it, so none stays down into the
    // next case.
    InjectMouseMove(c.pointer.x, c.pointer.y);
    for (int key : c.held) InjectKey(key, true);
    InjectMouseButton(1, true);
    InjectMouseButton(1, false);
    track->Update();
    for (int key : c.held) InjectKey(key, false);
    EXPECT_EQ(Ends(list), c.points) << c.what;
    // A moved point keeps its id: in the tie case the first point moves and its id is still 1.
    EXPECT_EQ(list[0]->id, 1) << c.what;
  }
  EditorWorld world;
  track->editlevel = TTrack::kEditPitLane;
  EditorWorld::Click(1, 100, 100, {kKeyLeftControl});
  EXPECT_TRUE(track->l_pitwaypoints.empty());
}

struct Line {
  int id, x1, y1, x2, y2;
  bool operator==(const Line&) const = default;
};
// Prints a line in failure messages as id:(x1,y1)-(x2,y2).
std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << l.id << ":(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")";
}
std::vector<Line> Lines() {
  std::vector<Line> out;
  for (const auto& l : track->l_waylines) out.push_back({l->id, l->x1, l->y1, l->x2, l->y2});
  return out;
}

TEST(TrackPoints, ACheckPointLineTakesTwoClicks) {
  EditorWorld world;
  track->editlevel = TTrack::kEditCheckPoints;
  originx = -100;
  EditorWorld::Click(1, 10, 20);
  EXPECT_EQ(Lines(), (std::vector<Line>{{1, 110, 20, -1, -1}}));
  EditorWorld::Click(1, 10, 220);
  EditorWorld::Click(1, 300, 20);
  EXPECT_EQ(Lines(), (std::vector<Line>{{1, 110, 20, 110, 220}, {2, 400, 20, -1, -1}}));
  EditorWorld::Click(2, 300, 20);
  EXPECT_EQ(Lines(), (std::vector<Line>{{1, 110, 20, 110, 220}}));
  EditorWorld::Click(2, 300, 20);
  EditorWorld::Click(2, 300, 20);
  EXPECT_TRUE(Lines().empty());
}

// Of all line ends, the one nearest the pointer moves to the pointer. An open line's unset end
// counts as (-1, -1), which is nearest to (5, 5). The chosen end is set in every line with that
// id, so both lines of id 1 get their first end at (110, 90).
TEST(TrackPoints, ControlMovesTheNearestLineEnd) {
  struct Case {
    const char* what;
    std::vector<Line> before;
    Xy pointer;
    std::vector<Line> after;
  };
  const Case cases[] = {
      {"the nearer end of the nearer line",
       {{1, 100, 100, 100, 300}, {2, 400, 100, 400, 300}},
       {380, 280},
       {{1, 100, 100, 100, 300}, {2, 400, 100, 380, 280}}},
      {"the first end on a tie", {{1, 100, 100, 300, 100}}, {200, 100}, {{1, 200, 100, 300, 100}}},
      {"an open line's end near the corner",
       {{1, 100, 100, 100, 300}, {2, 500, 500, -1, -1}},
       {5, 5},
       {{1, 100, 100, 100, 300}, {2, 500, 500, 5, 5}}},
      {"every line of that id",
       {{1, 100, 100, 100, 300}, {1, 700, 100, 700, 300}},
       {110, 90},
       {{1, 110, 90, 100, 300}, {1, 110, 90, 700, 300}}},
      {"no lines, nothing", {}, {5, 5}, {}},
  };
  for (const Case& c : cases) {
    EditorWorld world;
    track->editlevel = TTrack::kEditCheckPoints;
    for (const Line& l : c.before) {
      track->l_waylines.push_back(TWayLine::Create(l.id, l.x1, l.y1));
      track->l_waylines.back()->x2 = l.x2;
      track->l_waylines.back()->y2 = l.y2;
    }
    EditorWorld::Click(1, c.pointer.x, c.pointer.y, {kKeyLeftControl});
    EXPECT_EQ(Lines(), c.after) << c.what;
  }
}

// Each list is filled to one short of its cap, and the first click fills it. On the check-point
// level the second click sets the open line's end, y2 = 200, so only the third click is refused
// and one notice is expected instead of two. At the cap a Control click still moves an entry, and
// the size stays the same.
TEST(TrackPoints, AFullListTakesNothingMoreAndSaysSo) {
  struct Case {
    int level;
    size_t cap;
  };
  const Case cases[] = {{TTrack::kEditRacingLine, kMaxRacingLinePoints},
                        {TTrack::kEditPitLane, kMaxPitLanePoints},
                        {TTrack::kEditWalls, kMaxWallPoints},
                        {TTrack::kEditCheckPoints, kMaxCheckPointLines}};
  for (const Case& c : cases) {
    EditorWorld world;
    track->editlevel = c.level;
    track->currentracingline = 9;
    TWayPointList* points = c.level == TTrack::kEditRacingLine ? &track->l_waypoints[9]
                            : c.level == TTrack::kEditPitLane  ? &track->l_pitwaypoints
                                                               : &track->l_wallpoints;
    // Check-point lines live in l_waylines, so for that case the points pointer, which falls back
    // to the walls, is never read.
    auto size = [&] {
      return c.level == TTrack::kEditCheckPoints ? track->l_waylines.size() : points->size();
    };
    for (size_t i = 0; i + 1 < c.cap; ++i) {
      if (c.level == TTrack::kEditCheckPoints) {
        track->l_waylines.push_back(TWayLine::Create(static_cast<int32_t>(i) + 1, 1, 1));
        track->l_waylines.back()->x2 = 2;
      } else {
        points->push_back(TWayPoint::Create(static_cast<int32_t>(i) + 1, 1, 1));
      }
    }
    // The last free place is taken; a check-point line then still gets its second end.
    EditorWorld::Click(1, 100, 100);
    EditorWorld::Click(1, 100, 200);
    if (c.level == TTrack::kEditCheckPoints) {
      EXPECT_EQ(track->l_waylines.back()->y2, 200);
    }
    EditorWorld::Click(1, 100, 300);
    EXPECT_EQ(size(), c.cap) << c.level;
    EXPECT_EQ(world.notices(), std::vector<std::string>(c.level == TTrack::kEditCheckPoints ? 1 : 2,
                                                        "CMESSAGE_EDITORWARNING_LIMIT"))
        << c.level;
    // Moving still works at the cap.
    EditorWorld::Click(1, 150, 150, {kKeyLeftControl});
    EXPECT_EQ(size(), c.cap) << c.level;
  }
}

}  // namespace
