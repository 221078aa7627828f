// The leaderboard screen from the race results, while the leaderboard has no connection.
#include "game/leaderboard_screen.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "platform/locale.h"
#include "support/front_end_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::FrontEndTest;

TEST_F(FrontEndTest, TheLeaderboardEndsTheRaceAndRunsUntilItsOk) {
  track = TTrack::Create();
  track->mode = TTrack::kRacing;
  AnswerBoxes(1);
  std::string label;
  Then([&] {
    label = lbl_Leaderboard_Time->GetText();
    EXPECT_EQ(qel_ScreenName(), "screen_leaderboards");
    EXPECT_EQ(track->mode, TTrack::kEnded);
    ASSERT_EQ(tbl_Leaderboard->CountItems(), 1);
    EXPECT_EQ(tbl_Leaderboard->GetText(0, 1), LocaleText("CMESSAGE_CANNOTCONNECT"));
    qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_Upload, 0, 0, 0);
    qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_Refresh, 0, 0, 0);
  });
  Then([] {});
  Then([] { qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_OK, 0, 0, 0); });
  EXPECT_EQ(ButtonLeaderboards(), 1);
  // Without a lap the player's time reads as none.
  EXPECT_EQ(label, LocaleText("Your Time") + ": --:--:--");
  EXPECT_EQ(boxes_, (std::vector<std::string>{LocaleText("CMESSAGE_LEADERBOARDNOTSUBMITTED")}));
  EXPECT_EQ(tbl_Leaderboard->CountItems(), 1);
  track.reset();
}

}  // namespace
