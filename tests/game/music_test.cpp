// The music: the fade and the pre-race prompt, the title at the start, the race piece drawn
// away from the last requests, and no title named for a piece whose sound did not load.
#include "game/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/globals.h"
#include "game/game_globals.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "support/audio_support.h"
#include "support/front_end_support.h"
#include "support/test_support.h"

namespace {

using vqtest::FrontEndTest;
using vqtest::PressKey;

class MusicTest : public vqtest::SoundFrontEndTest {
 protected:
  void SetUp() override {
    SoundFrontEndTest::SetUp();
    keystring[160] = "Shift";
  }
  void TearDown() override {
    bgm_History = {};
    bgm_Title.clear();
    OpVolumeMusic = 1.0f;
    keystring.fill("");
    SoundFrontEndTest::TearDown();
  }
};

TEST_F(MusicTest, AFadeFromFullVolumeTakes101StepsOfMoreThan16Ms) {
  // At the display's 60 Hz frames come 16 or 17 ms apart, so a step waits for a second frame
  // now and then: silence comes no sooner than 1.7 s.
  chn_Music = AllocChannel();
  OpVolumeMusic = 1.0f;
  int32_t start = now_;
  FadeMusic(0);
  EXPECT_GE(now_ - start, 1700);
  EXPECT_EQ(ChannelPlaying(chn_Music), 0);
  EXPECT_EQ(ChannelPlaying(chn_FX), 0);  // a plain fade ends without a click

  // At 50 Hz every frame takes a step: from 1.0 in single precision the 101st reaches 0.
  ASSERT_TRUE(Graphics(800, 600, 0, 50));
  Flip(1);
  Flip(1);
  chn_Music = AllocChannel();
  frames_ = 0;
  FadeMusic(0);
  EXPECT_EQ(frames_, 101);
}

TEST_F(MusicTest, ThePromptWaitsInSilenceForEscapeOrShootAndEndsWithAClick) {
  chn_Music = AllocChannel();
  OpVolumeMusic = 0.0f;
  gStartTime = now_;  // the first frame in the blink's visible half
  PressKey(27);       // from before the call: does not count
  const std::string prompt = LocaleText("Press Shoot to continue") + " (Shift)";
  Then([&] { EXPECT_TRUE(vqtest::DrewText(prompt)); });
  Then([] {});
  Then([] { PressKey(27); });
  FadeMusic(1);
  EXPECT_EQ(frames_, 3);
  EXPECT_EQ(ChannelPlaying(chn_FX), 1);

  // The shoot control on a joystick button ends it too, also while the music still fades.
  InjectJoystick();
  OpControls[kControlShoot] = -2;
  OpVolumeMusic = 1.0f;
  frames_ = 0;
  Then([] { InjectJoyButton(1, true); });
  FadeMusic(1);
  EXPECT_EQ(frames_, 1);
}

TEST_F(MusicTest, TheFirstTitleRequestPlaysAtOnce) {
  LoadMusicTrack(-1);
  EXPECT_EQ(frames_, 0);
  EXPECT_EQ(bgm_Title, "Neon Horizon : Glowline Audio");
  EXPECT_EQ(bgm_History, (std::array<int32_t, 4>{-1, 0, 0, 0}));
  EXPECT_EQ(ChannelPlaying(chn_Music), 1);
  EXPECT_FALSE(vqtest::Silent(vqtest::Mix(4096)));
}

TEST_F(MusicTest, ARacePieceIsNeverOneOfTheNewestRequestsNorOneTheGameLacks) {
  OpVolumeMusic = 0.0f;  // the prompt from the first frame
  EveryFrame([] { PressKey(27); });
  struct Case {
    std::array<int32_t, 4> history;
    std::set<int32_t> allowed;
  };
  // The game holds race pieces 1 to 3; 4 to 8 have no file.
  const Case cases[] = {
      {{-1, 0, 0, 0}, {1, 2, 3}},  // the first race of a run
      {{-1, 2, -1, 1}, {3}},       // single races: not the last two pieces
      {{3, 2, 1, -1}, {1}},        // a tournament: the newest two of the three pieces
      {{1, 1, 1, 1}, {2, 3}},     {{2, 3, 0, 0}, {1}},
      {{4, 5, 6, 7}, {1, 2, 3}},  // requests of pieces the game lacks exclude nothing
  };
  for (const Case& c : cases)
    for (int draw = 0; draw < 10; ++draw) {
      chn_Music = AllocChannel();
      bgm_History = c.history;
      LoadMusicTrack(0);
      int32_t piece = bgm_History[0];
      EXPECT_TRUE(c.allowed.count(piece))
          << "history " << c.history[0] << " " << c.history[1] << " " << c.history[2] << " "
          << c.history[3] << " drew " << piece;
      EXPECT_EQ(bgm_History[1], c.history[0]);
      EXPECT_FALSE(bgm_Title.empty());
      // Cued, waiting for "GO!" (the prompt's click stopped first).
      EXPECT_EQ(ChannelPlaying(chn_Music), 1);
      StopChannel(chn_FX);
      EXPECT_TRUE(vqtest::Silent(vqtest::Mix(1024)));
    }

  // Ten races of a tournament in a row: each differs from the two before it.
  bgm_History = {-1, 0, 0, 0};
  std::vector<int32_t> drawn;
  for (int race = 0; race < 10; ++race) {
    LoadMusicTrack(0);
    drawn.push_back(bgm_History[0]);
  }
  for (size_t i = 2; i < drawn.size(); ++i) {
    EXPECT_NE(drawn[i], drawn[i - 1]);
    EXPECT_NE(drawn[i], drawn[i - 2]);
  }
}

// For the scope the embedded music files are there, but no sound loads from them.
class NoSoundLoads {
 public:
  NoSoundLoads() { SetOggSoundLoaderOff(true); }
  ~NoSoundLoads() { SetOggSoundLoaderOff(false); }
  NoSoundLoads(const NoSoundLoads&) = delete;
  NoSoundLoads& operator=(const NoSoundLoads&) = delete;
};

TEST_F(MusicTest, ABannerNeverNamesAPieceWhoseSoundDidNotLoad) {
  OpVolumeMusic = 0.0f;
  EveryFrame([] { PressKey(27); });
  LoadMusicTrack(-1);
  ASSERT_EQ(bgm_Title, "Neon Horizon : Glowline Audio");
  NoSoundLoads no_sound;
  for (int32_t request : {0, -1}) {
    vqtest::LogCapture log;
    LoadMusicTrack(request);
    EXPECT_EQ(bgm_Title, "") << request;
    EXPECT_EQ(ChannelPlaying(chn_Music), 0) << request;
    EXPECT_TRUE(log.Contains("ERROR! >>>>>>>>>>>>>> Sound could not be loaded: incbin::Inc/Music/"))
        << request;
  }
  EXPECT_NE(bgm_History[1], 0);  // a race piece was still drawn
}

TEST_F(MusicTest, TheTitleAfterARaceFadesTheRacePieceAndStartsAgain) {
  OpVolumeMusic = 0.0f;
  EveryFrame([] { PressKey(27); });
  LoadMusicTrack(-1);
  LoadMusicTrack(0);
  frames_ = 0;
  LoadMusicTrack(-1);
  EXPECT_EQ(frames_, 1);  // silent already: the fade ends after one frame
  EXPECT_EQ(bgm_History[0], -1);
  EXPECT_EQ(bgm_Title, "Neon Horizon : Glowline Audio");
  EXPECT_EQ(ChannelPlaying(chn_Music), 1);
}

}  // namespace
