// The small exit button on each screen.
#include "game/exit_button.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "gui/qel.h"
#include "support/db_support.h"
#include "support/front_end_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::FrontEndTest;

TEST_F(FrontEndTest, TheExitButtonGoesBackFromTheSetUpScreensAndEndsOnlyOnTheStartScreen) {
  vqtest::TemplateDb database;
  track = TTrack::Create();
  struct Case {
    const char* screen;
    int32_t mode;
    const char* after;
    int32_t result;
  };
  const Case cases[] = {
      {"screen_options", TTrack::kPaused, "screen_racepaused", 0},
      {"screen_options", TTrack::kEnded, "screen_start", 0},
      {"screen_chooseracetype", TTrack::kEnded, "screen_start", 0},
      {"screen_choosedifficulty", TTrack::kEnded, "screen_start", 0},
      {"screen_choosetrack", TTrack::kEnded, "screen_start", 0},
      {"screen_choosetournament", TTrack::kEnded, "screen_start", 0},
      {"screen_chooseship", TTrack::kPaused, "screen_start", 0},
      // Anywhere else nothing happens: the race, its results and the leaderboard go on.
      {"screen_raceinfo", TTrack::kEnded, "screen_raceinfo", 0},
      {"screen_leaderboards", TTrack::kEnded, "screen_leaderboards", 0},
      {"screen_start", TTrack::kEnded, "screen_start", 1},
  };
  vqtest::LogCapture log;
  for (const Case& c : cases) {
    qel_SetScreen(c.screen, 0);
    track->mode = c.mode;
    EXPECT_EQ(ExitButton(), c.result) << c.screen;
    EXPECT_EQ(qel_ScreenName(), c.after) << c.screen;
    // The database stays open; start-up closes it once the menu loop has ended.
    EXPECT_TRUE(db.IsOpen()) << c.screen;
  }
  EXPECT_TRUE(
      log.Contains("WARNING! >>>>>>>>>>>> The exit button means nothing on screen_raceinfo"));
  track.reset();
}

}  // namespace
