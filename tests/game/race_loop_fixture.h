// The race loop's test fixture, which the lap record's tests share: the shipped front end over a
// headless race world and a database file of its own.
#pragma once

#include <memory>
#include <string>

#include "common/controls.h"
#include "common/globals.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "gui/qel.h"
#include "platform/clock.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "render/star_field.h"
#include "support/audio_support.h"
#include "support/db_support.h"
#include "support/front_end_support.h"
#include "support/race_support.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace racetest {

constexpr int kEscape = 27, kEnter = 13, kLeftControl = 162, kBackspace = 8;

// The front end over a race world: the shipped GUI, the twelve ships and the track, with the
// front end's clock (it moves only when a frame is presented).
class RaceLoopTest : public vqtest::SoundFrontEndTest {
 protected:
  void SetUp() override {
    vqtest::SoundFrontEndTest::SetUp();
    world_ = std::make_unique<vqtest::HeadlessRace>();
    db_ = std::make_unique<vqtest::TemplateDb>();
    SetClockSource([this] { return now_; });
    update_time = 16;
    gStartTime = 0;
    gMillisecs = now_;
    execution_time = 0;
    gDebugMode = 0;
    gRaceType = kRaceNormal;
  }
  void TearDown() override {
    SetControlSource(nullptr);
    db_.reset();
    world_.reset();
    stars.reset();
    execution_time = 0;
    gDebugMode = 0;
    OpMap = 1;
    vqtest::SoundFrontEndTest::TearDown();
  }

  // A race on Test_Track at easy, still on the grid, the first ship the player's.
  void StartGrid() {
    ASSERT_TRUE(world_->Start("Test_Track", 1, 1, 7, {.pads = true, .race_type = 1, .grid = true}));
    TCar::SetHumanRacer(1);
    gMillisecs = now_;
    track->racestarttime = gMillisecs;
  }

  // Ends the run at the next logic step (the tournament standings' continue does nothing else).
  static void EndRun() {
    qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_TournamentInfoContinue, 0, 0, 0);
  }

  std::unique_ptr<vqtest::HeadlessRace> world_;
  std::unique_ptr<vqtest::TemplateDb> db_;  // a file of our own, for a second connection
};

// The records row of the track, or "none".
inline std::string RecordRow(const std::string& name) {
  auto rows = vqtest::QueryColumn(
      db, "SELECT laprecord || '|' || lapholder AS v FROM records WHERE trackname = '" + name + "'",
      "v");
  return rows.empty() ? "none" : rows.front();
}

}  // namespace racetest
