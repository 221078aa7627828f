// The options on a database from the template: the panel as the first run shows it, volumes that
// come back as they went in, a database without its options row, and OK.
#include "game/options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/resources.h"
#include "common/globals.h"
#include "game/dispatch.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/database.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "race/screen_message.h"
#include "support/audio_support.h"
#include "support/db_support.h"
#include "support/front_end_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::FrontEndTest;

class OptionsTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    db_ = std::make_unique<vqtest::TemplateDb>();
    keystring[37] = "Left";
    keystring[88] = "X";
    track = TTrack::Create();
  }
  void TearDown() override {
    db_.reset();
    track.reset();
    FrontEndTest::TearDown();
  }

  std::unique_ptr<vqtest::TemplateDb> db_;
};

TEST_F(OptionsTest, TheFirstRunShowsTheTemplatesOptions) {
  LoadOptions();
  qel_SetScreen("screen_start", 0);
  SetUpScreen_Options();
  EXPECT_EQ(qel_ScreenName(), "screen_options");
  EXPECT_EQ(lbl_Options_Laps->GetText(), "5");
  EXPECT_EQ(sld_Options_Laps->GetValue(), 2);
  EXPECT_EQ(lbl_Options_View->GetText(), LocaleText("Medium"));
  EXPECT_EQ(sld_Options_View->GetValue(), 3);
  EXPECT_EQ(sld_Options_SoundFX->GetValue(), 10);
  EXPECT_EQ(lbl_Options_Music->GetText(), "100%");
  EXPECT_EQ(chk_Options_Map->GetState(), 1);
  EXPECT_EQ(chk_Options_BombZoom->GetState(), 0);
  EXPECT_NE(chk_Options_FullScreen->gHidden, 0);
  EXPECT_EQ(btn_Options_Left->gLabel->GetText(), "Left");
  EXPECT_EQ(btn_Options_Shoot->gLabel->GetText(), "X");
  EXPECT_EQ(OpControls, (std::array<int32_t, kControls>{37, 39, 38, 40, 27, 32, 88}));
  EXPECT_EQ(qel_EventQueueSize(), 0);

  // A stored laps value the slider lacks stays in effect.
  OpLaps = 4;
  SetUpPanel_Options();
  EXPECT_EQ(lbl_Options_Laps->GetText(), "4");
  EXPECT_EQ(sld_Options_Laps->GetValue(), 1);
  EXPECT_EQ(OpLaps, 4);

  // Over a paused race the laps slider hides and OK leads back to the pause menu.
  track->mode = TTrack::kPaused;
  SetUpPanel_Options();
  EXPECT_NE(sld_Options_Laps->gHidden, 0);
  ButtonOptionsOK();
  EXPECT_EQ(qel_ScreenName(), "screen_racepaused");
}

TEST_F(OptionsTest, EveryViewHasItsCaptionAndOneOutsideTheSliderItsNumber) {
  struct {
    int32_t view;
    std::string caption;
    int slider;
  } cases[] = {{0, "0", 1},
               {1, LocaleText("Very Low"), 1},
               {2, LocaleText("Low"), 2},
               {3, LocaleText("Medium"), 3},
               {4, LocaleText("High"), 4},
               {5, LocaleText("Very High"), 5},
               {6, "6", 5}};
  for (const auto& c : cases) {
    OpView = c.view;
    SetUpPanel_Options();
    EXPECT_EQ(lbl_Options_View->GetText(), c.caption) << c.view;
    EXPECT_EQ(sld_Options_View->GetValue(), c.slider) << c.view;
    EXPECT_EQ(OpView, c.view);  // a stored view stays in effect
  }
}

TEST_F(OptionsTest, EveryVolumeComesBackAsItWentIn) {
  for (int position = 0; position <= 10; ++position) {
    OpVolumeFX = static_cast<float>(position) / 10.0f;
    OpVolumeMusic = static_cast<float>(10 - position) / 10.0f;
    ASSERT_TRUE(SaveOptions());
    OpVolumeFX = OpVolumeMusic = -1;
    LoadOptions();
    EXPECT_EQ(OpVolumeFX, static_cast<float>(position) / 10.0f);
    EXPECT_EQ(OpVolumeMusic, static_cast<float>(10 - position) / 10.0f);
    SetUpPanel_Options();
    EXPECT_EQ(sld_Options_SoundFX->GetValue(), position);
    EXPECT_EQ(lbl_Options_SoundFX->GetText(), std::to_string(position * 10) + "%");
    EXPECT_EQ(sld_Options_Music->GetValue(), 10 - position);
  }
  // The other options and the controls make the round trip too; info is not stored.
  OpLaps = 15;
  OpView = 5;
  OpMap = 0;
  OpBombZoom = 1;
  OpControls = {65, -3, -101, 0, 80, 32, -21};
  ASSERT_TRUE(SaveOptions());
  OpLaps = OpView = OpMap = OpBombZoom = -1;
  OpControls = kStartControls;
  OpControls[kControlInfo] = 9;
  LoadOptions();
  EXPECT_EQ(OpLaps, 15);
  EXPECT_EQ(OpView, 5);
  EXPECT_EQ(OpMap, 0);
  EXPECT_EQ(OpBombZoom, 1);
  EXPECT_EQ(OpControls, (std::array<int32_t, kControls>{65, -3, -101, 0, 80, 9, -21}));
}

TEST_F(OptionsTest, WithoutItsRowTheStartValuesStayAndOkMakesTheRow) {
  ASSERT_EQ(db.Query("DELETE FROM options;"), kSqlOk);
  LoadOptions();
  EXPECT_EQ(OpLaps, 5);
  EXPECT_EQ(OpVolumeFX, 1.0f);
  EXPECT_EQ(OpControls, kStartControls);  // pause still on Escape
  OpLaps = 7;
  qel_SetScreen("screen_options", 0);
  ButtonOptionsOK();
  EXPECT_EQ(qel_ScreenName(), "screen_start");
  EXPECT_EQ(vqtest::QueryColumn(db, "SELECT laps FROM options WHERE id = 1", "laps"),
            (std::vector<std::string>{"7"}));

  // A stored pause of 0 falls back to Escape.
  ASSERT_EQ(db.Query("UPDATE options SET keypause = 0;"), kSqlOk);
  LoadOptions();
  EXPECT_EQ(OpControls[kControlPause], 27);
}

TEST_F(OptionsTest, AFailedSaveSaysSoAndKeepsTheOptionsInEffect) {
  AnswerBoxes(1);
  db.Close();
  OpLaps = 10;
  vqtest::LogCapture log;
  EXPECT_FALSE(SaveOptions());
  EXPECT_EQ(boxes_, (std::vector<std::string>{LocaleText("CMESSAGE_OPTIONSNOTSAVED")}));
  EXPECT_TRUE(log.Contains("ERROR!"));
  EXPECT_EQ(OpLaps, 10);
}

}  // namespace

namespace {

TEST_F(OptionsTest, ARebindingTakesTheKeyPressedAndShowsItsName) {
  keystring[65] = "A";
  LoadOptions();
  SetUpScreen_Options();
  // The press of the rebinding button, then the wait: the key comes two frames later.
  qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Options_Left, 0, 0, 0);
  Then([] {});
  Then([] { InjectKey(65, true); });
  CheckQelInput();
  EXPECT_EQ(OpControls[kControlLeft], 65);
  EXPECT_EQ(btn_Options_Left->gLabel->GetText(), "A");
  EXPECT_EQ(btn_Options_OK->gHidden, 0);
  EXPECT_TRUE(TScreenMessage::Messages().empty() ||
              TScreenMessage::Messages().back().message != LocaleText("CMESSAGE_GETKEY"));
  InjectKey(65, false);

  // Escape for steer left leaves it unbound, with an empty caption.
  qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Options_Left, 0, 0, 0);
  Then([] { InjectKey(27, true); });
  CheckQelInput();
  InjectKey(27, false);
  EXPECT_EQ(OpControls[kControlLeft], 0);
  EXPECT_EQ(btn_Options_Left->gLabel->GetText(), "");
}

// On a screen larger than the layout, left waiting: the prompt stands on the panel, and when
// the five seconds are up the control keeps its binding (the pause control, too, keeps P rather
// than falling back to Escape).
TEST_F(OptionsTest, ARebindingLeftWaitingKeepsTheBindingAndItsPromptStandsOnThePanel) {
  screenW = 1280;
  screenH = 1024;
  gOffSetX = 240;
  gOffSetY = 212;
  qel_SetGuiResolution(screenW, screenH);
  keystring[80] = "P";
  LoadOptions();
  OpControls[kControlPause] = 80;
  SetUpScreen_Options();
  for (int32_t control : {kControlLeft, kControlPause}) {
    SCOPED_TRACE(control);
    const int32_t before = OpControls[static_cast<size_t>(control)];
    int frames = frames_;
    bool on_panel = false;
    Then([&] {
      const auto& messages = TScreenMessage::Messages();
      ASSERT_EQ(messages.size(), 1u);
      const qel_TPanel* p = pan_Options;
      on_panel = messages[0].x > p->gX && messages[0].x < p->gX + p->gW &&
                 messages[0].y > p->gY + p->gH / 2 && messages[0].y < p->gY + p->gH - 20;
    });
    RebindControl(control);
    EXPECT_TRUE(on_panel);
    EXPECT_GT(frames_ - frames, 250);  // the whole wait
    EXPECT_EQ(OpControls[static_cast<size_t>(control)], before);
  }
  EXPECT_EQ(btn_Options_Left->gLabel->GetText(), "Left");
  EXPECT_EQ(btn_Options_Pause->gLabel->GetText(), "P");
}

}  // namespace

namespace {

// The stored effects volume holds for the interface sounds from the start of the run, before the
// options screen is ever shown.
TEST_F(OptionsTest, LoadingTheOptionsGivesTheEffectsChannelItsStoredVolume) {
  vqtest::DevicelessMixer mixer;
  ASSERT_TRUE(mixer.running());
  chn_FX = AllocChannel();
  LoadResources("snd_Click", "snd_Click");
  ASSERT_TRUE(snd_Click);
  struct Case {
    const char* stored;
    float channel_before;
    bool heard;
  };
  const Case cases[] = {{"0", 1.0f, false}, {"1", 0.0f, true}, {"0.5", 0.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_EQ(db.Query(std::string("UPDATE options SET volfx = ") + c.stored + ";"), kSqlOk);
    SetChannelVolume(chn_FX, c.channel_before);
    LoadOptions();
    PlaySound(snd_Click, chn_FX);
    EXPECT_EQ(!vqtest::Silent(vqtest::Mix(2048)), c.heard);
    StopChannel(chn_FX);
  }
  chn_FX.reset();
  snd_Click.reset();
}

}  // namespace
