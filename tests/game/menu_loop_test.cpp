// The menu loop and the menu frame: the loop runs until the start screen's exit button, and the
// frame's star drift, blinking text, effects and GUI follow their flags.
#include "game/menu_loop.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "gui/qel.h"
#include "platform/input.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "support/db_support.h"
#include "support/front_end_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::FrontEndTest;

TEST_F(FrontEndTest, TheMenuLoopRunsUntilTheStartScreensExitButton) {
  vqtest::TemplateDb database;
  track = TTrack::Create();
  // A button of another screen first: the loop goes on.
  Then([] { qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_Refresh, 0, 0, 0); });
  Click(btn_ExitGame);
  EXPECT_EQ(Main(), 0);
  EXPECT_EQ(qel_ScreenName(), "screen_start");
  EXPECT_EQ(TCar::list.size(), 12u);
  EXPECT_EQ(TCar::list.front()->id, 1);
  EXPECT_EQ(bgm_History[0], -1);
  EXPECT_EQ(OpControls[kControlShoot], 88);  // the stored options
  EXPECT_TRUE(db.IsOpen());
  TCar::ClearAll();
  track.reset();
  chn_Music.reset();
  bgm_History = {};
  OpControls = kStartControls;
}

TEST_F(FrontEndTest, TheStarsDriftAndTheBlinkingTextShowsInTheFirstHalfOfEachSecond) {
  starx = 98.999f;
  DoDisplay(0, 1, 0, "");
  EXPECT_EQ(starx, -99.0f);
  starx = 0;
  DoDisplay(0, 1, 0, "");
  EXPECT_EQ(starx, 0.005f);

  for (int32_t ms : {499, 500, 0, 999}) {
    gStartTime = now_ - ms;  // the frame's game clock reads ms
    bool drawn = false;
    Then([&] { drawn = vqtest::DrewText("Press"); });
    DoDisplay(0, 0, 0, "Press");
    EXPECT_EQ(drawn, ms % 1000 < 500) << ms;
  }
  gStartTime = 0;
  starx = 0;
}

TEST_F(FrontEndTest, FireworksOnTheStartScreenExplosionsAnywhereAndWithoutTheGuiNoInput) {
  OpDetail = 1;
  CMAX_PARTICLES = 2000;
  TParticle::ClearAll();
  qel_SetScreen("screen_start", 0);
  for (int frame = 0; frame < 300; ++frame) DoDisplay(0, 1, 0, "");
  size_t fireworks = TParticle::Particles().size();
  EXPECT_GT(fireworks, 0u);

  // Elsewhere the particles neither move nor go.
  qel_SetScreen("screen_options", 0);
  std::vector<TParticle> frozen = TParticle::Particles();
  for (int frame = 0; frame < 50; ++frame) DoDisplay(0, 1, 0, "");
  ASSERT_FALSE(frozen.empty());
  ASSERT_EQ(TParticle::Particles().size(), frozen.size());
  EXPECT_EQ(TParticle::Particles().front().x, frozen.front().x);

  TParticle::ClearAll();
  for (int frame = 0; frame < 50; ++frame) DoDisplay(1, 1, 0, "");
  EXPECT_GT(TParticle::Particles().size(), 0u);
  TParticle::ClearAll();

  // Without the GUI no click reaches a button.
  while (qel_PollEvent()) {
  }
  auto [x, y] = vqtest::ScreenMiddle(btn_Options_OK);
  InjectMouseMove(x, y);
  for (bool down : {false, true, false}) {
    InjectMouseButton(1, down);
    DoDisplay(0, 0, 0, "");
  }
  EXPECT_EQ(qel_EventQueueSize(), 0);
  CMAX_PARTICLES = 0;
}

}  // namespace
