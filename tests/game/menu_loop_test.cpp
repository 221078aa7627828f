// The menu loop and the menu frame: the loop runs until the start screen's exit button, and the
// frame's star drift, blinking text, effects and GUI follow their flags; a close request ends it
// and every wait that runs on menu frames.
#include "game/menu_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/globals.h"
#include "game/control_bindings.h"
#include "game/front_end_start.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/leaderboard_screen.h"
#include "game/message_box.h"
#include "game/music.h"
#include "game/options.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/database.h"
#include "platform/input.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "render/star_field.h"
#include "support/audio_support.h"
#include "support/db_support.h"
#include "support/front_end_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::FrontEndTest;
using vqtest::SoundFrontEndTest;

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

// The game is asked to end (the window closed) in the third frame of each wait, together with
// what else the player did in that frame. The wait must leave at once, without drawing another
// frame and without acting on that input.
TEST_F(SoundFrontEndTest, EveryWaitOnMenuFramesEndsAtACloseRequestWithoutActing) {
  vqtest::TemplateDb database;
  track = TTrack::Create();
  struct Case {
    const char* what;
    std::function<void()> run;
    std::function<void()> with_close;  // input of the same frame
    std::function<void()> unstick;     // ends the wait when it ignores the request
    std::function<void()> check;
  };
  int32_t answer = -1;
  const Case cases[] = {
      {"a question", [&] { answer = DoMessage("CMESSAGE_QUITRACE", kQuestion); }, nullptr,
       [] { vqtest::PressKey(27); }, [&] { EXPECT_EQ(answer, 0); }},
      {"a question, Enter in the same frame",
       [&] { answer = DoMessage("CMESSAGE_QUITRACE", kQuestion); }, [] { vqtest::PressKey(13); },
       [] { vqtest::PressKey(27); },
       [&] {
         EXPECT_EQ(answer, 0);
         EXPECT_FALSE(vqtest::MessageBoxOpen());
         EXPECT_EQ(qel_EventQueueSize(), 0);
       }},
      {"the wait for a new binding", [] { RebindControl(kControlLeft); }, nullptr, nullptr,
       [] { EXPECT_EQ(OpControls[kControlLeft], kStartControls[kControlLeft]); }},
      {"the wait for a new binding, a key held in the same frame",
       [] { RebindControl(kControlLeft); }, [] { InjectKey('A', true); }, nullptr,
       [] { EXPECT_EQ(OpControls[kControlLeft], kStartControls[kControlLeft]); }},
      {"the pre-race prompt", [] { FadeMusic(1); }, nullptr, [] { vqtest::PressKey(27); },
       [] { EXPECT_EQ(ChannelPlaying(chn_Music), 0); }},
      {"the leaderboard screen", [] { SetUpScreen_Leaderboards(); }, nullptr,
       [] { qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_OK, 0, 0, 0); }, nullptr},
      // Last: the game's end closes the database.
      {"the menu loop, then the database closed",
       [] {
         chn_Music.reset();  // no title music yet, so no fade before the loop
         RunFrontEnd();
       },
       nullptr, [] { qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_ExitGame, 0, 0, 0); },
       [] { EXPECT_FALSE(db.IsOpen()); }},
  };
  const Case* current = nullptr;
  int close_at = -1, closed_at = -1;
  EveryFrame([&] {
    if (frames_ == close_at) {
      InjectQuitRequest();
      if (current->with_close) current->with_close();
      closed_at = frames_;
    }
    if (closed_at >= 0 && frames_ > closed_at + 30 && current->unstick) current->unstick();
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gQuitRequested = false;
    OpControls = kStartControls;
    chn_Music = AllocChannel();
    current = &c;
    closed_at = -1;
    close_at = frames_ + 3;
    c.run();
    EXPECT_EQ(closed_at, close_at);  // it waited until the request
    EXPECT_EQ(frames_, closed_at);   // and drew no frame after it
    if (c.check) c.check();
    InjectKey('A', false);
    FlushKeys();
    qel_ClosePopUp("pan_messageboxfore");
    qel_ClosePopUp("pan_messageboxback");
    while (qel_PollEvent()) {
    }
  }
  TCar::ClearAll();
  track.reset();
  chn_Music.reset();
  stars.reset();
  bgm_History = {};
}

}  // namespace

namespace {

// The music volume option is heard from the next menu frame on, whatever left the channel
// silent; an editor run is silent from its first frame and the menu after it is heard again.
TEST_F(SoundFrontEndTest, EveryMenuPassSetsTheMusicVolumeAndTheEditorRunsSilent) {
  vqtest::TemplateDb database;
  vqtest::TempDir save;
  gSaveLoc = save.path();
  track = TTrack::Create();
  // The effects at full volume and the music silent: a menu pass must tell the two apart.
  ASSERT_EQ(db.Query("UPDATE options SET volfx = 1, volmusic = 0;"), kSqlOk);
  std::vector<std::string> heard;
  int stage = 0;
  EveryFrame([&] {
    if (frames_ > 3000) InjectQuitRequest();  // a loop that never gets on ends all the same
    if (vqtest::MessageBoxOpen()) {           // the editor's exit question
      vqtest::PressKey(13);
      return;
    }
    StopChannel(chn_FX);  // the buttons' clicks
    const std::string music = vqtest::Silent(vqtest::Mix(1024)) ? "silent" : "heard";
    // An event queued here is handled in this frame's pass, before the next pass's volume.
    switch (stage) {
      case 0:
        heard.push_back("menu at the stored 0: " + music);
        OpVolumeMusic = 1.0f;
        break;
      case 1:
        heard.push_back("menu at 1: " + music);
        OpVolumeMusic = 0.0f;
        break;
      case 2:
        heard.push_back("menu at 0: " + music);
        OpVolumeMusic = 1.0f;
        break;
      case 3:
        heard.push_back("menu at 1 again: " + music);
        qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Editor, 0, 0, 0);
        break;
      case 4:
        if (qel_ScreenName() != "screen_editor") return;
        heard.push_back("editor: " + music);
        qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Editor_Exit, 0, 0, 0);
        break;
      case 5:
        if (qel_ScreenName() != "screen_start" || track->mode != TTrack::kEnded) return;
        heard.push_back("menu after the editor: " + music);
        qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_ExitGame, 0, 0, 0);
        break;
      default:
        return;
    }
    ++stage;
  });
  EXPECT_EQ(Main(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"menu at the stored 0: silent", "menu at 1: heard",
                                             "menu at 0: silent", "menu at 1 again: heard",
                                             "editor: silent", "menu after the editor: heard"}));
  TCar::ClearAll();
  track.reset();
  chn_Music.reset();
  bgm_History = {};
  gSaveLoc.clear();
}

}  // namespace
