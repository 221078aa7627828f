// The editor's input step: the rotation shared by tiles and objects, objects on their snap grid,
// the switch to the editor menu and back, the palette column's clicks, and the Delete key.
#include "editor/track_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/input.h"
#include "platform/system.h"
#include "support/editor_support.h"
#include "track/track.h"
#include "track/track_file.h"
#include "track/track_globals.h"

namespace {

using vqtest::EditorWorld;
using vqtest::kKeyDelete;
using vqtest::kKeyEscape;
using vqtest::kKeyLeftControl;
using vqtest::kKeyLeftShift;

// The map, clear of the palette column.
constexpr int kMapX = 300, kMapY = 200;

// The expected rotations follow one rule per level. On level 2 a right click adds 90 and 270 goes
// to 0. On level 3 it adds 15 and keeps 360 before wrapping to 0; with Shift it takes 15 away and
// 0 goes to 360. Levels 4 and 7 leave the rotation alone. Tiles start from what objects left: 15
// gives 105, then 195, then 0 rather than 285.
TEST(TrackInput, RightClicksTurnTheRotationThatTilesAndObjectsShare) {
  struct Step {
    int level;
    bool shift;
    int rot;  // after the click
  };
  struct Case {
    const char* what;
    int start;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"tiles by quarter turns",
       0,
       {{2, false, 90}, {2, false, 180}, {2, false, 270}, {2, false, 0}, {2, false, 90}}},
      {"objects reach 360 before 0", 345, {{3, false, 360}, {3, false, 0}}},
      {"objects back from 0 to 360", 0, {{3, true, 360}, {3, true, 345}}},
      {"an object's 15 then tiles",
       0,
       {{3, false, 15}, {2, false, 105}, {2, false, 195}, {2, false, 0}}},
      {"Shift does not turn tiles back", 90, {{2, true, 180}}},
      {"the other levels leave it", 45, {{4, false, 45}, {7, true, 45}}},
  };
  for (const Case& c : cases) {
    EditorWorld world;
    track->currentrot = c.start;
    for (const Step& s : c.steps) {
      track->editlevel = s.level;
      if (s.shift)
        EditorWorld::Click(2, kMapX, kMapY, {kKeyLeftShift});
      else
        EditorWorld::Click(2, kMapX, kMapY);
      EXPECT_EQ(track->currentrot, s.rot) << c.what;
    }
  }
}

// A fresh world is expected to start at rotation 0, so one right click on the object level leaves
// 15. The left click at (300, 200) lands in cell (1, 0), since 300 / 256 = 1 and 200 / 256 = 0,
// and the tile placed there keeps 15 instead of a quarter turn.
TEST(TrackInput, ATileTakesTheRotationObjectsLeft) {
  EditorWorld world;
  track->editlevel = TTrack::kEditObjects;
  EditorWorld::Click(2, kMapX, kMapY);
  track->editlevel = TTrack::kEditTrack;
  EditorWorld::Click(1, kMapX, kMapY);
  const TTileData& cell = track->tile_level[1][1][0];
  EXPECT_EQ(cell.id, 0);
  EXPECT_EQ(cell.rotation, 15);
}

// Objects are stored at the world point floored to a multiple of 32, so (100, 47) gives (96, 32).
// The rotation and the chosen tile are taken at the click, and life starts at 0.
TEST(TrackInput, ObjectsSnapAndShiftPutsOneBeneathTheRest) {
  EditorWorld world;
  track->editlevel = TTrack::kEditObjects;
  track->currentrot = 30;
  TTileSet::selectedtile = 2;
  EditorWorld::Click(1, 100, 47);
  ASSERT_EQ(track->l_objects.size(), 1u);
  const TTileData& o = track->l_objects[0];
  EXPECT_EQ(o.id, 2);
  EXPECT_EQ(o.rotation, 30);
  EXPECT_EQ(o.parentx, 96);
  EXPECT_EQ(o.parenty, 32);
  EXPECT_EQ(o.life, 0);

  // The camera's offset counts: world point (431, 95) under (131, 55).
  originx = -300;
  originy = -40;
  TTileSet::selectedtile = 1;
  // With the camera at (-300, -40), (131, 55) becomes world (431, 95), stored as (416, 64). Shift
  // puts the new object at the front of the list, so the earlier one moves to index 1.
  EditorWorld::Click(1, 131, 55, {kKeyLeftShift});
  ASSERT_EQ(track->l_objects.size(), 2u);
  EXPECT_EQ(track->l_objects[0].id, 1);
  EXPECT_EQ(track->l_objects[0].parentx, 416);
  EXPECT_EQ(track->l_objects[0].parenty, 64);
  EXPECT_EQ(track->GetClosestOb(416, 64), 1);

  // A choice beyond the objects places nothing.
  TTileSet::selectedtile = 3;
  EditorWorld::Click(1, 200, 200);
  EXPECT_EQ(track->l_objects.size(), 2u);
}

TEST(TrackInput, ControlClickDeletesTheNearestObjectTheEarlierOnATie) {
  EditorWorld world;
  track->editlevel = TTrack::kEditObjects;
  // Nothing to delete: nothing happens.
  EditorWorld::Click(1, kMapX, kMapY, {kKeyLeftControl});
  EXPECT_TRUE(track->l_objects.empty());
  // The entries are id, rotation, x, y and life. From (200, 100) the first two lie 100 away and
  // the third 300, so the tie removes id 0 and the other two keep their order.
  track->l_objects = {{0, 0, 100, 100, 0}, {1, 0, 300, 100, 0}, {2, 0, 200, 400, 0}};
  // (200, 100) lies 100 from the first two.
  EditorWorld::Click(1, 200, 100, {kKeyLeftControl});
  ASSERT_EQ(track->l_objects.size(), 2u);
  EXPECT_EQ(track->l_objects[0].id, 1);
  EXPECT_EQ(track->l_objects[1].id, 2);
}

// The menu handler runs only on the way into the menu, and the mouse is hidden while the menu
// shows.
TEST(TrackInput, EscapeSwitchesBetweenEditingAndTheMenuOncePerPress) {
  EditorWorld world;
  int opened = 0;
  SetEditorMenuHandler([&] { ++opened; });
  track->editlevel = TTrack::kEditCheckPoints;
  InjectMouseMove(kMapX, kMapY);
  InjectMouseButton(1, true);
  InjectMouseButton(1, false);
  EditorWorld::Hit(kKeyEscape);
  EXPECT_EQ(track->mode, TTrack::kEditorMenu);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(MouseHidden());
  // The click of the step that opened the menu was flushed.
  EXPECT_TRUE(track->l_waylines.empty());

  // The menu takes no map clicks.
  EditorWorld::Click(1, kMapX, kMapY);
  EXPECT_TRUE(track->l_waylines.empty());
  EXPECT_EQ(track->mode, TTrack::kEditorMenu);

  EditorWorld::Hit(kKeyEscape);
  EXPECT_EQ(track->mode, TTrack::kEditing);
  EXPECT_FALSE(MouseHidden());
  EXPECT_EQ(opened, 1);
  // A further step with Escape no longer pressed must not switch back, which limits the switch to
  // once per press.
  track->Update();
  EXPECT_EQ(track->mode, TTrack::kEditing);
}

// P is bound to pause here, and Escape still opens the menu while pause is bound elsewhere.
// OpControls is global, so the start bindings are put back for the tests that follow.
TEST(TrackInput, ThePauseControlSwitchesTheMenuAsEscapeDoes) {
  EditorWorld world;
  OpControls[kControlPause] = 80;  // P
  EditorWorld::Hit(80);
  EXPECT_EQ(track->mode, TTrack::kEditorMenu);
  EditorWorld::Hit(80);
  EXPECT_EQ(track->mode, TTrack::kEditing);
  EditorWorld::Hit(kKeyEscape);
  EXPECT_EQ(track->mode, TTrack::kEditorMenu);
  OpControls = kStartControls;
}

// With editing off, the wall click adds no point, Delete leaves the one way line, and Escape opens
// no menu.
TEST(TrackInput, RacingAndPausedTakeNoEdits) {
  for (int32_t mode : {TTrack::kRacing, TTrack::kPaused}) {
    EditorWorld world;
    track->mode = mode;
    track->editing = false;
    track->editlevel = TTrack::kEditWalls;
    track->l_waylines.push_back(TWayLine::Create(1, 5, 5));
    EditorWorld::Click(1, kMapX, kMapY);
    EditorWorld::Hit(kKeyDelete);
    EditorWorld::Hit(kKeyEscape);
    EXPECT_TRUE(track->l_wallpoints.empty()) << mode;
    EXPECT_EQ(track->l_waylines.size(), 1u) << mode;
    EXPECT_EQ(track->mode, mode);
  }
}

// On the tile and object levels a left click at x = 736 or more goes only to the palette. At 740,
// cell (2, 1) stays empty and no object is added. At 735, tile 0 lands in that cell, since 735 /
// 256 = 2 and 300 / 256 = 1, and an object is added.
TEST(TrackInput, ThePaletteColumnKeepsTileAndObjectClicksOffTheMap) {
  // One complete check-point line stands before each click.
  struct Case {
    int level, button, x, y;
    size_t lines, objects;  // after the click
    int tile_at_column;     // id of cell (2, 1) under x = 740 at y = 300
  };
  // The palette's squares start at x = 736.
  const Case cases[] = {
      {TTrack::kEditTrack, 1, 740, 300, 1, 0, -1},
      {TTrack::kEditTrack, 1, 735, 300, 1, 0, 0},
      {TTrack::kEditObjects, 1, 736, 300, 1, 0, -1},
      {TTrack::kEditObjects, 1, 735, 300, 1, 1, -1},
      {TTrack::kEditCheckPoints, 1, 740, 300, 2, 0, -1},
      // A right click in the column, or a left click in its top square, turns the page instead.
      {TTrack::kEditCheckPoints, 2, 740, 300, 1, 0, -1},
      {TTrack::kEditCheckPoints, 1, 740, 30, 1, 0, -1},
  };
  for (const Case& c : cases) {
    EditorWorld world;
    // Create leaves the second end at (-1, -1). Setting x2 completes the line, so a left click
    // that reaches the map starts a second line and the count becomes 2.
    track->l_waylines.push_back(TWayLine::Create(1, 5, 5));
    track->l_waylines.back()->x2 = 9;
    track->editlevel = c.level;
    EditorWorld::Click(c.button, c.x, c.y);
    EXPECT_EQ(track->l_waylines.size(), c.lines) << c.level << " at " << c.x << "," << c.y;
    EXPECT_EQ(track->l_objects.size(), c.objects) << c.level << " at " << c.x;
    EXPECT_EQ(track->tile_level[1][2][1].id, c.tile_at_column) << c.level << " at " << c.x;
  }
}

TEST(TrackInput, DeleteEmptiesTheLevelsListAtOnce) {
  struct Case {
    int level;
    bool control;
    std::vector<size_t> sizes;  // objects, lines, racing line 3, racing line 4, pit lane, walls
  };
  const Case cases[] = {
      {TTrack::kEditTrack, true, {2, 2, 2, 2, 2, 2}},
      {TTrack::kEditObjects, false, {2, 2, 2, 2, 2, 2}},
      {TTrack::kEditObjects, true, {0, 2, 2, 2, 2, 2}},
      {TTrack::kEditCheckPoints, false, {2, 0, 2, 2, 2, 2}},
      {TTrack::kEditRacingLine, false, {2, 2, 0, 2, 2, 2}},
      {TTrack::kEditPitLane, false, {2, 2, 2, 2, 0, 2}},
      {TTrack::kEditWalls, false, {2, 2, 2, 2, 2, 0}},
  };
  for (const Case& c : cases) {
    EditorWorld world;
    for (int i = 1; i <= 2; ++i) {
      track->l_objects.push_back({0, 0, i, i, 0});
      track->l_waylines.push_back(TWayLine::Create(i, i, i));
      for (TWayPointList* list : {&track->l_waypoints[3], &track->l_waypoints[4],
                                  &track->l_pitwaypoints, &track->l_wallpoints})
        list->push_back(TWayPoint::Create(i, i, i));
    }
    track->editlevel = c.level;
    track->currentracingline = 3;
    InjectMouseMove(kMapX, kMapY);
    if (c.control) InjectKey(kKeyLeftControl, true);
    EditorWorld::Hit(kKeyDelete);
    InjectKey(kKeyLeftControl, false);
    const std::vector<size_t> sizes = {track->l_objects.size(),      track->l_waylines.size(),
                                       track->l_waypoints[3].size(), track->l_waypoints[4].size(),
                                       track->l_pitwaypoints.size(), track->l_wallpoints.size()};
    EXPECT_EQ(sizes, c.sizes) << "level " << c.level;
  }
}

TEST(TrackInput, ADeletePressActsOnlyWhereItWasPressed) {
  EditorWorld world;
  track->l_waylines.push_back(TWayLine::Create(1, 5, 5));
  track->l_objects.push_back({0, 0, 5, 5, 0});
  InjectMouseMove(kMapX, kMapY);
  // Pressed on the tile level, and on the object level without Control: nothing to clear there.
  track->editlevel = TTrack::kEditTrack;
  EditorWorld::Hit(kKeyDelete);
  track->editlevel = TTrack::kEditObjects;
  EditorWorld::Hit(kKeyDelete);
  // Neither press waits to clear a list later.
  InjectKey(kKeyLeftControl, true);
  // In each of these steps Delete is not pressed. The first holds Control on the object level, and
  // the next switches to the check-point level; either step would clear its list if a press had
  // been kept.
  track->Update();
  InjectKey(kKeyLeftControl, false);
  track->editlevel = TTrack::kEditCheckPoints;
  track->Update();
  EXPECT_EQ(track->l_objects.size(), 1u);
  EXPECT_EQ(track->l_waylines.size(), 1u);
}

// One short of kMaxObjects, the list takes one more object and posts no notice. The next click
// adds nothing and posts one notice with the limit message key.
TEST(TrackInput, AFullObjectListTakesNoMoreAndSaysSo) {
  EditorWorld world;
  track->editlevel = TTrack::kEditObjects;
  track->l_objects.assign(kMaxObjects - 1, TTileData{0, 0, 0, 0, 0});
  EditorWorld::Click(1, kMapX, kMapY);
  EXPECT_EQ(track->l_objects.size(), kMaxObjects);
  EXPECT_TRUE(world.notices().empty());
  EditorWorld::Click(1, kMapX, kMapY);
  EXPECT_EQ(track->l_objects.size(), kMaxObjects);
  EXPECT_EQ(world.notices(), std::vector<std::string>{"CMESSAGE_EDITORWARNING_LIMIT"});
}

}  // namespace
