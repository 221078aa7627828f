// Checks the five built-in tracks as the game loads them: a whole starting grid with the pit
// lane beside it, check-point lines in lap order, racing lines a computer driver can follow on
// tarmac inside the walls, and a pit lane it can turn into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/embedded_files.h"
#include "common/geometry.h"
#include "common/globals.h"
#include "platform/files.h"
#include "support/test_support.h"
#include "track/track.h"
#include "track/track_file.h"
#include "track/track_globals.h"

namespace {

// The tracks every test loads in turn; each name must also pass IsBuiltInTrack.
const char* const kTracks[] = {"Test_Track", "Devuze", "Vedo", "Rurodu", "Vorezaz"};
// The three kinds Terrain returns; any pattern colour it does not recognise counts as off the
// track.
constexpr int kOff = 0, kTarmac = 1, kPitLane = 2;
// The tile id the grid test expects on the right of every grid tile.
constexpr int kPitTile = 17;

// The terrain under a world point of the track level, read from the tile's pattern turned like
// the tile, as a ship reads it in a normal race.
int Terrain(const TTrack& t, double x, double y) {
  // Cells are 256 units square on a 30 x 24 grid, and points outside it clamp to an edge cell.
  // Example: x = 700 gives column 2 and x = -5 gives column 0.
  int cx = std::clamp(static_cast<int>(x / 256), 0, 29);
  int cy = std::clamp(static_cast<int>(y / 256), 0, 23);
  const TTileData* cell = &t.tile_level[1][cx][cy];
  // A covered cell points at its anchor, so the pattern is read from the anchor, and u and v are
  // measured from the anchor's corner. For a tile larger than one cell they can therefore exceed
  // 256.
  if (cell->parentx >= 0) {
    cx = cell->parentx;
    cy = cell->parenty;
    cell = &t.tile_level[1][cx][cy];
  }
  const std::vector<TTile>& tiles = t.tileset->tracktile_array;
  // Empty cells (id -1), ids outside the tile set and tiles without a pattern all count as off the
  // track.
  if (cell->id < 0 || cell->id >= static_cast<int>(tiles.size())) return kOff;
  const TPixmap& pattern = tiles[cell->id].imgpat;
  if (!pattern) return kOff;
  int w = PixmapWidth(pattern), h = PixmapHeight(pattern);
  double u = x - cx * 256, v = y - cy * 256;
  // Turns the angle into 0 to 3 quarter turns: 0 gives none, 45 or 90 one, 180 two and 270 three.
  int turns = (cell->rotation > 0) + (cell->rotation > 90) + (cell->rotation > 180);
  // Each quarter turn maps (u, v) to (v, w - trunc(u)). Example with w = 256: (10, 30) becomes
  // (30, 246) after one turn.
  for (int i = 0; i < turns; ++i) {
    double was_u = std::trunc(u);
    u = v;
    v = w - was_u;
  }
  // Clamping keeps the read inside the pattern, since w - u can reach w itself.
  u = std::clamp(u, 0.0, w - 1.0);
  v = std::clamp(v, 0.0, h - 1.0);
  // The top byte is masked off, so only the colour decides the terrain.
  uint32_t rgb = ReadPixel(pattern, static_cast<int>(u), static_cast<int>(v)) & 0xFFFFFFu;
  if (rgb == 0x808080u || rgb == 0xFF0000u) return kTarmac;
  if (rgb == 0x00FF00u) return kPitLane;
  return kOff;
}

struct Segment {
  float ax, ay, bx, by;
};

// A wall point whose id is 0 or below starts a new polyline, and no segment joins it to the point
// before. Example: ids 1, 2, 3, 0, 5, 6 give the segments 1-2, 2-3, 0-5 and 5-6.
std::vector<Segment> Walls(const TTrack& t) {
  std::vector<Segment> walls;
  const TWayPoint* previous = nullptr;
  for (const auto& p : t.l_wallpoints) {
    if (previous && p->id >= 1)
      walls.push_back({static_cast<float>(previous->x), static_cast<float>(previous->y),
                       static_cast<float>(p->x), static_cast<float>(p->y)});
    previous = p.get();
  }
  return walls;
}

// True as soon as Lines_Intersect reports an intercept with any wall segment.
bool CrossesAWall(const std::vector<Segment>& walls, const TWayPoint& a, const TWayPoint& b) {
  for (const Segment& w : walls)
    if (Lines_Intersect(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                        static_cast<float>(b.y), w.ax, w.ay, w.bx, w.by)
            .intercept)
      return true;
  return false;
}

// Projects the point onto the segment and clamps the parameter to 0..1 so the nearest point stays
// on the segment; a zero-length segment measures to a. Example: a (0, 0), b (10, 0) and the point
// (15, 3) give s = 1 and a distance of hypot(5, 3), about 5.83.
double DistanceToSegment(double px, double py, const TWayPoint& a, const TWayPoint& b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double l = dx * dx + dy * dy;
  double s = l > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / l, 0.0, 1.0) : 0;
  return std::hypot(a.x + s * dx - px, a.y + s * dy - py);
}

// The ids of the check-point lines crossed in order by a ship driving once round the racing
// line from its first point back to it.
std::vector<int> LinesCrossed(const TTrack& t, const TWayPointList& line) {
  std::vector<int> crossed;
  // The last segment wraps from the final point back to the first, closing the lap.
  for (size_t i = 0; i < line.size(); ++i) {
    const TWayPoint& a = *line[i];
    const TWayPoint& b = *line[(i + 1) % line.size()];
    std::vector<std::pair<float, int>> here;
    for (const auto& l : t.l_waylines) {
      TInterceptPoint hit = Lines_Intersect(static_cast<float>(a.x), static_cast<float>(a.y),
                                            static_cast<float>(b.x), static_cast<float>(b.y),
                                            static_cast<float>(l->x1), static_cast<float>(l->y1),
                                            static_cast<float>(l->x2), static_cast<float>(l->y2));
      // Hits are kept with their intercept_AB so that the sort below lists several lines met
      // within one segment in that order along it.
      if (hit.intercept) here.push_back({hit.intercept_AB, l->id});
    }
    std::sort(here.begin(), here.end());
    // A point on a line touches it from both of its segments: one crossing.
    for (auto& [at, id] : here)
      if (crossed.empty() || crossed.back() != id) crossed.push_back(id);
  }
  return crossed;
}

// Perimeter of the closed line, including the segment from the last point back to the first.
double Length(const TWayPointList& line) {
  double length = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const TWayPoint &a = *line[i], &b = *line[(i + 1) % line.size()];
    length += std::hypot(b.x - a.x, b.y - a.y);
  }
  return length;
}

class BuiltInTracks : public testing::Test {
 protected:
  // Shared by all tests of the suite: embedded files registered, data read from the test data
  // folder, saves made into a temporary folder with its Tracks/, and one global track that each
  // test reloads.
  static void SetUpTestSuite() {
    RegisterEmbeddedFiles();
    save_ = new vqtest::TempDir;
    gAppLoc = vqtest::DataDir();
    gSaveLoc = save_->path();
    CreateDir(gSaveLoc + "Tracks/");
    track = TTrack::Create();
  }
  // Frees the shared track and the temporary folder object, and clears both locations so that
  // later suites do not inherit them.
  static void TearDownTestSuite() {
    track.reset();
    delete save_;
    gAppLoc.clear();
    gSaveLoc.clear();
  }
  static vqtest::TempDir* save_;
};

vqtest::TempDir* BuiltInTracks::save_ = nullptr;

}  // namespace

// For each track: every cell id of the track level is at most 20 and the base level is empty. The
// three grid tiles lie in a row along their common rotation, each with a pit tile on its right,
// and every object id is between 0 and 2.
TEST_F(BuiltInTracks, EachHasAWholeGridWithThePitLaneBesideIt) {
  const std::vector<TTile>& tiles = track->tileset->tracktile_array;
  // At least 21 tiles, so that every id up to 20 has a name to look up.
  ASSERT_GE(tiles.size(), 21u);
  for (const char* name : kTracks) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(IsBuiltInTrack(name));
    track->LoadTrack(name, false);
    ASSERT_EQ(track->name, name);
    EXPECT_TRUE(HasStartingGrid(*track));

    std::map<std::string, std::pair<int, int>> grid;
    for (int x = 0; x < 30; ++x)
      for (int y = 0; y < 24; ++y) {
        const TTileData& c = track->tile_level[1][x][y];
        EXPECT_LE(c.id, 20);
        EXPECT_EQ(track->tile_level[0][x][y].id, -1);
        if (c.id < 0) continue;
        const std::string& tile = tiles[c.id].name;
        // Keyed by tile name, so a duplicate grid tile overwrites the earlier position rather than
        // growing the map.
        if (tile == "Track_10.png" || tile == "Track_11.png" || tile == "Track_12.png")
          grid[tile] = {x, y};
      }
    ASSERT_EQ(grid.size(), 3u);
    // In the driving direction (the tiles' rotation) the back row comes first.
    int rotation =
        track->tile_level[1][grid["Track_10.png"].first][grid["Track_10.png"].second].rotation;
    // Unit steps for 0, 90, 180 and 270 degrees; right is the next quarter turn. Example: rotation
    // 90 steps ahead by (0, 1) and right by (-1, 0). The rotation must be one of those four for
    // the index to hold.
    const int ahead[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const int* a = ahead[rotation / 90];
    const int* right = ahead[(rotation / 90 + 1) % 4];
    const char* order[] = {"Track_12.png", "Track_11.png", "Track_10.png"};
    // Track_12 starts the row, Track_11 is one step ahead and Track_10 two. Example: at rotation 0
    // with Track_12 at (4, 2), they stand at (5, 2) and (6, 2).
    for (int k = 0; k < 3; ++k) {
      auto [x, y] = grid[order[k]];
      EXPECT_EQ(x, grid[order[0]].first + k * a[0]);
      EXPECT_EQ(y, grid[order[0]].second + k * a[1]);
      EXPECT_EQ(track->tile_level[1][x][y].rotation, rotation);
      EXPECT_EQ(track->tile_level[1][x + right[0]][y + right[1]].id, kPitTile);
    }
    for (const TTileData& o : track->l_objects) {
      EXPECT_GE(o.id, 0);
      EXPECT_LE(o.id, 2);
    }
  }
}

// Loads each track and saves it under a Copy_ name; the saved bytes must match the embedded file
// exactly, and none of the saves may raise a notice.
TEST_F(BuiltInTracks, SaveAsTheyAreByteForByte) {
  std::vector<std::string> notices;
  // The handler is removed at the end so that later tests do not push into this local vector.
  SetTrackNoticeHandler([&](const std::string& key) { notices.push_back(key); });
  for (const char* name : kTracks) {
    SCOPED_TRACE(name);
    track->LoadTrack(name, false);
    std::string copy = std::string("Copy_") + name;
    EXPECT_TRUE(track->SaveTrack(copy));
    std::vector<uint8_t> embedded;
    // Reads the embedded copy of the track through the incbin:: path.
    ASSERT_TRUE(ReadAllBytes(std::string("incbin::Inc/Tracks/") + name + ".trk", embedded));
    EXPECT_EQ(vqtest::ReadFile(SavedTrackPath(copy)),
              std::string(embedded.begin(), embedded.end()));
  }
  EXPECT_TRUE(notices.empty());
  SetTrackNoticeHandler(nullptr);
}

// Walls must form more than 40 segments, and there must be at least 5 check-point lines numbered
// from 1, each with a second end. At least 4 racing lines must have 10 or more numbered points on
// tarmac, more than 150 apart, none crossing a wall and tarmac all along. Driving each line must
// meet the check-points in lap order, and Test_Track must be the shortest lap and Vorezaz the
// longest.
TEST_F(BuiltInTracks, RacingLinesLeadRoundTheLapOnTarmacInsideTheWalls) {
  std::map<std::string, double> laps;
  for (const char* name : kTracks) {
    SCOPED_TRACE(name);
    track->LoadTrack(name, false);
    std::vector<Segment> walls = Walls(*track);
    EXPECT_GT(walls.size(), 40u);

    int n = static_cast<int>(track->l_waylines.size());
    ASSERT_GE(n, 5);
    // Line 1 is the start and finish; a racing line starts just past it.
    std::vector<int> lap;
    for (int i = 0; i < n; ++i) {
      const TWayLine& l = *track->l_waylines[i];
      EXPECT_EQ(l.id, i + 1);
      EXPECT_GE(l.x2, 0);
      lap.push_back((i + 1) % n + 1);
    }

    int usable = 0;
    for (int r = 0; r < TTrack::kRacingLines; ++r) {
      const TWayPointList& line = track->l_waypoints[r];
      if (line.empty()) continue;
      ASSERT_GE(line.size(), 10u) << "line " << r;
      ++usable;
      for (size_t i = 0; i < line.size(); ++i) {
        const TWayPoint& a = *line[i];
        const TWayPoint& b = *line[(i + 1) % line.size()];
        EXPECT_EQ(a.id, static_cast<int>(i) + 1);
        EXPECT_EQ(Terrain(*track, a.x, a.y), kTarmac) << "line " << r << " point " << a.id;
        EXPECT_FALSE(CrossesAWall(walls, a, b)) << "line " << r << " from point " << a.id;
        double length = std::hypot(b.x - a.x, b.y - a.y);
        // Points stand farther apart than a driver's reach, so it heads for each in turn.
        EXPECT_GT(length, 150) << "line " << r << " from point " << a.id;
        // Samples each segment every 16 units from a; b itself is checked as the start of the next
        // segment.
        for (double s = 0; s < length; s += 16)
          EXPECT_EQ(Terrain(*track, a.x + (b.x - a.x) * s / length, a.y + (b.y - a.y) * s / length),
                    kTarmac)
              << "line " << r << " from point " << a.id << " at " << s;
      }
      // Driving the line, a ship passes the check-point lines in lap order, each once.
      EXPECT_EQ(LinesCrossed(*track, line), lap) << "line " << r;
    }
    // Empty racing lines are skipped, but at least four must be filled.
    EXPECT_GE(usable, 4);
    laps[name] = Length(track->l_waypoints[0]);
  }
  for (const char* name : kTracks) {
    EXPECT_LE(laps["Test_Track"], laps[name]);
    EXPECT_GE(laps["Vorezaz"], laps[name]);
  }
}

// The pit lane must have at least 5 points numbered from 1, all on pit-lane terrain. Consecutive
// points must be more than 100 apart and not across a wall, and the first point must lie within
// 110 units of every filled racing line.
TEST_F(BuiltInTracks, PitLaneStartsWithinReachOfEveryRacingLine) {
  for (const char* name : kTracks) {
    SCOPED_TRACE(name);
    track->LoadTrack(name, false);
    const TWayPointList& pit = track->l_pitwaypoints;
    ASSERT_GE(pit.size(), 5u);
    std::vector<Segment> walls = Walls(*track);
    for (size_t i = 0; i < pit.size(); ++i) {
      EXPECT_EQ(pit[i]->id, static_cast<int>(i) + 1);
      EXPECT_EQ(Terrain(*track, pit[i]->x, pit[i]->y), kPitLane) << "pit point " << i + 1;
      if (i + 1 < pit.size()) {
        EXPECT_FALSE(CrossesAWall(walls, *pit[i], *pit[i + 1])) << "pit point " << i + 1;
        // A pitting ship takes the next point within 100 units.
        EXPECT_GT(std::hypot(pit[i + 1]->x - pit[i]->x, pit[i + 1]->y - pit[i]->y), 100);
      }
    }
    // A ship turns in when the first pit point is closer than 120 units.
    for (const TWayPointList& line : track->l_waypoints) {
      if (line.empty()) continue;
      // The nearest distance is taken over every segment of the closed line, the wrapping one
      // included.
      double nearest = 1e9;
      for (size_t i = 0; i < line.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(pit[0]->x, pit[0]->y, *line[i],
                                                      *line[(i + 1) % line.size()]));
      // 110 keeps a margin under the 120-unit turn-in distance.
      EXPECT_LT(nearest, 110);
    }
  }
}
