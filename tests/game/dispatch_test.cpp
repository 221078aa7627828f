// The GUI event dispatch with events put on the queue as the GUI would: results, sounds, held
// buttons, options and the set-up screens' first steps.
#include "game/dispatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "game/gadgets.h"
#include "game/options.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "support/audio_support.h"
#include "support/front_end_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::FrontEndTest;

// Queues a GADGETSELECT event from source, as a click on that gadget would; nothing acts on it
// until CheckQelInput reads the queue.
void Select(qel_TGadget* source) {
  qel_CreateEvent(qel_TEvent::GADGETSELECT, source, 0, 0, 0);
}

// Each test starts on screen_start with a fresh track and a normal race, and any message box that
// opens is recorded and answered by the per-frame hook, so a dispatch call that asks a question
// returns once the answer is given.
class DispatchTest : public vqtest::SoundFrontEndTest {
 protected:
  void SetUp() override {
    SoundFrontEndTest::SetUp();
    track = TTrack::Create();
    gRaceType = kRaceNormal;
    qel_SetScreen("screen_start", 0);
    // While a box is open its description is kept in boxes_, then Enter (13) answers Yes when
    // answer_ is 1 and Escape (27) answers No for any other value.
    EveryFrame([this] {
      if (!vqtest::MessageBoxOpen()) return;
      boxes_.push_back(lbl_MessageBox_Description->GetText());
      vqtest::PressKey(answer_ == 1 ? 13 : 27);
    });
  }
  void TearDown() override {
    // The track made in SetUp is dropped before the base fixture tears down the front end.
    track.reset();
    SoundFrontEndTest::TearDown();
  }

  // 1 gives Yes, anything else No; tests set it before the event that asks.
  int answer_ = 1;
};

TEST_F(DispatchTest, AnEmptyQueueGivesNothingAndSoundsNothing) {
  EXPECT_EQ(CheckQelInput(), 0);
  EXPECT_EQ(ChannelPlaying(chn_FX), 0);
}

TEST_F(DispatchTest, EveryEventRunsAndTheLastResultSettingActionDecides) {
  struct Case {
    const char* what;
    std::function<void()> events;
    int answer;
    int32_t result;
    const char* screen;
    int race_type;
    // Cases that leave it out expect the race still running, as the loop starts each case with it
    // running.
    int32_t mode = TTrack::kRacing;  // the race's state afterwards
  };
  const Case cases[] = {
      {"continue, then quick race",
       [] {
         // Continue sets result 1 and quick race sets none, so 1 stands; the continue also ends
         // the race.
         Select(btn_RaceInfoContinue);
         Select(btn_QuickRace);
       },
       1, 1, "screen_chooseracetype", kRaceNormal, TTrack::kEnded},
      {"standings continue, then back from the options",
       [] {
         // On the options screen the exit button goes back to screen_start and sets 0, the last
         // result set, so 0 wins over the continue's 1.
         qel_SetScreen("screen_options", 0);
         Select(btn_TournamentInfoContinue);
         Select(btn_ExitGame);
       },
       1, 0, "screen_start", kRaceNormal},
      {"standings continue, then quit answered No",
       [] {
         // Quit answered No sets no result: the continue's 1 stays and the paused screen remains.
         qel_SetScreen("screen_racepaused", 0);
         Select(btn_TournamentInfoContinue);
         Select(btn_RacePausedQuit);
       },
       0, 1, "screen_racepaused", kRaceNormal},
      {"quit answered Yes",
       [] {
         qel_SetScreen("screen_racepaused", 0);
         Select(btn_RacePausedQuit);
       },
       1, 1, "screen_start", kRaceQuit, TTrack::kEnded},
      {"the leaderboard's OK", [] { Select(btn_Leaderboard_OK); }, 1, 1, "screen_start",
       kRaceNormal},
      {"the exit button on the start screen", [] { Select(btn_ExitGame); }, 1, 1, "screen_start",
       kRaceNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Screen, race type and mode are put back each time because earlier cases change all three.
    qel_SetScreen("screen_start", 0);
    gRaceType = kRaceNormal;
    track->mode = TTrack::kRacing;
    answer_ = c.answer;
    c.events();
    EXPECT_EQ(CheckQelInput(), c.result);
    EXPECT_EQ(qel_ScreenName(), c.screen);
    EXPECT_EQ(gRaceType, c.race_type);
    EXPECT_EQ(track->mode, c.mode);
    // Every event a case queues is taken in its one call.
    EXPECT_EQ(qel_EventQueueSize(), 0);
  }
  // Only two boxes open across all six cases.
  EXPECT_EQ(boxes_.size(), 2u);
}

// A sound waiting on the channel is only cued, not started; the click that follows is skipped
// because of it.
TEST_F(DispatchTest, AClickSoundsOnlyWhileTheEffectsChannelIsSilentAndTheActionRunsEither) {
  Select(btn_QuickRace);
  // A quick race from the start screen changes the screen but sets no result.
  EXPECT_EQ(CheckQelInput(), 0);
  EXPECT_EQ(qel_ScreenName(), "screen_chooseracetype");
  EXPECT_EQ(ChannelPlaying(chn_FX), 1);
  // The click is audible in the mixed samples, not only marked as playing.
  EXPECT_FALSE(vqtest::Silent(vqtest::Mix(2048)));

  // A sound waiting on the channel counts as playing: the click is neither played nor queued.
  qel_SetScreen("screen_start", 0);
  CueSound(snd_Open, chn_FX);
  Select(btn_QuickRace);
  qel_CreateEvent(qel_TEvent::GADGETOPEN, nullptr, 0, 0, 0);
  CheckQelInput();
  // The quick race still runs although its click was skipped.
  EXPECT_EQ(qel_ScreenName(), "screen_chooseracetype");
  EXPECT_TRUE(vqtest::Silent(vqtest::Mix(4096)));
}

TEST_F(DispatchTest, HeldButtonsAndUnboundOrUnlistedSourcesDoNothing) {
  // A held button reports GadgetAction every frame: neither sound nor action.
  qel_CreateEvent(qel_TEvent::GADGETACTION, btn_Options_Left, 0, 0, 0);
  qel_CreateEvent(qel_TEvent::GADGETACTION, btn_QuickRace, 0, 0, 0);
  EXPECT_EQ(CheckQelInput(), 0);
  // No frames pass: the held rebinding button does not start waiting for a key.
  EXPECT_EQ(frames_, 0);  // no wait for a new binding
  // The bindings keep their start values.
  EXPECT_EQ(OpControls, kStartControls);
  EXPECT_EQ(qel_ScreenName(), "screen_start");
  EXPECT_EQ(ChannelPlaying(chn_FX), 0);

  // An unbound global matches no event, not even one without a source; a gadget of no row
  // only clicks.
  btn_QuickRace = nullptr;
  // With btn_QuickRace null, a null source equals it as a pointer; the dispatch still treats it as
  // no match, so the screen stays.
  Select(nullptr);
  // lbl_Title is in no row: it plays the click, seen below, and does nothing else.
  Select(lbl_Title);
  EXPECT_EQ(CheckQelInput(), 0);
  EXPECT_EQ(qel_ScreenName(), "screen_start");
  EXPECT_EQ(ChannelPlaying(chn_FX), 1);
}

TEST_F(DispatchTest, RaceTypesLeadToTheDifficultyAndDecideTheLeaderboardButton) {
  struct Case {
    qel_TGadget* button;
    int race_type;
    bool leaderboards;
  };
  const Case cases[] = {{btn_Tournament, kRaceTournament, true},
                        {btn_Eliminator, kRaceEliminator, false},
                        {btn_NormalRace, kRaceNormal, true},
                        {btn_Survival, kRaceSurvival, false}};
  for (const Case& c : cases) {
    qel_SetScreen("screen_start", 0);
    Select(c.button);
    CheckQelInput();
    EXPECT_EQ(gRaceType, c.race_type);
    EXPECT_EQ(qel_ScreenName(), "screen_choosedifficulty");
    // gHidden 0 means shown: tournament and normal races show the leaderboard button, eliminator
    // and survival hide it.
    EXPECT_EQ(btn_RaceInfoLeaderboards->gHidden == 0, c.leaderboards) << c.race_type;
  }
}

TEST_F(DispatchTest, OptionChangesTakeEffectAtOnce) {
  qel_SetScreen("screen_options", 0);
  // Slider positions 1 to 5 stand for these lap counts; position 4, for one, gives 10 laps and the
  // label "10".
  const int32_t laps[] = {3, 5, 7, 10, 15};
  for (int position = 1; position <= 5; ++position) {
    // Only the slider is moved, with no event queued here, yet one CheckQelInput brings OpLaps and
    // its label in line.
    sld_Options_Laps->SetValue(position);
    CheckQelInput();
    EXPECT_EQ(OpLaps, laps[position - 1]);
    EXPECT_EQ(lbl_Options_Laps->GetText(), std::to_string(laps[position - 1]));
  }
  // Positions are tenths: 7 gives volume 0.7 and the label "70%".
  sld_Options_SoundFX->SetValue(7);
  CheckQelInput();
  EXPECT_EQ(OpVolumeFX, 0.7f);
  EXPECT_EQ(sld_Options_SoundFX->GetValue(), 7);
  EXPECT_EQ(lbl_Options_SoundFX->GetText(), "70%");
  sld_Options_View->SetValue(1);
  CheckQelInput();
  EXPECT_EQ(OpView, 1);

  // A check box sets its option without filling the panel again.
  chk_Options_Map->SetState(0);
  // The check box gets the GADGETACTION a click would send while the music slider is only moved;
  // both take effect in the one call.
  qel_CreateEvent(qel_TEvent::GADGETACTION, chk_Options_Map, 0, 0, 0);
  sld_Options_Music->SetValue(3);
  CheckQelInput();
  EXPECT_EQ(OpMap, 0);
  EXPECT_EQ(OpVolumeMusic, 0.3f);
}

}  // namespace

namespace {

// Each option as the options screen shows it: the option's value (volumes in tenths), then what
// its label, check box or button shows.
std::map<std::string, std::string> OptionsShown() {
  // Rounds to a whole count of tenths, so 0.8f shows as "8" whatever its last bits.
  const auto tenths = [](float volume) { return std::to_string(std::lround(volume * 10)); };
  // The control's key code, then its button label's text, for example "37 Left".
  const auto control = [](int32_t index, const qel_TButton* button) {
    return std::to_string(OpControls[static_cast<size_t>(index)]) + " " + button->gLabel->GetText();
  };
  return {
      {"laps", std::to_string(OpLaps) + " " + lbl_Options_Laps->GetText()},
      {"view", std::to_string(OpView) + " " + lbl_Options_View->GetText()},
      {"effects", tenths(OpVolumeFX) + " " + lbl_Options_SoundFX->GetText()},
      {"music", tenths(OpVolumeMusic) + " " + lbl_Options_Music->GetText()},
      {"map", std::to_string(OpMap) + " " + std::to_string(chk_Options_Map->GetState())},
      {"bomb", std::to_string(OpBombZoom) + " " + std::to_string(chk_Options_BombZoom->GetState())},
      {"left", control(kControlLeft, btn_Options_Left)},
      {"right", control(kControlRight, btn_Options_Right)},
      {"up", control(kControlUp, btn_Options_Up)},
      {"down", control(kControlDown, btn_Options_Down)},
      {"pause", control(kControlPause, btn_Options_Pause)},
      {"info", std::to_string(OpControls[kControlInfo])},
      {"shoot", control(kControlShoot, btn_Options_Shoot)},
  };
}

// Every gadget of the options screen changes its own option and no other, and the screen shows
// each option in its own place.
TEST_F(DispatchTest, EveryOptionsGadgetSetsItsOwnOptionAndTheScreenShowsEachInItsPlace) {
  // Names put in keystring so each control button can show a readable key; 32, the info key's
  // code, has none, and info has no button.
  const std::pair<int, const char*> names[] = {
      {37, "Left"}, {39, "Right"}, {38, "Up"}, {40, "Down"}, {27, "Esc"}, {160, "Shift"},
      {65, "A"},    {66, "B"},     {67, "C"},  {68, "D"},    {69, "E"},   {70, "F"}};
  for (const auto& [code, name] : names) keystring[static_cast<size_t>(code)] = name;
  // Set before SetUpScreen_Options, which fills the panel from them.
  OpLaps = 5;
  OpView = 3;
  OpVolumeFX = 0.8f;
  OpVolumeMusic = 0.9f;
  OpMap = 1;
  OpBombZoom = 0;
  SetUpScreen_Options();
  // Volumes 0.8 and 0.9 show as 8 and 9 tenths and as 80% and 90%; view 3 shows the localised
  // "Medium".
  std::map<std::string, std::string> expected = {
      {"laps", "5 5"},        {"view", "3 " + LocaleText("Medium")},
      {"effects", "8 80%"},   {"music", "9 90%"},
      {"map", "1 1"},         {"bomb", "0 0"},
      {"left", "37 Left"},    {"right", "39 Right"},
      {"up", "38 Up"},        {"down", "40 Down"},
      {"pause", "27 Esc"},    {"info", "32"},
      {"shoot", "160 Shift"},
  };
  ASSERT_EQ(OptionsShown(), expected);

  // Each maker returns one case's input, run later inside the loop.
  const auto slide = [](qel_TSlider* slider, int value) {
    return [slider, value] { slider->SetValue(value); };
  };
  // Sets the state and queues the GADGETACTION a click would send.
  const auto tick = [](qel_TCheckBox* box, int state) {
    return [box, state] {
      box->SetState(state);
      qel_CreateEvent(qel_TEvent::GADGETACTION, box, 0, 0, 0);
    };
  };
  // Selects the button, which then waits for a key; Then presses the key on a later frame of the
  // same CheckQelInput and it becomes the binding, so 65 shows "65 A".
  const auto rebind = [this](qel_TButton* button, int key) {
    return [this, button, key] {
      Select(button);
      Then([key] { InjectKey(key, true); });
    };
  };
  struct Case {
    const char* option;
    std::function<void()> input;
    std::string shown;
    // 0 for sliders and check boxes, which press no key.
    int key = 0;  // released after the rebinding
  };
  const Case cases[] = {
      {"laps", slide(sld_Options_Laps, 4), "10 10"},
      {"view", slide(sld_Options_View, 5), "5 " + LocaleText("Very High")},
      {"effects", slide(sld_Options_SoundFX, 3), "3 30%"},
      {"music", slide(sld_Options_Music, 6), "6 60%"},
      {"map", tick(chk_Options_Map, 0), "0 0"},
      {"bomb", tick(chk_Options_BombZoom, 1), "1 1"},
      {"left", rebind(btn_Options_Left, 65), "65 A", 65},
      {"right", rebind(btn_Options_Right, 66), "66 B", 66},
      {"up", rebind(btn_Options_Up, 67), "67 C", 67},
      {"down", rebind(btn_Options_Down, 68), "68 D", 68},
      {"pause", rebind(btn_Options_Pause, 69), "69 E", 69},
      {"shoot", rebind(btn_Options_Shoot, 70), "70 F", 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    c.input();
    EXPECT_EQ(CheckQelInput(), 0);
    // The key is let go only after the dispatch call has returned.
    if (c.key) InjectKey(c.key, false);
    // expected builds up over the cases, so each check also proves earlier options kept their new
    // values and no other option changed.
    expected[c.option] = c.shown;
    // A check box leaves the panel as it is: fill it again to see every option in its place.
    SetUpPanel_Options();
    EXPECT_EQ(OptionsShown(), expected);
  }
}

}  // namespace
