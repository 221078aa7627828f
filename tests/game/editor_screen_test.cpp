// The editor's menu on the shipped GUI and a save folder of the test's own: saving under the
// typed name, the list of saved tracks, loading, deleting, leaving, and the menu's buttons as the
// dispatch runs them.
#include "game/editor_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/globals.h"
#include "game/dispatch.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/message_box.h"
#include "game/race_frame.h"
#include "game/race_loop.h"
#include "gui/qel.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "race/screen_message.h"
#include "support/db_support.h"
#include "support/editor_support.h"
#include "support/front_end_support.h"
#include "support/test_support.h"
#include "track/tile_set.h"
#include "track/track_file.h"
#include "track/track_globals.h"

namespace {

// Queues a GADGETSELECT event from source, the same as a click on it.
void Select(qel_TGadget* source) {
  qel_CreateEvent(qel_TEvent::GADGETSELECT, source, 0, 0, 0);
}

// One logic step of an editor run, in the loop's order: the track's step, the GUI's events, the
// editor's keys.
void EditorStep() {
  RaceModeStep();
  CheckQelInput();
  RaceStepTail();
}

// Down and then up at once, before any step runs.
void PressAndRelease(int key) {
  InjectKey(key, true);
  InjectKey(key, false);
}

// The first column of each row, in the table's order.
std::vector<std::string> ListedTracks() {
  std::vector<std::string> names;
  for (int row = 0; row < tbl_Editor_LoadTrack->CountItems(); ++row)
    names.push_back(tbl_Editor_LoadTrack->GetText(row, 0));
  return names;
}

// Each test gets a fresh save folder, template database and track; the editor screen is shown in
// its menu with the built-in track, and message boxes are recorded and answered by the per-frame
// hook.
class EditorScreenTest : public vqtest::FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    // Leaving the editor stores the track's lap record.
    db_ = std::make_unique<vqtest::TemplateDb>();
    gSaveLoc = save_.path();
    // The editor's list reads this folder; it starts empty, as the first test checks.
    CreateDir(gSaveLoc + "Tracks/");
    // The track's notices come up in the message box, as in the game.
    SetTrackNoticeHandler([](const std::string& key) { DoMessage(key, kNotice); });
    // A name left by an earlier run must not count as this track's file.
    gEditorTrackName.clear();
    track = TTrack::Create();
    // A built-in track passes every check of the save.
    track->LoadTrack("Test_Track", false);
    // The test starts in the editor's menu, where a run of the editor begins.
    track->mode = TTrack::kEditorMenu;
    track->editing = true;
    // Shows screen_editor and fills the load list from the empty folder.
    SetUpScreen_Editor();
    EveryFrame([this] {
      if (!vqtest::MessageBoxOpen()) return;
      boxes_.push_back(lbl_MessageBox_Description->GetText());
      vqtest::PressKey(answer_ == 1 ? 13 : 27);
    });
  }
  void TearDown() override {
    SetTrackNoticeHandler(nullptr);
    track.reset();
    db_.reset();
    // Cleared so later tests do not use this test's folder.
    gSaveLoc.clear();
    FrontEndTest::TearDown();
  }
  // A one-byte file: listed by its name, but not a track that loads.
  void Touch(const std::string& name) { vqtest::WriteFile(gSaveLoc + "Tracks/" + name, "x"); }
  // FileType gives 1 for an existing file and 0 for none, as these tests use it.
  bool Saved(const std::string& file) { return FileType(gSaveLoc + "Tracks/" + file) == 1; }

  vqtest::TempDir save_;
  std::unique_ptr<vqtest::TemplateDb> db_;
  int answer_ = 1;
};

TEST_F(EditorScreenTest, TheMenuShowsTheSavedTracksThatCanBeLoadedInByteOrder) {
  EXPECT_EQ(qel_ScreenName(), "screen_editor");
  EXPECT_EQ(tbl_Editor_LoadTrack->CountItems(), 0);
  EXPECT_EQ(tbl_Editor_LoadTrack->SelectedItem(), -1);

  // Only b.trk, a.trk and B.trk are listed: another extension, an upper-case ".TRK", a trailing
  // ".bak" and the bare ".trk" are left out.
  for (const char* file : {"b.trk", "a.trk", "notes.txt", ".trk", "B.trk", "Z.TRK", "c.trk.bak"})
    Touch(file);
  // Set so the check below shows SetUpScreen_Editor putting the race type back to normal.
  gRaceType = kRaceEliminator;
  SetUpScreen_Editor();
  // The whole name ".trk" names nothing that could be saved or deleted.
  EXPECT_EQ(ListedTracks(), (std::vector<std::string>{"B", "a", "b"}));
  // With rows present the first is selected, where the empty list had -1; byte order puts "B"
  // (0x42) before "a" (0x61).
  EXPECT_EQ(tbl_Editor_LoadTrack->SelectedItem(), 0);
  EXPECT_EQ(gRaceType, kRaceNormal);
  // Its own screen-change event never reaches the dispatch.
  EXPECT_EQ(qel_EventQueueSize(), 0);
  EXPECT_EQ(track->mode, TTrack::kEditorMenu);
}

TEST_F(EditorScreenTest, SavingTakesTheTypedNameOrRefusesItWithOneNotice) {
  const std::string refused = LocaleText("CMESSAGE_EDITORWARNING_TRACKNAME");
  struct Case {
    const char* typed;
    const char* shown;  // in the name field afterwards
    const char* file;   // written in the track folder, "" for none
  };
  const Case cases[] = {
      {"", "Track_0", "Track_0.trk"},
      {"Oval.trk", "Oval", "Oval.trk"},
      {"Oval.TRK", "Oval.TRK", "Oval.TRK.trk"},
      {".trk", "", ""},
      {"../x", "../x", ""},
      {"a/b", "a/b", ""},
      {"Test_Track", "Test_Track", ""},
  };
  // An empty name becomes Track_0; a lower-case ".trk" is cut from the typed name, an upper-case
  // one is kept and ".trk" added; ".trk" alone cuts to nothing and is refused, as are names with a
  // slash and the built-in track's name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    boxes_.clear();
    // Starts with nothing selected; every case, refused or not, still ends with the first row
    // selected.
    tbl_Editor_LoadTrack->SelectItem(-1);
    txt_Editor_TrackName->SetText(c.typed);
    Select(btn_Editor_SaveTrack);
    EXPECT_EQ(CheckQelInput(), 0);
    EXPECT_EQ(txt_Editor_TrackName->GetText(), c.shown);
    const std::vector<TScreenMessage>& messages = TScreenMessage::Messages();
    // An empty file name marks a refused case.
    if (*c.file) {
      EXPECT_TRUE(Saved(c.file));
      EXPECT_TRUE(boxes_.empty());
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].message, LocaleText("CMESSAGE_TRACKSAVED"));
      EXPECT_EQ(messages[0].x, 400);
      EXPECT_EQ(messages[0].y, 300);
    } else {
      EXPECT_EQ(boxes_, std::vector<std::string>{refused});
      EXPECT_TRUE(messages.empty());
    }
    EXPECT_EQ(tbl_Editor_LoadTrack->SelectedItem(), 0);
    EXPECT_EQ(track->mode, TTrack::kEditorMenu);
  }
  // Track_0.trk, Oval.trk and Oval.TRK.trk; the refused "../x" wrote nothing beside the folder.
  EXPECT_EQ(ReadDir(gSaveLoc + "Tracks").size(), 3u);
  EXPECT_EQ(FileType(gSaveLoc + "x.trk"), 0);
  EXPECT_EQ(ListedTracks(), (std::vector<std::string>{"Oval", "Oval.TRK", "Track_0"}));
}

TEST_F(EditorScreenTest, SavingOverAnotherOfThePlayersTracksAsksFirst) {
  // What a save of this track writes, to tell a replaced file from a touched one holding "x".
  const std::vector<uint8_t> bytes = EncodeTrack(*track);
  const std::string written(bytes.begin(), bytes.end());
  const auto file = [this](const std::string& name) {
    return vqtest::ReadFile(gSaveLoc + "Tracks/" + name);
  };
  const auto replace = [](const std::string& name) {
    return std::vector<std::string>{ReplaceItem(LocaleText("CMESSAGE_REPLACETRACK"), name)};
  };
  // Clears the recorded boxes and screen messages first, so each check sees only that save's.
  const auto save = [this](const std::string& typed, int answer) {
    boxes_.clear();
    TScreenMessage::ClearAll();
    answer_ = answer;
    txt_Editor_TrackName->SetText(typed);
    Select(btn_Editor_SaveTrack);
    EXPECT_EQ(CheckQelInput(), 0);
  };
  // The list becomes Loop, Oval in byte order, and row 1 selects Oval.
  Touch("Oval.trk");
  Touch("Loop.trk");
  UpdateLoadTrackTable();
  tbl_Editor_LoadTrack->SelectItem(1);

  // No keeps the file, the typed name and the list; the question names the listed track, which
  // a name in other letters also writes over.
  for (const char* typed : {"Oval.trk", "oval"}) {
    SCOPED_TRACE(typed);
    save(typed, 0);
    EXPECT_EQ(boxes_, replace("Oval"));
    EXPECT_EQ(file("Oval.trk"), "x");
    EXPECT_EQ(txt_Editor_TrackName->GetText(), typed);
    EXPECT_EQ(tbl_Editor_LoadTrack->SelectedItem(), 1);
    EXPECT_TRUE(TScreenMessage::Messages().empty());
  }
  // Yes writes the track over Oval.trk and shows one screen message.
  save("oval", 1);
  EXPECT_EQ(boxes_, replace("Oval"));
  EXPECT_EQ(file("Oval.trk"), written);
  EXPECT_EQ(ListedTracks(), (std::vector<std::string>{"Loop", "Oval"}));
  EXPECT_EQ(TScreenMessage::Messages().size(), 1u);

  // The track's own file, in any letters, is replaced without a question; another one asks.
  save("OVAL", 1);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(TScreenMessage::Messages().size(), 1u);
  save("Loop", 0);
  EXPECT_EQ(boxes_, replace("Loop"));
  EXPECT_EQ(file("Loop.trk"), "x");

  // A loaded track is its file's own.
  vqtest::WriteFile(gSaveLoc + "Tracks/Loop.trk", written);
  // Row 0 is Loop.
  tbl_Editor_LoadTrack->SelectItem(0);
  Select(btn_Editor_LoadTrack);
  CheckQelInput();
  save("Loop", 1);
  EXPECT_TRUE(boxes_.empty());
  save("Oval", 0);
  EXPECT_EQ(boxes_, replace("Oval"));

  // A name that the save refuses asks nothing, whatever file it might lead to.
  Touch("Test_Track.trk");
  vqtest::WriteFile(gSaveLoc + "x.trk", "x");
  for (const char* typed : {"Test_Track", "../x"}) {
    SCOPED_TRACE(typed);
    save(typed, 1);
    EXPECT_EQ(boxes_, std::vector<std::string>{LocaleText("CMESSAGE_EDITORWARNING_TRACKNAME")});
  }

  // A new track has no file of its own: the question comes before the save's checks.
  Select(btn_Editor_NewTrack);
  CheckQelInput();
  save("Loop", 0);
  EXPECT_EQ(boxes_, replace("Loop"));
  // No keeps Loop.trk as it was written above.
  EXPECT_EQ(file("Loop.trk"), written);
}

TEST_F(EditorScreenTest, LoadingTakesTheSelectedTrackAndNothingWithoutOne) {
  // The built-in track's object count, which the saved Loop.trk holds too.
  const size_t objects = track->l_objects.size();
  txt_Editor_TrackName->SetText("Loop");
  Select(btn_Editor_SaveTrack);
  CheckQelInput();
  // An erased track with one object and another name shows whether a load replaced it.
  track->EraseTrack();
  track->l_objects.push_back(TTileData{0, 0, 96, 32, 0});
  txt_Editor_TrackName->SetText("Unsaved");

  // No row selected: the track being built stays.
  tbl_Editor_LoadTrack->SelectItem(-1);
  Select(btn_Editor_LoadTrack);
  EXPECT_EQ(CheckQelInput(), 0);
  EXPECT_EQ(track->l_objects.size(), 1u);
  EXPECT_EQ(txt_Editor_TrackName->GetText(), "Unsaved");

  // Row 0 is Loop, the only saved track.
  tbl_Editor_LoadTrack->SelectItem(0);
  Select(btn_Editor_LoadTrack);
  EXPECT_EQ(CheckQelInput(), 0);
  EXPECT_EQ(track->name, "Loop");
  EXPECT_EQ(track->l_objects.size(), objects);
  EXPECT_EQ(txt_Editor_TrackName->GetText(), "Loop");
  EXPECT_EQ(track->mode, TTrack::kEditorMenu);
  EXPECT_EQ(qel_ScreenName(), "screen_editor");
}

TEST_F(EditorScreenTest, ATrackThatCannotBeLoadedIsNamedAndLeavesTheTrackAndItsNameAlone) {
  // A valid encoding, used to build the short and oversize files.
  const std::vector<uint8_t> good = EncodeTrack(*track);
  // Each file is listed, as its name is one the folder may hold.
  struct Case {
    const char* name;
    std::string bytes;  // "-" for a file gone since the list was filled
  };
  // Empty has no bytes, Cut stops one byte short of the header, Huge adds kMaxTrackFileBytes zero
  // bytes to a valid track, and Gone is listed, then deleted.
  const Case cases[] = {
      {"Empty", ""},
      {"Cut", std::string(good.begin(), good.begin() + kTrackHeadBytes - 1)},
      {"Huge", std::string(good.begin(), good.end()) + std::string(kMaxTrackFileBytes, '\0')},
      {"Gone", "-"},
  };
  const std::string name_before = track->name;
  const size_t objects = track->l_objects.size(), lines = track->l_waylines.size();
  // One tile cell, to catch a load that changed tiles before failing.
  const int32_t cell = track->tile_level[1][3][0].id;
  ASSERT_GT(objects, 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = std::string(c.name) + ".trk";
    vqtest::WriteFile(gSaveLoc + "Tracks/" + file, c.bytes);
    // The list is filled while the file exists, so Gone keeps its row after the delete.
    UpdateLoadTrackTable();
    if (c.bytes == "-") DeleteFile(gSaveLoc + "Tracks/" + file);
    ASSERT_EQ(ListedTracks(), std::vector<std::string>{c.name});
    boxes_.clear();
    txt_Editor_TrackName->SetText("Mine");
    Select(btn_Editor_LoadTrack);
    EXPECT_EQ(CheckQelInput(), 0);
    // Each failure brings one box naming the listed track.
    EXPECT_EQ(boxes_,
              std::vector<std::string>{ReplaceItem(LocaleText("CMESSAGE_TRACKNOTLOADED"), c.name)});
    EXPECT_EQ(txt_Editor_TrackName->GetText(), "Mine");
    EXPECT_EQ(track->name, name_before);
    EXPECT_EQ(track->l_objects.size(), objects);
    EXPECT_EQ(track->l_waylines.size(), lines);
    EXPECT_EQ(track->tile_level[1][3][0].id, cell);
    EXPECT_EQ(track->mode, TTrack::kEditorMenu);
    // Removed so the next case lists only its own file.
    DeleteFile(gSaveLoc + "Tracks/" + file);
  }
}

TEST_F(EditorScreenTest, KeysPressedOnTheMenuDoNotActOnTheTrackAfterwards) {
  // Each way back from the menu to editing, at a level whose list a Delete empties.
  struct Case {
    const char* what;
    int32_t level;
    std::function<void()> back;
  };
  const Case cases[] = {
      {"Continue", TTrack::kEditCheckPoints, [] { Select(btn_Editor_Continue); }},
      {"a level button", TTrack::kEditRacingLine, [] { Select(btn_Editor_ControlsRacingLine); }},
      {"Escape", TTrack::kEditWalls, [] { PressAndRelease(vqtest::kKeyEscape); }},
  };
  // The list a Delete empties at that level: waylines, the current racing line's points, or wall
  // points.
  const auto level_list = [](int32_t level) -> size_t {
    switch (level) {
      case TTrack::kEditCheckPoints:
        return track->l_waylines.size();
      case TTrack::kEditRacingLine:
        return track->l_waypoints[track->currentracingline].size();
      default:
        return track->l_wallpoints.size();
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reloaded each case, since the end of the previous one emptied a list.
    track->LoadTrack("Test_Track", false);
    track->mode = TTrack::kEditorMenu;
    track->editlevel = c.level;
    track->currentracingline = 0;
    const size_t before = level_list(c.level);
    ASSERT_GT(before, 0u);

    // A Delete, then "7" typed into the name field, on the menu.
    EditorStep();
    PressAndRelease(vqtest::kKeyDelete);
    PressAndRelease('7');
    // '7' is also typed as a character, which is what reaches the name field.
    InjectChar('7');
    EditorStep();
    c.back();
    EditorStep();
    // One step after the way back is enough to be editing; the next step reads keys while editing
    // and finds nothing left from the menu.
    EXPECT_EQ(track->mode, TTrack::kEditing);
    EditorStep();
    EXPECT_EQ(track->editlevel, c.level);
    EXPECT_EQ(level_list(c.level), before);
    EXPECT_EQ(track->currentracingline, 0);

    // Pressed while editing, they act.
    PressAndRelease('7');
    EditorStep();
    EXPECT_EQ(track->currentracingline, 7);
    track->currentracingline = 0;
    PressAndRelease(vqtest::kKeyDelete);
    EditorStep();
    EXPECT_EQ(level_list(c.level), 0u);
  }
}

TEST_F(EditorScreenTest, DeletingAsksWithTheNameAndRemovesOnlyThatFileOnYes) {
  for (const char* file : {"a.trk", "b.trk"}) Touch(file);
  UpdateLoadTrackTable();
  // Row 1 is b.
  tbl_Editor_LoadTrack->SelectItem(1);
  const size_t objects = track->l_objects.size();

  // No keeps the file and the selection.
  answer_ = 0;
  Select(btn_Editor_DeleteTrack);
  EXPECT_EQ(CheckQelInput(), 0);
  EXPECT_EQ(boxes_, std::vector<std::string>{ReplaceItem(LocaleText("CMESSAGE_DELETE"), "b")});
  EXPECT_TRUE(Saved("b.trk"));
  EXPECT_EQ(tbl_Editor_LoadTrack->SelectedItem(), 1);

  answer_ = 1;
  Select(btn_Editor_DeleteTrack);
  // Yes deletes b.trk only, refills the list and selects its first row; the track being edited is
  // untouched.
  CheckQelInput();
  EXPECT_FALSE(Saved("b.trk"));
  EXPECT_TRUE(Saved("a.trk"));
  EXPECT_EQ(ListedTracks(), std::vector<std::string>{"a"});
  EXPECT_EQ(tbl_Editor_LoadTrack->SelectedItem(), 0);
  EXPECT_EQ(track->l_objects.size(), objects);

  // Nothing selected: no question.
  boxes_.clear();
  tbl_Editor_LoadTrack->SelectItem(-1);
  Select(btn_Editor_DeleteTrack);
  CheckQelInput();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(Saved("a.trk"));
}

TEST_F(EditorScreenTest, LeavingEndsTheRunOnYesAndTheLastAnswerDecidesTheResult) {
  // No keeps the menu, and the result is 0 even after an earlier event of the call set 1.
  answer_ = 0;
  // Leaderboard OK sets the result to 1 earlier in the same call.
  Select(btn_Leaderboard_OK);
  Select(btn_Editor_Exit);
  EXPECT_EQ(CheckQelInput(), 0);
  EXPECT_EQ(boxes_, std::vector<std::string>{LocaleText("CMESSAGE_QUITEDITOR")});
  EXPECT_EQ(track->mode, TTrack::kEditorMenu);
  EXPECT_TRUE(track->editing);
  EXPECT_EQ(qel_ScreenName(), "screen_editor");

  answer_ = 1;
  Select(btn_Editor_Exit);
  // Yes returns 1, ends the track, leaves editing and goes back to the start screen.
  EXPECT_EQ(CheckQelInput(), 1);
  EXPECT_EQ(track->mode, TTrack::kEnded);
  EXPECT_FALSE(track->editing);
  EXPECT_EQ(qel_ScreenName(), "screen_start");
}

TEST_F(EditorScreenTest, TheMenuButtonsSwitchToEditingAtTheirLevelOrActInTheMenu) {
  struct Case {
    qel_TButton* button;
    int32_t level;
  };
  // The level buttons set their level; Continue comes after the walls case and keeps that level.
  const Case cases[] = {
      {btn_Editor_ControlsTrack, TTrack::kEditTrack},
      {btn_Editor_ControlsObjects, TTrack::kEditObjects},
      {btn_Editor_ControlsCheckPoints, TTrack::kEditCheckPoints},
      {btn_Editor_ControlsRacingLine, TTrack::kEditRacingLine},
      {btn_Editor_ControlsPitLane, TTrack::kEditPitLane},
      {btn_Editor_ControlsWalls, TTrack::kEditWalls},
      {btn_Editor_Continue, TTrack::kEditWalls},  // the level stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    track->mode = TTrack::kEditorMenu;
    // A tile and page other than 0, to see which buttons reset them.
    TTileSet::selectedtile = 3;
    track->tileset->page = 1;
    Select(c.button);
    EXPECT_EQ(CheckQelInput(), 0);
    EXPECT_EQ(track->mode, TTrack::kEditing);
    EXPECT_EQ(track->editlevel, c.level);
    const bool continued = c.button == btn_Editor_Continue;
    // Level buttons reset the tile choice and the tile-set page to 0; Continue keeps both.
    EXPECT_EQ(TTileSet::selectedtile, continued ? 3 : 0);
    EXPECT_EQ(track->tileset->page, continued ? 1 : 0);
  }

  track->mode = TTrack::kEditorMenu;
  // With colour 8 set, the base button leaves i_Colour at 1.
  track->SetTrackColour(8);
  Select(btn_Editor_ControlsBase);
  CheckQelInput();
  EXPECT_EQ(track->i_Colour, 1);
  // The new track is empty, with no objects or waylines and a cell of -1, while the menu and the
  // last level stay.
  Select(btn_Editor_NewTrack);
  CheckQelInput();
  EXPECT_TRUE(track->l_objects.empty());
  EXPECT_TRUE(track->l_waylines.empty());
  EXPECT_EQ(track->tile_level[1][0][0].id, -1);
  EXPECT_EQ(track->mode, TTrack::kEditorMenu);
  EXPECT_EQ(track->editlevel, TTrack::kEditWalls);
  // selectedtile is static and outlives this test, so it is put back.
  TTileSet::selectedtile = 0;
}

TEST_F(EditorScreenTest, AnEditorRunOpensOnTheTrackInTheMenuAndEndsWithTheExit) {
  const size_t objects = track->l_objects.size();
  // As an earlier run might leave things; TrackEditor must set each of these again.
  track->mode = TTrack::kEnded;
  track->editing = false;
  track->scale = 0.5f;
  txt_Editor_TrackName->SetText("Old");
  Touch("a.trk");
  // What an earlier run loaded is not the track of this one.
  gEditorTrackName = "a";
  // Checks the state at the run's first frame, then saves under "a", which asks to replace a.trk.
  Then([&] {
    EXPECT_EQ(track->mode, TTrack::kEditorMenu);
    EXPECT_TRUE(track->editing);
    EXPECT_EQ(track->racestatus, 1);
    EXPECT_EQ(track->scale, 1.0f);
    EXPECT_EQ(track->totallaps, 1000);
    EXPECT_EQ(track->l_objects.size(), objects);
    EXPECT_EQ(txt_Editor_TrackName->GetText(), LocaleText("New Track"));
    EXPECT_EQ(ListedTracks(), std::vector<std::string>{"a"});
    EXPECT_EQ(qel_ScreenName(), "screen_editor");
    txt_Editor_TrackName->SetText("a");
    Select(btn_Editor_SaveTrack);
  });
  // Once the question is answered.
  std::function<void()> leave = [&] {
    if (vqtest::MessageBoxOpen())
      Then(leave);
    else
      Select(btn_Editor_Exit);
  };
  Then(leave);
  // The run itself returns 0 after the exit.
  EXPECT_EQ(TrackEditor(), 0);
  EXPECT_EQ(boxes_, (std::vector<std::string>{ReplaceItem(LocaleText("CMESSAGE_REPLACETRACK"), "a"),
                                              LocaleText("CMESSAGE_QUITEDITOR")}));
  EXPECT_EQ(track->mode, TTrack::kEnded);
  EXPECT_FALSE(track->editing);
  EXPECT_EQ(qel_ScreenName(), "screen_start");
}

}  // namespace

namespace {

// What is deleted is the row selected when Yes is given, and only a file of the track folder.
TEST_F(EditorScreenTest, DeletingTakesTheSelectionAsItStandsAtTheYes) {
  struct Case {
    const char* what;
    std::function<void()> during;   // while the question waits
    std::vector<std::string> left;  // the track folder afterwards
  };
  // The row selected when Yes comes decides: b, a, none, or a row renamed to a path outside the
  // folder, which deletes nothing.
  const Case cases[] = {
      {"the selection kept", nullptr, {".trk", "a.trk"}},
      {"the selection moved to a", [] { tbl_Editor_LoadTrack->SelectItem(0); }, {".trk", "b.trk"}},
      {"the selection gone",
       [] { tbl_Editor_LoadTrack->SelectItem(-1); },
       {".trk", "a.trk", "b.trk"}},
      {"the row naming a file outside the folder",
       [] { tbl_Editor_LoadTrack->SetText(1, 0, "../outside"); },
       {".trk", "a.trk", "b.trk"}},
  };
  // Points at the current case's action during the delete call and is null outside it; an empty
  // function is skipped.
  const std::function<void()>* during = nullptr;
  EveryFrame([&] {
    if (vqtest::MessageBoxOpen() && during && *during) (*during)();
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // ".trk" lies in the folder but is never listed.
    for (const char* file : {"a.trk", "b.trk", ".trk"}) Touch(file);
    // A file one level above the track folder, where "../outside" from the folder would lead.
    vqtest::WriteFile(gSaveLoc + "outside.trk", "x");
    UpdateLoadTrackTable();
    ASSERT_EQ(ListedTracks(), (std::vector<std::string>{"a", "b"}));
    tbl_Editor_LoadTrack->SelectItem(1);
    during = &c.during;
    boxes_.clear();
    Select(btn_Editor_DeleteTrack);
    EXPECT_EQ(CheckQelInput(), 0);
    during = nullptr;
    EXPECT_EQ(boxes_, std::vector<std::string>{ReplaceItem(LocaleText("CMESSAGE_DELETE"), "b")});
    std::vector<std::string> left = ReadDir(gSaveLoc + "Tracks");
    // Sorted, since ReadDir's order is not relied on.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(FileType(gSaveLoc + "outside.trk"), 1);
    // Cleared so each case starts from the same three files.
    for (const std::string& file : left) DeleteFile(gSaveLoc + "Tracks/" + file);
  }
}

}  // namespace
