// The race loop: fixed steps under a clock that moves on every presented frame, what each mode
// draws, the race keys and the pause, the end of a race (estimates, points, the verdict, a quit
// from the pause menu), the laps of each race type, a refused track, and a whole race from the
// ship screen's Race to the stored record. The lap record's prompt is in race_quit_test.cpp.
#include "game/race_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/controls.h"
#include "common/globals.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/message_box.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/weapon.h"
#include "race/weapon_mine.h"
#include "race_loop_fixture.h"
#include "render/star.h"
#include "render/star_field.h"
#include "support/audio_support.h"
#include "support/db_support.h"
#include "support/front_end_support.h"
#include "support/race_support.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_file.h"
#include "track/track_globals.h"

namespace {

using namespace racetest;

// A particle that never fades and moves one unit a step: its x counts the logic steps.
float StepCounter() {
  return TParticle::Particles().empty() ? -1.0f : TParticle::Particles().front().x;
}
void MakeStepCounter() {
  TParticle::ClearAll();
  TParticle::CreateParticle(0, 0, 0, 1, 1, 1, 255, 255, 255, 0, 0);
}

TEST_F(RaceLoopTest, StallsShortPassesAndAnEarlyEndStepAsTheAccumulatorOwes) {
  StartGrid();
  track->mode = TTrack::kRacing;
  MakeStepCounter();

  struct Case {
    int32_t owed, stall, steps, left;
  };
  // A stall of 1000 ms at 16 ms: 62 steps, 63 with 8 ms already owed; a short pass: none.
  const std::vector<Case> cases = {{0, 1000, 62, 8}, {8, 1000, 63, 0}, {0, 10, 0, 10}};
  size_t index = 0;
  int32_t pass_start = 0;
  float counted = 0;
  int frames_before = 0;
  bool measuring = false;
  EveryFrame([&] {
    if (index == cases.size()) return;
    if (measuring) {
      // The pass that simulated the stall drew exactly this one frame.
      EXPECT_EQ(StepCounter() - counted, static_cast<float>(cases[index].steps)) << index;
      EXPECT_EQ(execution_time, cases[index].left) << index;
      EXPECT_EQ(frames_ - frames_before, 1) << index;
      measuring = false;
      if (++index == cases.size()) EndRun();
      pass_start = now_;
      return;
    }
    if (pass_start == 0) {
      pass_start = now_;
      return;
    }
    // The next pass sees exactly the stall since this pass began, with the owed time before it.
    now_ = pass_start + cases[index].stall;
    execution_time = cases[index].owed;
    counted = StepCounter();
    frames_before = frames_;
    measuring = true;
  });
  EXPECT_EQ(RaceEngine(), 0);
  EXPECT_EQ(index, cases.size());
}

TEST_F(RaceLoopTest, AnEndedRunDrawsNoFrameAndLeavesItsTimeToTheNextRun) {
  StartGrid();
  track->mode = TTrack::kRacing;
  MakeStepCounter();
  int32_t pass_start = 0;
  int frames_at_end = -1;
  Then([&] { pass_start = now_; });
  Then([&] {
    now_ = pass_start + 1000;
    execution_time = 0;
    EndRun();
    frames_at_end = frames_;
  });
  RaceEngine();
  EXPECT_EQ(frames_, frames_at_end);  // the ending pass drew nothing
  EXPECT_EQ(execution_time, 1000);    // the ending step was not subtracted
  const float after_first = StepCounter();

  // The next run owes those 1000 ms at once: 62 steps before its first frame.
  float at_first_frame = 0;
  EveryFrame([&] {
    if (at_first_frame == 0) {
      at_first_frame = StepCounter();
      EndRun();
    }
  });
  RaceEngine();
  EXPECT_EQ(at_first_frame - after_first, 62.0f);
}

constexpr const char* kGuiMark = "gui-mark";

// What a frame of each mode drew: the star field, the ships, the GUI (the pause screen's panel).
struct Drawn {
  bool stars = false, ships = false, gui = false, gui_after_ships = false;
};

Drawn Classify(const std::vector<TDrawRecord>& records, const TImageData* ship) {
  Drawn d;
  bool ships_seen = false;
  for (const TDrawRecord& r : records) {
    if (!ships_seen && (r.op == DrawOp::kPlot || (r.image && r.image == Star::img_Star.get())))
      d.stars = true;
    if (r.image == ship) {
      d.ships = true;
      ships_seen = true;
    }
    if (r.text == kGuiMark) {
      d.gui = true;
      d.gui_after_ships = d.gui_after_ships || ships_seen;
    }
  }
  return d;
}

TEST_F(RaceLoopTest, EachModeDrawsItsOwnLayers) {
  StartGrid();
  OpDetail = 1;
  stars = StarField::Create(4);
  // The GUI shows the race information's title; the mini-map (with its ships) is off.
  OpMap = 0;
  qel_SetScreen("screen_raceinfo", 0);
  lbl_RaceInfo_Title->SetText(kGuiMark);
  const TImageData* ship = TCar::SelectHumanCar()->img.get();
  ASSERT_NE(ship, nullptr);

  struct Case {
    int32_t mode;
    bool ships, gui;
  };
  const Case cases[] = {{TTrack::kRacing, true, false},
                        {TTrack::kPaused, true, true},
                        {TTrack::kEditing, false, false},
                        {TTrack::kEditorMenu, false, true},
                        {TTrack::kEnded, false, false}};
  for (const Case& c : cases) {
    track->mode = c.mode;
    Drawn drawn;
    Then([&] { drawn = Classify(DrawRecords(), ship); });
    Render(0.5f);
    EXPECT_EQ(drawn.ships, c.ships) << c.mode;
    EXPECT_EQ(drawn.gui, c.gui) << c.mode;
    if (c.ships && c.gui) {
      EXPECT_TRUE(drawn.gui_after_ships) << c.mode;
    }
  }
  // The star field shows only while racing, and not at low detail.
  std::vector<bool> seen;
  for (int32_t detail : {1, 0}) {
    OpDetail = detail;
    for (int32_t mode : {TTrack::kRacing, TTrack::kPaused}) {
      track->mode = mode;
      Drawn drawn;
      Then([&] { drawn = Classify(DrawRecords(), ship); });
      Render(0);
      seen.push_back(drawn.stars);
    }
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false}));
}

TEST_F(RaceLoopTest, TheEditorsDigitKeysChooseEveryRacingLineTheLastHitWinning) {
  StartGrid();
  track->mode = TTrack::kEditing;
  struct Case {
    std::vector<int> digits;
    int32_t line;
  };
  const Case cases[] = {{{7}, 7}, {{3, 5}, 5}, {{4}, 4}, {{0}, 0}, {{9, 1}, 9}, {{}, 9}};
  for (const Case& c : cases) {
    for (int digit : c.digits) vqtest::PressKey('0' + digit);
    track->CheckInput();
    EXPECT_EQ(track->currentracingline, c.line);
  }
  // Every mode keeps the cell size on the screen with the zoom.
  track->scale = 0.5f;
  track->mode = TTrack::kEnded;
  track->CheckInput();
  EXPECT_EQ(track->tilesize, track->mastertilesize * 0.5f);
}

TEST_F(RaceLoopTest, EscapePausesUntilThePlayersRaceIsOverAndTheOptionsHoldThePause) {
  StartGrid();
  track->mode = TTrack::kRacing;
  vqtest::PressKey(kEscape);
  track->CheckInput();  // on the grid it pauses
  EXPECT_EQ(track->mode, TTrack::kPaused);
  EXPECT_EQ(qel_ScreenName(), "screen_racepaused");

  qel_SetScreen("screen_options", 0);
  vqtest::PressKey(kEscape);
  track->CheckInput();
  EXPECT_EQ(track->mode, TTrack::kPaused);
  qel_SetScreen("screen_racepaused", 0);
  vqtest::PressKey(kEscape);
  track->CheckInput();
  EXPECT_EQ(track->mode, TTrack::kRacing);

  for (double damage : {100.0}) {
    TCar::SelectHumanCar()->damage = damage;
    vqtest::PressKey(kEscape);
    track->CheckInput();
    EXPECT_EQ(track->mode, TTrack::kRacing);
  }
  TCar::SelectHumanCar()->damage = 0;
  TCar::SelectHumanCar()->lapscomplete = track->totallaps;  // finished
  vqtest::PressKey(kEscape);
  track->CheckInput();
  EXPECT_EQ(track->mode, TTrack::kRacing);
}

TEST_F(RaceLoopTest, TheDebugKeysWorkOnlyWithLeftControlAndInDebugMode) {
  StartGrid();
  track->mode = TTrack::kRacing;
  TCar* player = TCar::SelectHumanCar();
  auto with_control = [](int key) {
    InjectKey(kLeftControl, true);
    vqtest::PressKey(key);
    track->CheckInput();
    InjectKey(kLeftControl, false);
  };
  // Off: D and C do nothing; M without Control does nothing.
  player->damage = 50;
  const int32_t colour = track->i_Colour;
  with_control('D');
  with_control('C');
  vqtest::PressKey('M');
  track->CheckInput();
  EXPECT_EQ(player->damage, 50);
  EXPECT_EQ(track->i_Colour, colour);
  EXPECT_EQ(gDebugMode, 0);
  FlushKeys();  // what was not asked for stays hit

  with_control('M');
  EXPECT_EQ(gDebugMode, 1);
  struct Case {
    double before, after;
  };
  for (const Case& c : {Case{90, 100}, Case{90.5, 0}, Case{100, 0}}) {
    player->damage = c.before;
    with_control('D');
    EXPECT_EQ(player->damage, c.after) << c.before;
  }
  with_control('C');
  EXPECT_EQ(track->i_Colour, colour % 8 + 1);
  with_control('M');
  EXPECT_EQ(gDebugMode, 0);
}

TEST_F(RaceLoopTest, ATenSecondPauseCostsNoRaceTime) {
  StartGrid();
  track->mode = TTrack::kRacing;
  track->racestatus = 1;
  TCar* player = TCar::SelectHumanCar();
  player->lapstarttime = gMillisecs;
  int32_t lap_at_pause = 0, lap_after = 0, wall_at_pause = 0, wall_after = 0;
  int frame = 0;
  EveryFrame([&] {
    ++frame;
    if (frame == 5) vqtest::PressKey(kEscape);
    if (frame == 7) {
      ASSERT_EQ(track->mode, TTrack::kPaused);
      lap_at_pause = gMillisecs - player->lapstarttime;
      wall_at_pause = now_;
      now_ += 10000;
    }
    if (frame == 9) vqtest::PressKey(kEscape);
    if (frame == 11) {
      ASSERT_EQ(track->mode, TTrack::kRacing);
      lap_after = gMillisecs - player->lapstarttime;
      wall_after = now_;
      EndRun();
    }
  });
  RaceEngine();
  EXPECT_GE(wall_after - wall_at_pause, 10000);
  // Four frames of about 17 ms each passed besides the pause.
  EXPECT_GE(lap_after - lap_at_pause, 0);
  EXPECT_LT(lap_after - lap_at_pause, 200);
}

// ---- the end of a race ----

TEST_F(RaceLoopTest, FinishRaceEstimatesBehindEveryTimeAndScoresThePlacesOfTheWholeOrder) {
  StartGrid();
  track->racestarttime = gMillisecs - 40000;  // 40 s raced so far
  struct Ship {
    int32_t finish;
    double damage;
  };
  // By ship number: a few finished, a destroyed one, the player (ship 1) unfinished or finished.
  struct Case {
    const char* name;
    std::vector<Ship> ships;
  };
  const std::vector<Case> cases = {
      {"none finished",
       {{0, 0},
        {0, 0},
        {0, 100},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0}}},
      {"player third",
       {{62000, 0},
        {50000, 0},
        {55000, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0}}},
      {"a wreck and the player unfinished",
       {{0, 0},
        {45000, 0},
        {0, 100},
        {0, 0},
        {0, 100},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0},
        {0, 0}}},
  };
  for (const Case& c : cases) {
    for (const auto& car : TCar::list) {
      const Ship& s = c.ships[static_cast<size_t>(car->id - 1)];
      car->racefinishtime = s.finish;
      car->damage = s.damage;
      car->pts = 0;
    }
    std::vector<int32_t> had(13);
    for (const auto& car : TCar::list) had[static_cast<size_t>(car->id)] = car->racefinishtime;
    track->FinishRace();
    int32_t previous = 40000, place = 1;
    for (const auto& car : TCar::list) {
      const int32_t before = had[static_cast<size_t>(car->id)];
      const bool estimated = before == 0 && car->controller != 1 && car->damage < 100;
      if (estimated) {
        EXPECT_GE(car->racefinishtime - previous, 500) << c.name << " place " << place;
        EXPECT_LE(car->racefinishtime - previous, 2500) << c.name << " place " << place;
      } else {
        EXPECT_EQ(car->racefinishtime, before) << c.name << " place " << place;
      }
      previous = std::max(previous, car->racefinishtime);
      EXPECT_EQ(car->pts, car->racefinishtime > 0 ? TTrack::GetPositionPoints(place) : 0)
          << c.name << " place " << place;
      ++place;
    }
  }
  std::vector<int32_t> points;
  for (int32_t p = 0; p <= 13; ++p) points.push_back(TTrack::GetPositionPoints(p));
  EXPECT_EQ(points, (std::vector<int32_t>{0, 10, 8, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0}));
}

TEST_F(RaceLoopTest, TheRaceInformationShowsPlacesTimesAndLapsOrPointsWithThePlayerSelected) {
  StartGrid();
  // Ship 2 has finished, ship 3 is wrecked, the rest still race; ship 1 is the player's.
  for (const auto& car : TCar::list) {
    car->racefinishtime = car->id == 2 ? 61234 : 0;
    car->damage = car->id == 3 ? 100 : 0;
    car->lapscomplete = car->id == 2 ? 1 : (car->id == 4 ? 0 : -1);
  }
  struct Case {
    int32_t race_type;
    std::string title, finished_last, racing_last;
  };
  const Case cases[] = {{kRaceNormal, "Test_Track", "1", "0"},
                        {kRaceTournament, "Race 2 : Test_Track", "10", "0"}};
  for (const Case& c : cases) {
    gRaceType = c.race_type;
    racenum = 2;
    track->UpdateRaceInfoTable();
    EXPECT_EQ(qel_ScreenName(), "screen_raceinfo");
    EXPECT_EQ(lbl_RaceInfo_Title->GetText(), c.title);
    ASSERT_EQ(tbl_RaceInfo->CountItems(), 12);
    // The finished ship leads; every ship's position is its row's place.
    EXPECT_EQ(tbl_RaceInfo->GetText(0, 0), "1");
    EXPECT_EQ(tbl_RaceInfo->GetText(0, 1), " " + TCar::SelectById(2)->name);
    EXPECT_EQ(tbl_RaceInfo->GetText(0, 2), "01:01:234");
    EXPECT_EQ(tbl_RaceInfo->GetText(0, 3), c.finished_last);
    for (int row = 0; row < 12; ++row) {
      const TCar& car = *TCar::list[static_cast<size_t>(row)];
      EXPECT_EQ(car.position, row + 1);
      if (car.id == 3) {
        EXPECT_EQ(tbl_RaceInfo->GetText(row, 2), LocaleText("Eliminated"));
      }
      if (car.id != 2 && car.id != 3) {
        EXPECT_EQ(tbl_RaceInfo->GetText(row, 2), LocaleText("Racing"));
        EXPECT_EQ(tbl_RaceInfo->GetText(row, 3), c.racing_last);
      }
      if (car.controller == 1) {
        EXPECT_EQ(tbl_RaceInfo->SelectedItem(), row);
      }
    }
  }
  racenum = 0;
}

// The game is asked to end (the window closed) a few frames into a race or an editor run, with
// what else the player did in that frame. The run ends at once as Quit Race would, but keeps
// nothing of the race; a race already over when the request comes keeps its record row.
TEST_F(RaceLoopTest, ACloseRequestEndsTheRunAtOnceKeepingNothingOfTheRace) {
  struct Case {
    const char* what;
    std::function<void()> before;  // after the grid is set up
    std::function<void()> run;
    std::function<void()> with_close;  // input of the same frame
    int32_t race_type;                 // gRaceType afterwards
    std::string row;  // the track's records row afterwards ("30000|" ends in the ship's name)
    size_t boxes;     // message boxes shown
  };
  // The race over and its continue pressed: the record's prompt, with typed in its field when
  // the close comes.
  auto record_prompt = [](const char* what, const std::string& typed, const std::string& row) {
    return Case{what,
                [] {
                  track->mode = TTrack::kRacing;
                  TCar* player = TCar::SelectHumanCar();
                  player->lapscomplete = track->totallaps;
                  player->racefinishtime = 60000;
                  track->laprecord = 30000;
                  track->lapholder = player->name;
                  qel_SetScreen("screen_raceinfo", 0);
                  qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_RaceInfoContinue, 0, 0, 0);
                },
                [] { RaceEngine(); },
                [typed] { txt_MessageBox_Txt->SetText(typed); },
                kRaceNormal,
                row,
                1};
  };
  const Case cases[] = {
      {"an eliminator race",
       [] {
         gRaceType = kRaceEliminator;
         track->mode = TTrack::kRacing;
       },
       [] { RaceEngine(); }, nullptr, kRaceQuit, "none", 0},
      {"a paused race, its quit question answered with Enter in the same frame",
       [] {
         track->mode = TTrack::kPaused;
         qel_SetScreen("screen_racepaused", 0);
         qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_RacePausedQuit, 0, 0, 0);
       },
       [] { RaceEngine(); }, [] { vqtest::PressKey(kEnter); }, kRaceQuit, "none", 1},
      {"the editor", nullptr, [] { TrackEditor(); }, nullptr, kRaceNormal, "none", 0},
      // A close during the record's prompt keeps the name in the field as the prompt would; one
      // too short leaves the ship's name, as no prompt may follow.
      record_prompt("a name typed", "Ace Pilot", "30000|Ace Pilot"),
      record_prompt("a long name typed", "ABCDEFGHIJKLMNO", "30000|ABCDEFGHIJKL"),
      record_prompt("one character typed", "A", "30000|"),
  };
  const Case* current = nullptr;
  int close_at = -1, closed_at = -1;
  bool box_was_open = false;
  EveryFrame([&] {
    const bool open = vqtest::MessageBoxOpen();
    if (open && !box_was_open) boxes_.push_back(lbl_MessageBox_Description->GetText());
    box_was_open = open;
    if (frames_ == close_at) {
      InjectQuitRequest();
      if (current->with_close) current->with_close();
      closed_at = frames_;
    }
    // A run that ignores the request is ended all the same, so the test fails and goes on.
    if (closed_at >= 0 && frames_ > closed_at + 30) {
      if (open)
        qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_MessageBox_No, 0, 0, 0);
      else
        EndRun();
    }
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartGrid();
    gQuitRequested = false;
    ASSERT_EQ(RecordRow("Test_Track"), "none");
    if (c.before) c.before();
    const std::string ship = TCar::SelectHumanCar()->name;
    current = &c;
    boxes_.clear();
    box_was_open = false;
    closed_at = -1;
    close_at = frames_ + 4;
    c.run();
    EXPECT_EQ(closed_at, close_at);  // it ran until the request
    EXPECT_EQ(frames_, closed_at);   // and drew no frame after it
    EXPECT_EQ(track->mode, TTrack::kEnded);
    EXPECT_FALSE(track->editing);
    EXPECT_EQ(gRaceType, c.race_type);
    EXPECT_EQ(RecordRow("Test_Track"), c.row == "30000|" ? c.row + ship : c.row);
    EXPECT_EQ(boxes_.size(), c.boxes);
    if (c.race_type == kRaceQuit) {
      EXPECT_EQ(qel_ScreenName(), "screen_start");
      for (const auto& car : TCar::list) EXPECT_EQ(car->pts, 0) << car->name;
    }
    ASSERT_TRUE(db.Query("DELETE FROM records;") == kSqlOk);
  }
}

TEST_F(RaceLoopTest, ARaceOnATrackThatCannotBeLoadedOrHasNoGridIsRefused) {
  StartGrid();
  // A player's copy of Test_Track whose grid pieces were painted over.
  const auto& tiles = track->tileset->tracktile_array;
  for (auto& level : track->tile_level)
    for (auto& column : level)
      for (TTileData& cell : column) {
        if (cell.id < 0 || cell.id >= static_cast<int32_t>(tiles.size())) continue;
        const std::string& name = tiles[static_cast<size_t>(cell.id)].name;
        if (name == "Track_10.png" || name == "Track_11.png" || name == "Track_12.png")
          cell.id = -1;
      }
  ASSERT_FALSE(HasStartingGrid(*track));
  ASSERT_TRUE(WriteTrackFile(*track, SavedTrackPath("No_Grid")));

  AnswerBoxes(1);
  chn_Music = AllocChannel();
  const auto history = bgm_History;
  for (const char* name : {"No_Such_Track", "No_Grid"}) {
    boxes_.clear();
    gRaceType = kRaceTournament;
    EXPECT_EQ(Race(name), 0);
    ASSERT_EQ(boxes_.size(), 1u) << name;  // the notice, and no pre-race prompt
    EXPECT_NE(boxes_[0].find(name), std::string::npos) << boxes_[0];
    EXPECT_EQ(gRaceType, kRaceQuit);
    EXPECT_EQ(bgm_History, history);  // no race music
    EXPECT_NE(track->mode, TTrack::kRacing);
  }
  chn_Music.reset();
}

// ---- a whole race ----

// Steers the player's ship at its next way-point with the throttle open.
int32_t Bot(int32_t control) {
  const TCar* car = TCar::SelectHumanCar();
  if (!car || !car->nextwp) return control == kControlUp ? 1 : 0;
  const double to = std::atan2(car->nextwp->y - car->y, car->nextwp->x - car->x) * 180 / M_PI;
  double turn = std::fmod(to - car->direction + 540.0, 360.0) - 180.0;
  switch (control) {
    case kControlLeft:
      return turn < -4 ? 1 : 0;
    case kControlRight:
      return turn > 4 ? 1 : 0;
    case kControlUp:
      return std::abs(turn) < 70 ? 1 : 0;
    default:
      return 0;
  }
}

TEST_F(RaceLoopTest, AWholeRaceFromThePromptToTheStoredRecord) {
  StartGrid();
  OpLaps = 1;
  OpDifficulty = 1;
  chn_Music = AllocChannel();
  SetControlSource(Bot);
  bool prompted = false, info_shown = false, named = false;
  EveryFrame([&] {
    if (!prompted && vqtest::DrewText("Press")) {
      prompted = true;
      vqtest::PressKey(kEscape);
      return;
    }
    if (vqtest::MessageBoxOpen()) {
      boxes_.push_back(lbl_MessageBox_Description->GetText());
      if (txt_MessageBox_Txt && !named) {
        txt_MessageBox_Txt->SetText("");
        for (char ch : std::string("Ace Pilot")) InjectChar(static_cast<uint32_t>(ch));
        named = true;
        return;
      }
      vqtest::PressKey(kEnter);
      return;
    }
    if (!info_shown && track->mode == TTrack::kRacing && TCar::SelectHumanCar()->RaceIsOver() &&
        qel_ScreenName() == "screen_raceinfo") {
      info_shown = true;
      // The player's record, whoever drove faster, so the prompt comes.
      track->lapholder = TCar::SelectHumanCar()->name;
      Click(btn_RaceInfoContinue);
    }
  });
  EXPECT_EQ(Race("Test_Track"), 0);
  EXPECT_TRUE(prompted);
  EXPECT_TRUE(info_shown);
  EXPECT_GT(TCar::SelectHumanCar()->racefinishtime, 0);
  EXPECT_EQ(track->mode, TTrack::kEnded);
  EXPECT_EQ(RecordRow("Test_Track"), std::to_string(track->laprecord) + "|Ace Pilot");
  ASSERT_NE(tbl_RaceInfo, nullptr);
  EXPECT_EQ(tbl_RaceInfo->CountItems(), 12);
  chn_Music.reset();
}

}  // namespace

namespace {

// ---- the race's end as the player reaches it ----

TEST_F(RaceLoopTest, QuitFromThePauseMenuEndsTheRaceWithItsRecordRowAndNoWeaponsOrVerdict) {
  StartGrid();
  gRaceType = kRaceEliminator;  // a verdict race, but a quit has none
  track->mode = TTrack::kRacing;
  track->racestatus = 1;
  const std::string holder = TCar::SelectById(4)->name;
  track->laprecord = 41000;
  track->lapholder = holder;
  AnswerBoxes(1);
  size_t weapons_at_quit = 0;
  bool quit = false;
  Then([] { vqtest::PressKey(kEscape); });
  EveryFrame([&] {
    if (quit || track->mode != TTrack::kPaused) return;
    quit = true;
    // A mine laid just before the pause is still on the track.
    TWeapon_Mine::Create(*TCar::SelectHumanCar());
    weapons_at_quit = TWeapon::Count();
    qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_RacePausedQuit, 0, 0, 0);
  });
  EXPECT_EQ(RaceEngine(), 0);
  EXPECT_GT(weapons_at_quit, 0u);
  EXPECT_EQ(boxes_, std::vector<std::string>{LocaleText("CMESSAGE_QUITRACE")});
  EXPECT_EQ(track->mode, TTrack::kEnded);
  EXPECT_EQ(gRaceType, kRaceQuit);
  EXPECT_EQ(qel_ScreenName(), "screen_start");
  EXPECT_EQ(RecordRow("Test_Track"), "41000|" + holder);
  // Nothing of this race flies on into the next one.
  EXPECT_EQ(TWeapon::Count(), 0u);
}

TEST_F(RaceLoopTest, TheVerdictOfAnEliminatorOrSurvivalRaceGoesByThePlayersPlaceAndWreck) {
  StartGrid();
  AnswerBoxes(1);
  TCar* player = TCar::SelectHumanCar();
  struct Case {
    int32_t race_type;
    bool leads;  // first in the race order
    double damage;
    const char* key;  // "" for no verdict
  };
  const Case cases[] = {
      {kRaceEliminator, true, 0, "CMESSAGE_ELIMINATOR_WIN"},
      {kRaceEliminator, false, 0, "CMESSAGE_ELIMINATOR_LOSE"},
      {kRaceSurvival, true, 0, "CMESSAGE_SURVIVAL_WIN"},
      {kRaceSurvival, true, 100, "CMESSAGE_SURVIVAL_LOSE"},
      {kRaceSurvival, false, 0, "CMESSAGE_SURVIVAL_LOSE"},
      {kRaceNormal, true, 0, ""},
      {kRaceTournament, true, 0, ""},
      {kRaceQuit, true, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.race_type) + (c.leads ? " leading" : " behind") + " damage " +
                 std::to_string(c.damage));
    gRaceType = c.race_type;
    track->mode = TTrack::kRacing;
    track->laprecord = 0;
    track->lapholder = "";
    for (const auto& car : TCar::list) {
      const bool mine = car.get() == player;
      car->racefinishtime = 0;
      car->damage = mine ? c.damage : 0;
      // The others still before the start line, or a lap ahead of the player.
      car->lapscomplete = c.leads ? (mine ? 2 : -1) : (mine ? -1 : 0);
    }
    boxes_.clear();
    track->Quit();
    ASSERT_EQ(player->position == 1, c.leads);
    EXPECT_EQ(boxes_,
              *c.key ? std::vector<std::string>{LocaleText(c.key)} : std::vector<std::string>{});
  }
}

TEST_F(RaceLoopTest, ARaceRunsTheOptionsLapsOr99AndAQuitRaceTypeKeepsTheCountItHad) {
  StartGrid();
  OpLaps = 7;
  struct Case {
    int32_t race_type, laps;
  };
  const Case cases[] = {{kRaceNormal, 7},
                        {kRaceTournament, 7},
                        {kRaceEliminator, 99},
                        {kRaceSurvival, 99},
                        {kRaceQuit, 42}};
  int32_t raced = -1;
  EveryFrame([&] {
    if (raced != -1 || track->mode != TTrack::kRacing) return;
    raced = track->totallaps;
    EndRun();
  });
  for (const Case& c : cases) {
    chn_Music.reset();  // no music yet: no pre-race prompt
    gRaceType = c.race_type;
    track->totallaps = 42;
    raced = -1;
    EXPECT_EQ(Race("Test_Track"), 0);
    EXPECT_EQ(raced, c.laps) << c.race_type;
  }
  chn_Music.reset();
}

}  // namespace
