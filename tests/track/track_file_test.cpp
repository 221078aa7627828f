/*
 * Tests the track file format through TTrack's save and load and through EncodeTrack and
 * WriteTrackFile. It covers exact round trips, damaged and oversized files, the cap of each list,
 * cell rotations, the lap record and bounds set on load, built-in names, name checks and failed
 * saves. Each test gets a fresh save folder with its Tracks/, a track whose tile set holds only
 * names, and a handler that appends every notice key to notices_. The helpers fill a track with
 * one sample of each record kind or up to every cap, and compare tracks field by field.
 */
#include "track/track_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "app/embedded_files.h"
#include "common/db_values.h"
#include "common/globals.h"
#include "platform/database.h"
#include "platform/files.h"
#include "support/db_support.h"
#include "support/test_support.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

// A tile set of names alone, as the data folder lists them: "Track_01.png" is id 0.
std::unique_ptr<TTileSet> NamedTiles() {
  // Ids 0 to 20 get the names Track_01.png to Track_21.png, so id 9 is Track_10.png; no picture is
  // loaded.
  auto set = std::make_unique<TTileSet>();
  for (int i = 0; i < 21; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Track_%02d.png", i + 1);
    TTile tile;
    tile.id = i;
    tile.name = name;
    set->tracktile_array.push_back(tile);
  }
  return set;
}

constexpr int kGrid4 = 9, kGrid8 = 10, kGrid12 = 11;  // Track_10, Track_11, Track_12

// A track with something in every part of the file.
void FillSample(TTrack& t) {
  t.SetTrackColour(5);
  // The cell fields here are id, rotation, parentx and parenty. The three grid tiles stand in a
  // row at columns 4, 5 and 6 of row 2, back tile first.
  t.tile_level[1][4][2] = {kGrid12, 0, -1, -1, 0};
  t.tile_level[1][5][2] = {kGrid8, 0, -1, -1, 0};
  t.tile_level[1][6][2] = {kGrid4, 0, -1, -1, 0};
  t.tile_level[1][8][2] = {2, 90, -1, -1, 0};  // a 2 x 2 tile and the cells it covers
  // The three covered cells all point at the anchor (8, 2).
  t.tile_level[1][9][2] = {-1, 0, 8, 2, 0};
  t.tile_level[1][8][3] = {-1, 0, 8, 2, 0};
  t.tile_level[1][9][3] = {-1, 0, 8, 2, 0};
  // The far corner (29, 23) exercises the grid's last index.
  t.tile_level[1][29][23] = {20, 270, -1, -1, 0};
  // One base-level cell, so level 0 is written and read too.
  t.tile_level[0][0][0] = {3, 180, -1, -1, 0};
  // For objects the third and fourth fields are the position; the angles 345 and 360 are kept as
  // written.
  t.l_objects = {{0, 0, 300, 400, 0}, {1, 345, 512, 640, 0}, {2, 360, 1000, 64, 0}};
  t.l_waylines = {TWayLine::Create(1, 100, 200), TWayLine::Create(2, 700, 50),
                  TWayLine::Create(3, 900, 900)};
  t.l_waylines[0]->x2 = 100;
  t.l_waylines[0]->y2 = 500;
  t.l_waylines[1]->x2 = 750;
  t.l_waylines[1]->y2 = 420;  // line 3 stays open
  for (int id = 1; id <= 5; ++id) t.l_waypoints[0].push_back(TWayPoint::Create(id, id * 300, 81));
  t.l_waypoints[2] = {TWayPoint::Create(1, 10, 20), TWayPoint::Create(0, 30, 40),
                      TWayPoint::Create(3, 50, 60)};
  // The last racing line (index 9) includes a negative x.
  t.l_waypoints[9] = {TWayPoint::Create(1, 7000, 6000), TWayPoint::Create(2, -5, 6100)};
  for (int id = 1; id <= 4; ++id) t.l_pitwaypoints.push_back(TWayPoint::Create(id, id * 200, 700));
  // The id 0 in the middle starts a second wall polyline.
  for (int id : {1, 2, 3, 0, 5, 6}) t.l_wallpoints.push_back(TWayPoint::Create(id, id * 64, 30));
}

// Every list as full as a track file may hold it.
void FillToCaps(TTrack& t) {
  // Each list is resized to its cap, so the sample's entries stay at the front and copies of one
  // filler fill the rest.
  t.l_objects.resize(kMaxObjects, TTileData{1, 15, 640, 640, 0});
  while (t.l_waylines.size() < kMaxCheckPointLines)
    t.l_waylines.push_back(TWayLine::Create(1, 0, 0));
  for (auto& line : t.l_waypoints) line.resize(kMaxRacingLinePoints, TWayPoint::Create(1, 9, 9));
  t.l_pitwaypoints.resize(kMaxPitLanePoints, TWayPoint::Create(2, 8, 8));
  t.l_wallpoints.resize(kMaxWallPoints, TWayPoint::Create(3, 7, 7));
}

// Compares id, rotation and parent of every cell on both levels; life is not compared.
void ExpectSameCells(const TTrack& a, const TTrack& b) {
  for (int l = 0; l < 2; ++l)
    for (int x = 0; x < 30; ++x)
      for (int y = 0; y < 24; ++y) {
        const TTileData &p = a.tile_level[l][x][y], &q = b.tile_level[l][x][y];
        EXPECT_TRUE(p.id == q.id && p.rotation == q.rotation && p.parentx == q.parentx &&
                    p.parenty == q.parenty)
            << "cell " << l << "," << x << "," << y;
      }
}

// The ASSERT returns only from this helper, so the caller goes on to the next list.
void ExpectSamePoints(const TWayPointList& a, const TWayPointList& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i)
    EXPECT_TRUE(a[i]->id == b[i]->id && a[i]->x == b[i]->x && a[i]->y == b[i]->y) << i;
}

// The grid and the lists alike.
void ExpectSameContent(const TTrack& a, const TTrack& b) {
  // Colour is not compared, so a refused load can be checked against a fresh TTrack whose colour
  // differs.
  ExpectSameCells(a, b);
  ASSERT_EQ(a.l_objects.size(), b.l_objects.size());
  for (size_t i = 0; i < a.l_objects.size(); ++i) {
    const TTileData &p = a.l_objects[i], &q = b.l_objects[i];
    EXPECT_TRUE(p.id == q.id && p.rotation == q.rotation && p.parentx == q.parentx &&
                p.parenty == q.parenty)
        << "object " << i;
  }
  ASSERT_EQ(a.l_waylines.size(), b.l_waylines.size());
  for (size_t i = 0; i < a.l_waylines.size(); ++i) {
    const TWayLine &p = *a.l_waylines[i], &q = *b.l_waylines[i];
    EXPECT_TRUE(p.id == q.id && p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2)
        << "line " << i;
  }
  for (int r = 0; r < 10; ++r) ExpectSamePoints(a.l_waypoints[r], b.l_waypoints[r]);
  ExpectSamePoints(a.l_pitwaypoints, b.l_pitwaypoints);
  ExpectSamePoints(a.l_wallpoints, b.l_wallpoints);
}

void ExpectSameTrack(const TTrack& a, const TTrack& b) {
  EXPECT_EQ(a.i_Colour, b.i_Colour);
  EXPECT_EQ(a.s_Colour, b.s_Colour);
  ExpectSameContent(a, b);
}

std::string Bytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

// Each value becomes 4 bytes, least significant first: Ints({6}) gives 06 00 00 00, and Ints({-1})
// four FF bytes.
std::string Ints(std::initializer_list<int32_t> values) {
  std::string out;
  for (int32_t v : values)
    for (int shift = 0; shift < 32; shift += 8)
      out.push_back(static_cast<char>(static_cast<uint32_t>(v) >> shift));
  return out;
}

// A save folder with its "Tracks/", the notices shown, and `track` as the one track.
class TrackFileTest : public testing::Test {
 protected:
  // Registers the embedded files once; the built-in name test adds its own entry to them.
  static void SetUpTestSuite() { RegisterEmbeddedFiles(); }
  void SetUp() override {
    gSaveLoc = root_ / "save/";
    gAppLoc = root_ / "data/";
    CreateDir(gSaveLoc);
    CreateDir(gSaveLoc + "Tracks/");
    // TearDown removes the handler before the fixture that owns notices_ goes away.
    SetTrackNoticeHandler([this](const std::string& key) { notices_.push_back(key); });
    track = std::make_unique<TTrack>();
    // The named tile set lets SaveTrack recognise the grid tiles without loading any picture.
    track->tileset = NamedTiles();
  }
  void TearDown() override {
    SetTrackNoticeHandler(nullptr);
    track.reset();
    gSaveLoc.clear();
    gAppLoc.clear();
  }
  std::string Saved(const std::string& name) { return vqtest::ReadFile(SavedTrackPath(name)); }

  vqtest::TempDir root_;
  std::vector<std::string> notices_;
};

}  // namespace

TEST_F(TrackFileTest, SaveAndLoadGiveTheSameTrackByteForByte) {
  FillSample(*track);
  ASSERT_TRUE(track->SaveTrack("Oval"));
  EXPECT_TRUE(notices_.empty());
  // The head is 4 bytes of colour plus 2 levels x 30 x 24 cells of 16 bytes, 23044 in all. Each
  // record is a 4-byte tag and its payload: 4 integers for an object, 5 for a line, 3 for a point
  // and none for a racing line's end.
  std::string written = Saved("Oval");
  // Head, 3 objects, 3 lines, 10 racing-line points, ten line ends, 4 pit and 6 wall points.
  EXPECT_EQ(written.size(), 23044u + 20 * 3 + 24 * 3 + 16 * 10 + 40 + 16 * 4 + 16 * 6);
  EXPECT_EQ(written, Bytes(EncodeTrack(*track)));
  // No .tmp file may be left beside the saved track.
  EXPECT_EQ(FileType(SavedTrackPath("Oval") + ".tmp"), 0);

  TTrack sample;
  FillSample(sample);
  // Erasing and changing the colour first shows that the load overwrites both.
  track->EraseTrack();
  track->SetTrackColour(2);
  track->LoadTrack("Oval", false);
  EXPECT_EQ(track->name, "Oval");
  ExpectSameTrack(*track, sample);
  // Saving the loaded track gives the same bytes, so for this sample load and save undo each
  // other.
  ASSERT_TRUE(track->SaveTrack("Oval2"));
  EXPECT_EQ(Saved("Oval2"), written);

  // A pad used in the last race can be taken at once on the track loaded again.
  track->l_objects[0].life = 99000;
  track->LoadTrack("Oval", false);
  EXPECT_EQ(track->l_objects[0].life, 0);

  // Every racing line is closed by its own end record, the empty ones too.
  TTrack bare;
  // A bare track is the head plus ten 4-byte end records.
  EXPECT_EQ(EncodeTrack(bare).size(), kTrackHeadBytes + 40);
}

// Each case is written as the Damaged track and loaded over a track with a name, colour 2 and one
// wall point. A refused file must log an error, keep colour 2, erase the lists and clear the name.
// A loaded one takes the name, and its warnings must match the case.
TEST_F(TrackFileTest, DamagedFilesLoadWithoutHarm) {
  TTrack sample;
  FillSample(sample);
  const std::string good = Bytes(EncodeTrack(sample));
  // Colour and both cell levels, without any record.
  const std::string head = good.substr(0, kTrackHeadBytes);
  auto with_cell = [&](int level, int x, int y, std::initializer_list<int32_t> cell) {
    std::string bytes = head;
    // 4 bytes of colour, then 16 bytes a cell with y running fastest, 24 cells a column and 720 a
    // level. Example: level 1, cell (9, 2) starts at 4 + 16 x (720 + 216 + 2) = 15012.
    bytes.replace(4 + 16 * (720 * level + 24 * x + y), 16, Ints(cell));
    return bytes;
  };
  auto line_ends = [] {
    std::string s;
    for (int i = 0; i < 10; ++i) s += Ints({6});
    return s;
  };
  // count records of the tag with ids from 0 and a payload of width integers.
  auto records = [](int32_t tag, size_t count, int width) {
    std::string s;
    for (size_t i = 0; i < count; ++i) {
      // The tag, then the index as the first payload integer, then width - 1 further 64s; width
      // counts the payload alone.
      s += Ints({tag, static_cast<int32_t>(i)});
      for (int k = 1; k < width; ++k) s += Ints({64});
    }
    return s;
  };
  // Unknown tags, each skipped alone, that bring the file to size bytes.
  auto padded = [&](size_t size) {
    std::string bytes = head;
    while (bytes.size() + 4 <= size) bytes += Ints({7});
    return bytes + std::string(size - bytes.size(), '\x07');
  };

  struct Case {
    std::string what;
    std::string bytes;
    bool loads;
    bool warns;
    std::function<void(const TTrack&)> check;
  };
  // The tags used here are 1 for an object, 2 for a check-point line, 3 for a racing-line point, 4
  // for a pit point, 5 for a wall point and 6 for the end of a racing line. Any other tag is one
  // integer, skipped without a warning.
  const std::vector<Case> cases = {
      {"empty file", "", false, false, nullptr},
      {"cut inside the colour", good.substr(0, 3), false, false, nullptr},
      {"cut inside the grid", good.substr(0, 16000), false, false, nullptr},
      {"one byte short of the grid", good.substr(0, kTrackHeadBytes - 1), false, false, nullptr},
      {"the grid alone", head, true, false,
       [&](const TTrack& t) {
         // The head alone loads without a warning, and every list is empty.
         ExpectSameCells(t, sample);
         EXPECT_TRUE(t.l_objects.empty() && t.l_waylines.empty() && t.l_wallpoints.empty());
       }},
      {"cut inside the last record", good.substr(0, good.size() - 5), true, true,
       [&](const TTrack& t) {
         // Cutting 5 bytes breaks the last wall record, which is dropped with a warning while
         // every earlier record stays.
         ASSERT_EQ(t.l_wallpoints.size(), 5u);  // the sixth is dropped
         ExpectSamePoints(t.l_pitwaypoints, sample.l_pitwaypoints);
       }},
      {"cut inside an integer", good.substr(0, good.size() - 2), true, true,
       [&](const TTrack& t) { EXPECT_EQ(t.l_wallpoints.size(), 5u); }},
      {"cut after a tag", head + Ints({4, 1, 2, 3, 1}), true, true,
       [&](const TTrack& t) {
         // After the pit record (id 1, x 2, y 3) comes a lone object tag with no payload, which is
         // dropped with a warning.
         EXPECT_EQ(t.l_pitwaypoints.size(), 1u);
         EXPECT_TRUE(t.l_objects.empty());
       }},
      {"covered cell outside the grid", with_cell(1, 9, 2, {-1, 0, 30, 2}), true, true,
       [](const TTrack& t) { EXPECT_EQ(t.tile_level[1][9][2].parentx, -1); }},
      {"covered cell below the grid", with_cell(1, 9, 2, {-1, 0, 8, 24}), true, true,
       [](const TTrack& t) { EXPECT_EQ(t.tile_level[1][9][2].parenty, -1); }},
      {"covered cell with a negative row", with_cell(1, 9, 2, {-1, 0, 8, -7}), true, true,
       [](const TTrack& t) { EXPECT_EQ(t.tile_level[1][9][2].parentx, -1); }},
      {"covered cell pointing at an empty cell", with_cell(1, 9, 2, {-1, 0, 0, 0}), true, true,
       [](const TTrack& t) { EXPECT_EQ(t.tile_level[1][9][2].parentx, -1); }},
      {"covered cell pointing at itself", with_cell(1, 9, 2, {5, 0, 9, 2}), true, true,
       [](const TTrack& t) {
         // The self-pointing cell is cleared entirely, id included.
         const TTileData& c = t.tile_level[1][9][2];
         EXPECT_TRUE(c.id == -1 && c.parentx == -1 && c.parenty == -1);
         EXPECT_EQ(t.tile_level[1][8][3].parentx, 8);  // its neighbours still point at (8, 2)
       }},
      {"covered cell pointing along a chain", with_cell(1, 10, 2, {-1, 0, 9, 2}), true, true,
       [](const TTrack& t) {
         // (10, 2) points at (9, 2), which is itself covered, so the chain is cut; (9, 2) keeps
         // its anchor (8, 2).
         EXPECT_EQ(t.tile_level[1][10][2].parentx, -1);
         EXPECT_EQ(t.tile_level[1][9][2].parentx, 8);
       }},
      {"covered cell pointing at the other level's anchor", with_cell(1, 1, 0, {-1, 0, 0, 0}), true,
       true, [](const TTrack& t) { EXPECT_EQ(t.tile_level[1][1][0].parentx, -1); }},
      {"a racing line beyond the tenth", head + line_ends() + Ints({3, 1, 50, 60, 6, 3, 2, 7, 8}),
       true, true,
       [](const TTrack& t) {
         // The ten end records close all ten racing lines, so later points are dropped and every
         // line stays empty.
         for (const TWayPointList& line : t.l_waypoints) EXPECT_TRUE(line.empty());
       }},
      {"unknown tags", head + Ints({7, 4, 1, 2, 3, 0, -9, 99}), true, false,
       [](const TTrack& t) {
         // Tags 7, 0, -9 and 99 are each skipped as one integer, so the pit record between them is
         // still read with x 2.
         ASSERT_EQ(t.l_pitwaypoints.size(), 1u);
         EXPECT_EQ(t.l_pitwaypoints[0]->x, 2);
       }},
      {"objects with a negative id", head + Ints({1, -1, 0, 5, 5, 1, 2, 15, 6, 7}), true, false,
       [](const TTrack& t) {
         // The object with id -1 is dropped without a warning; the second, with id 2, is kept.
         ASSERT_EQ(t.l_objects.size(), 1u);
         EXPECT_EQ(t.l_objects[0].id, 2);
       }},
      {"records in any order", head + Ints({5, 0, 1, 1, 2, 4, 1, 2, 3, 4, 6, 3, 9, 9, 9}), true,
       false,
       [](const TTrack& t) {
         EXPECT_EQ(t.l_wallpoints.size(), 1u);
         EXPECT_EQ(t.l_waylines.size(), 1u);
         ASSERT_EQ(t.l_waypoints[1].size(), 1u);
         EXPECT_EQ(t.l_waypoints[1][0]->id, 9);
       }},
      {"exactly 1 MB", padded(kMaxTrackFileBytes), true, false,
       [](const TTrack& t) { EXPECT_TRUE(t.l_objects.empty()); }},
      {"one byte over 1 MB", padded(kMaxTrackFileBytes + 1), false, false, nullptr},
      {"sixteen megabytes of walls", head + records(5, 1 << 20, 3), false, false, nullptr},
      {"objects beyond their cap", head + records(1, kMaxObjects + 3, 4), true, true,
       [](const TTrack& t) {
         // The first kMaxObjects records are kept, so the last one kept has id kMaxObjects - 1.
         ASSERT_EQ(t.l_objects.size(), kMaxObjects);
         EXPECT_EQ(t.l_objects.back().id, static_cast<int32_t>(kMaxObjects - 1));
       }},
      {"check-point lines beyond their cap", head + records(2, kMaxCheckPointLines + 1, 5), true,
       true, [](const TTrack& t) { EXPECT_EQ(t.l_waylines.size(), kMaxCheckPointLines); }},
      {"a racing line beyond its cap",
       head + records(3, kMaxRacingLinePoints + 2, 3) + Ints({6}) + records(3, 3, 3), true, true,
       [](const TTrack& t) {
         ASSERT_EQ(t.l_waypoints[0].size(), kMaxRacingLinePoints);
         EXPECT_EQ(t.l_waypoints[0].back()->id, static_cast<int32_t>(kMaxRacingLinePoints - 1));
         EXPECT_EQ(t.l_waypoints[1].size(), 3u);  // each line has a cap of its own
       }},
      {"pit-lane points beyond their cap", head + records(4, kMaxPitLanePoints + 1, 3), true, true,
       [](const TTrack& t) { EXPECT_EQ(t.l_pitwaypoints.size(), kMaxPitLanePoints); }},
      {"wall points beyond their cap", head + records(5, kMaxWallPoints + 1, 3), true, true,
       [](const TTrack& t) { EXPECT_EQ(t.l_wallpoints.size(), kMaxWallPoints); }},
      {"colour beyond 8", Ints({12}) + head.substr(4), true, false,
       [](const TTrack& t) {
         // An out-of-range colour loads as colour 1.
         EXPECT_EQ(t.i_Colour, 1);
         EXPECT_EQ(t.s_Colour, "$FFFF0000");
       }},
      {"colour 0", Ints({0}) + head.substr(4), true, false,
       [](const TTrack& t) {
         EXPECT_EQ(t.i_Colour, 0);
         EXPECT_EQ(t.s_Colour, "$FF00FF66");  // the colour before stays
       }},
  };
  // The stray wall point shows that a refused load erases the lists, not just the name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vqtest::WriteFile(SavedTrackPath("Damaged"), c.bytes);
    track->name = "Before";
    track->SetTrackColour(2);
    track->l_wallpoints.push_back(TWayPoint::Create(1, 1, 1));
    vqtest::LogCapture log;
    track->LoadTrack("Damaged", false);
    EXPECT_EQ(track->name, c.loads ? "Damaged" : "");
    if (!c.loads) {
      EXPECT_TRUE(log.Contains("ERROR!"));
      EXPECT_EQ(track->i_Colour, 2);
      TTrack erased;
      ExpectSameContent(*track, erased);
    }
    if (c.check) c.check(*track);
    // Warnings are checked in every case, refused ones included.
    EXPECT_EQ(log.Contains("WARNING!"), c.warns);
  }
}

// The sample filled to every cap saves under kMaxTrackFileBytes and loads back whole, with no
// warning.
TEST_F(TrackFileTest, ATrackAtEveryCapStaysUnderOneMegabyteAndLoadsWhole) {
  FillSample(*track);
  FillToCaps(*track);
  ASSERT_TRUE(track->SaveTrack("Full"));
  EXPECT_LT(Saved("Full").size(), kMaxTrackFileBytes);
  track->EraseTrack();
  vqtest::LogCapture log;
  track->LoadTrack("Full", false);
  EXPECT_FALSE(log.Contains("WARNING!"));
  EXPECT_EQ(track->l_objects.size(), kMaxObjects);
  EXPECT_EQ(track->l_waylines.size(), kMaxCheckPointLines);
  for (const TWayPointList& line : track->l_waypoints) EXPECT_EQ(line.size(), kMaxRacingLinePoints);
  EXPECT_EQ(track->l_pitwaypoints.size(), kMaxPitLanePoints);
  EXPECT_EQ(track->l_wallpoints.size(), kMaxWallPoints);
}

// A cell is driven in quarter turns (one above 0 degrees, two above 90, three above 180), so it
// loads turned that way and is drawn as it is driven; objects keep their angle.
TEST_F(TrackFileTest, CellRotationsLoadAsQuarterTurns) {
  struct Case {
    int32_t stored, loaded;
  } cases[] = {{10, 90},   {45, 90},   {91, 180},  {-90, 0},   {0, 0},      {90, 90},
               {180, 180}, {181, 270}, {270, 270}, {360, 270}, {1000, 270}, {INT32_MIN, 0}};
  // Each stored angle goes in column i of row 5 on both levels, as a plain anchor with id 0.
  for (int level = 0; level < 2; ++level)
    for (size_t i = 0; i < std::size(cases); ++i)
      track->tile_level[level][i][5] = {0, cases[i].stored, -1, -1, 0};
  // Object angles that a cell would round, such as 45 and -30, are kept as written.
  track->l_objects = {{0, 45, 300, 300, 0}, {1, -30, 300, 300, 0}};
  // WriteTrackFile writes the track without SaveTrack's checks, so this track with no grid can
  // still be written. Examples: stored 45 loads 90, 360 loads 270 and INT32_MIN loads 0.
  ASSERT_TRUE(WriteTrackFile(*track, SavedTrackPath("Turned")));
  track->LoadTrack("Turned", false);
  for (int level = 0; level < 2; ++level)
    for (size_t i = 0; i < std::size(cases); ++i)
      EXPECT_EQ(track->tile_level[level][i][5].rotation, cases[i].loaded)
          << "level " << level << ", stored " << cases[i].stored;
  ASSERT_EQ(track->l_objects.size(), 2u);
  EXPECT_EQ(track->l_objects[0].rotation, 45);
  EXPECT_EQ(track->l_objects[1].rotation, -30);
}

TEST_F(TrackFileTest, LoadReadsTheLapRecordAndPlacesTheCameraOnTheUsedCells) {
  vqtest::TemplateDb database;
  // A records row for the track named Bounds; the load reads laprecord and lapholder from it.
  ASSERT_TRUE(
      WriteDatabase({{"INSERT INTO records (trackname, laprecord, lapholder) VALUES (?1, ?2, ?3)",
                      {"Bounds", "61234", "Krait"}}}));
  // Anchors from column 2 to 18 and row 1 to 4; a 2 x 2 tile at the far corner covers cells
  // beyond them, which do not count.
  track->tile_level[1][2][3] = {0, 0, -1, -1, 0};
  track->tile_level[1][18][1] = {0, 0, -1, -1, 0};
  track->tile_level[1][10][4] = {2, 0, -1, -1, 0};
  track->tile_level[1][11][5] = {-1, 0, 10, 4, 0};
  track->tile_level[1][19][1] = {-1, 0, 18, 1, 0};
  track->tile_level[0][0][0] = {0, 0, -1, -1, 0};  // the base level does not count either
  ASSERT_TRUE(WriteTrackFile(*track, SavedTrackPath("Bounds")));
  track->EraseTrack();

  track->LoadTrack("Bounds", false);
  EXPECT_EQ(track->laprecord, 61234);
  EXPECT_EQ(track->lapholder, "Krait");
  EXPECT_EQ(track->mapoffsetx, -22);
  EXPECT_EQ(track->mapoffsety, -6);
  EXPECT_EQ(track->actualtrackw, 256);
  EXPECT_EQ(track->actualtrackh, 48);
  // The load runs one camera update: in the editor (mode 1) that leaves the start origin.
  EXPECT_EQ(originx, -512.0f);
  EXPECT_EQ(originy, -256.0f);

  // A track without a record row has none; a track that is not there leaves no name or record.
  ASSERT_TRUE(WriteTrackFile(*track, SavedTrackPath("Fresh")));
  track->LoadTrack("Fresh", false);
  EXPECT_EQ(track->laprecord, 0);
  EXPECT_EQ(track->lapholder, "");
  track->laprecord = 5;
  track->lapholder = "Krait";
  // Loading a missing file clears the name and the record and leaves the grid erased: the cell at
  // (2, 3) is empty again.
  track->LoadTrack("Nowhere", false);
  EXPECT_EQ(track->name, "");
  EXPECT_EQ(track->laprecord, 0);
  EXPECT_EQ(track->lapholder, "");
  EXPECT_EQ(track->tile_level[1][2][3].id, -1);

  // A track level without a tile counts as its top-left cell.
  TTrack empty;
  ASSERT_TRUE(WriteTrackFile(empty, SavedTrackPath("Empty")));
  track->LoadTrack("Empty", false);
  EXPECT_EQ(track->mapoffsetx, 10);
  EXPECT_EQ(track->mapoffsety, 10);
  EXPECT_EQ(track->actualtrackw, 0);
  EXPECT_EQ(originx, 0.0f);
  EXPECT_EQ(originy, 0.0f);
}

// A track in the embedded files under Inc/Tracks/ loads from there even when a saved file of that
// name holds another track.
TEST_F(TrackFileTest, BuiltInTracksWinOverASavedFileOfTheSameName) {
  TTrack builtin;
  FillSample(builtin);
  // static keeps the bytes alive after the test, while the entry stays registered.
  static const std::vector<uint8_t> bytes = EncodeTrack(builtin);
  IncbinAdd("Inc/Tracks/Embedded_Sample.trk", bytes.data(), static_cast<int32_t>(bytes.size()));
  ASSERT_TRUE(IsBuiltInTrack("Embedded_Sample"));

  TTrack other;
  other.SetTrackColour(8);
  vqtest::WriteFile(SavedTrackPath("Embedded_Sample"), Bytes(EncodeTrack(other)));
  track->LoadTrack("Embedded_Sample", false);
  ExpectSameTrack(*track, builtin);

  // Such a file could never be loaded, so the name is refused for saving.
  EXPECT_FALSE(track->SaveTrack("Embedded_Sample"));
  EXPECT_EQ(notices_, std::vector<std::string>{"CMESSAGE_EDITORWARNING_TRACKNAME"});
  // The refused save leaves the saved file untouched.
  EXPECT_EQ(Saved("Embedded_Sample"), Bytes(EncodeTrack(other)));
}

// Valid names have 1 to 64 characters, counted as UTF-8 and not as bytes. They may not start with
// a dot, hold two dots in a row, or contain a slash, a backslash or a NUL; a single dot inside is
// allowed.
TEST_F(TrackFileTest, TrackNames) {
  struct Case {
    std::string name;
    bool valid;
  } cases[] = {{"Oval", true},
               {"Devuze 2", true},
               {"x", true},
               {std::string(64, 'a'), true},
               {std::string(65, 'a'), false},
               {"", false},
               {".hidden", false},
               {"..", false},
               {"a..b", false},
               {"../Oval", false},
               {"sub/Oval", false},
               {"sub\\Oval", false},
               {std::string("Ov\0al", 5), false},
               {"Ova.l", true},
               {"\xc3\xa9t\xc3\xa9", true}};
  for (const Case& c : cases) EXPECT_EQ(IsValidTrackName(c.name), c.valid) << c.name;
  // Sixty-four letters of two bytes each are 64 characters.
  std::string wide;
  for (int i = 0; i < 64; ++i) wide += "\xc3\xa9";
  EXPECT_TRUE(IsValidTrackName(wide));

  FillSample(*track);
  // Each invalid name is refused with the name notice alone.
  for (const Case& c : cases) {
    if (c.valid) continue;
    notices_.clear();
    EXPECT_FALSE(track->SaveTrack(c.name)) << c.name;
    EXPECT_EQ(notices_, std::vector<std::string>{"CMESSAGE_EDITORWARNING_TRACKNAME"});
  }
  // Nothing was written: Tracks/ is empty, and the save folder holds that one entry only.
  EXPECT_TRUE(ReadDir(gSaveLoc + "Tracks/").empty());
  EXPECT_EQ(ReadDir(gSaveLoc).size(), 1u);

  // Loading never leaves the save folder's "Tracks/" either.
  ASSERT_TRUE(WriteTrackFile(*track, gSaveLoc + "Outside.trk"));
  track->EraseTrack();
  track->name = "Before";
  track->LoadTrack("../Outside", false);
  EXPECT_EQ(track->name, "");
  // The load is refused, so the name is cleared and the grid stays erased.
  EXPECT_EQ(track->tile_level[1][4][2].id, -1);
}

// Each case starts from the sample, changes it and saves over Kept, which holds "older". A grid
// problem stops the save with only the grid notice, even when a list is also over its cap. Missing
// racing lines, pit lane or check-points only warn, and the file is still written. A list over its
// cap stops the save with the save-failed notice.
TEST_F(TrackFileTest, SaveChecksTheGridFirstAndWarnsOfWhatIsMissing) {
  vqtest::WriteFile(SavedTrackPath("Kept"), "older");
  struct Case {
    const char* what;
    std::function<void(TTrack&)> change;
    std::vector<std::string> notices;
    bool written;
  } cases[] = {
      {"two of the front grid tile",
       [](TTrack& t) {
         // A second front grid tile makes the grid invalid.
         t.tile_level[1][20][20] = {kGrid4, 0, -1, -1, 0};
       },
       {"CMESSAGE_EDITORWARNING_GRID"},
       false},
      {"no back grid tile, and nothing else either",
       [](TTrack& t) {
         t.EraseTrack();
         t.tile_level[1][6][2] = {kGrid4, 0, -1, -1, 0};
         t.tile_level[1][5][2] = {kGrid8, 0, -1, -1, 0};
       },
       {"CMESSAGE_EDITORWARNING_GRID"},
       false},
      {"a grid tile on the base level only",
       [](TTrack& t) {
         t.tile_level[1][4][2] = {};
         t.tile_level[0][4][2] = {kGrid12, 0, -1, -1, 0};
       },
       {"CMESSAGE_EDITORWARNING_GRID"},
       false},
      {"a grid tile id beyond the tile set",
       [](TTrack& t) {
         // An id past the 21 names does not count as a grid tile.
         t.tile_level[1][4][2] = {kGrid12 + 100, 0, -1, -1, 0};
       },
       {"CMESSAGE_EDITORWARNING_GRID"},
       false},
      {"the grid alone",
       [](TTrack& t) {
         for (auto& line : t.l_waypoints) line.clear();
         t.l_pitwaypoints.clear();
         t.l_waylines.clear();
         t.l_wallpoints.clear();
       },
       {"CMESSAGE_EDITORWARNING_RACINGLINES", "CMESSAGE_EDITORWARNING_PITLANE",
        "CMESSAGE_EDITORWARNING_CHECKPOINTS"},
       true},
      {"no walls", [](TTrack& t) { t.l_wallpoints.clear(); }, {}, true},
      {"every list at its cap", FillToCaps, {}, true},
      {"one object too many",
       [](TTrack& t) {
         t.l_objects.resize(kMaxObjects + 1, TTileData{0, 0, 64, 64, 0});
       },
       {"CMESSAGE_EDITORWARNING_SAVEFAILED"},
       false},
      {"one check-point line too many",
       [](TTrack& t) {
         while (t.l_waylines.size() <= kMaxCheckPointLines)
           t.l_waylines.push_back(TWayLine::Create(1, 0, 0));
       },
       {"CMESSAGE_EDITORWARNING_SAVEFAILED"},
       false},
      {"one point too many in the last racing line",
       [](TTrack& t) {
         t.l_waypoints[9].resize(kMaxRacingLinePoints + 1, TWayPoint::Create(1, 0, 0));
       },
       {"CMESSAGE_EDITORWARNING_SAVEFAILED"},
       false},
      {"one pit-lane point too many",
       [](TTrack& t) {
         t.l_pitwaypoints.resize(kMaxPitLanePoints + 1, TWayPoint::Create(1, 0, 0));
       },
       {"CMESSAGE_EDITORWARNING_SAVEFAILED"},
       false},
      {"one wall point too many, and no racing line",
       [](TTrack& t) {
         // An over-cap list fails the save even with no racing line, and no racing-line warning is
         // given then.
         t.l_wallpoints.resize(kMaxWallPoints + 1, TWayPoint::Create(1, 0, 0));
         for (auto& line : t.l_waypoints) line.clear();
       },
       {"CMESSAGE_EDITORWARNING_SAVEFAILED"},
       false},
      {"too many objects and no grid",
       [](TTrack& t) {
         t.l_objects.resize(kMaxObjects + 1);
         t.tile_level[1][4][2] = {};
       },
       {"CMESSAGE_EDITORWARNING_GRID"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notices_.clear();
    track->EraseTrack();
    FillSample(*track);
    c.change(*track);
    EXPECT_EQ(track->SaveTrack("Kept"), c.written);
    EXPECT_EQ(notices_, c.notices);
    // A written save holds exactly the encoding of the changed track; a refused one leaves
    // "older".
    EXPECT_EQ(Saved("Kept"), c.written ? Bytes(EncodeTrack(*track)) : "older");
    // Kept is reset so that every case starts from the older file.
    vqtest::WriteFile(SavedTrackPath("Kept"), "older");
  }
}

TEST_F(TrackFileTest, AFailedSaveKeepsTheOlderFile) {
  FillSample(*track);
  vqtest::WriteFile(SavedTrackPath("Kept"), "older");
  {
    // The size limit makes writing the new file fail part-way; afterwards the older file remains
    // and no Kept.trk.part is left.
    vqtest::FileSizeLimit full_disk(1024);  // the new file is refused part-way
    EXPECT_FALSE(track->SaveTrack("Kept"));
  }
  EXPECT_EQ(notices_, std::vector<std::string>{"CMESSAGE_EDITORWARNING_SAVEFAILED"});
  EXPECT_EQ(Saved("Kept"), "older");
  std::vector<std::string> names = ReadDir(ExtractDir(SavedTrackPath("Kept")));
  EXPECT_EQ(std::count(names.begin(), names.end(), "Kept.trk.part"), 0);

  notices_.clear();
  CreateDir(SavedTrackPath("Folder"));  // the new file cannot take the name
  EXPECT_FALSE(track->SaveTrack("Folder"));
  EXPECT_EQ(notices_, std::vector<std::string>{"CMESSAGE_EDITORWARNING_SAVEFAILED"});
  // No .part file is left in the folder case either.
  EXPECT_EQ(FileType(SavedTrackPath("Folder") + ".part"), 0);

  // A track file linked to a pipe or to a folder is not replaced: the save fails and says so.
  ASSERT_EQ(mkfifo((root_ / "pipe").c_str(), 0644), 0);
  CreateDir(root_ / "folder");
  // The Piped and Linked track files are symbolic links to the FIFO and to the folder under root_.
  ASSERT_EQ(symlink((root_ / "pipe").c_str(), SavedTrackPath("Piped").c_str()), 0);
  ASSERT_EQ(symlink((root_ / "folder").c_str(), SavedTrackPath("Linked").c_str()), 0);
  for (const char* name : {"Piped", "Linked"}) {
    notices_.clear();
    vqtest::LogCapture log;
    EXPECT_FALSE(track->SaveTrack(name)) << name;
    EXPECT_EQ(notices_, std::vector<std::string>{"CMESSAGE_EDITORWARNING_SAVEFAILED"}) << name;
    EXPECT_TRUE(
        log.Contains("ERROR! >>>>>>>>>>>>>> Track could not be saved: " + SavedTrackPath(name)))
        << name;
  }
  // The link targets are untouched: the pipe is still a FIFO and the folder is still empty.
  struct stat st {};
  ASSERT_EQ(stat((root_ / "pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(ReadDir(root_ / "folder").empty());
}
