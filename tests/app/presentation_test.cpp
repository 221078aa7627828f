// The presentation set-up on a display without a window, over the shipped GUI and language file
// with a tuning file of the test's own: the order of its steps and what each leaves behind, the
// game window's requests, the colours, the log and the audio driver.
#include "app/presentation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "app/embedded_files.h"
#include "app/frame_timing.h"
#include "app/settings_window.h"
#include "common/globals.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/system.h"
#include "platform/text.h"
#include "race/race_globals.h"
#include "race/radio.h"
#include "support/audio_support.h"
#include "support/test_support.h"

using vqtest::ReadFile;
using vqtest::WriteFile;

namespace {

// The tuning file each test starts from. One colour is in upper case, the wall colour is "$" and
// eight hex digits, and each line ends in CR LF.
constexpr char kTuning[] =
    "updatespersecond=60\r\ngamespeed=60\r\ncolpanel=102030\r\ncolbutton=A0B0C0\r\n"
    "coltext=ffffff\r\ncol4=00ff00\r\ncolwall=$d000c8ff\r\npanalpha=0.25\r\n";

// Each test gets a data folder that links the shipped Skin, Languages and Media folders, a save
// folder with its settings and a headless display with a single 1279 x 1023 mode. The clock moves
// only through the delay hook, and a joystick hook counts how often it is asked.
class Presentation : public testing::Test {
 protected:
  void SetUp() override {
    RegisterEmbeddedFiles();
    qel_StartGUI();
    qel_StartXmlLoader();
    qel_ResetGUI();
    ResetLocale();
    namespace fs = std::filesystem;
    // The shipped folders are linked, not copied, and a folder already there is left as it is.
    for (const char* folder : {"Skin", "Languages", "Media"})
      if (!fs::exists(data_ / folder))
        fs::create_directory_symlink(vqtest::DataDir() + folder, data_ / folder);
    gAppLoc = data_.path();
    gSaveLoc = save_.path();
    Tuning(kTuning);
    // By default the settings ask for a window, German and debug on.
    Settings("fullscreen=0\r\nlanguage=de\r\ndebug=1\r\n");
    SetHeadlessDisplay(true);
    // An odd width and height make the half pixel of the centring offsets show.
    SetGraphicsModes({{1279, 1023, 32, 0}});
    // Time starts at 7000 ms and advances only by the delays the code asks for, so the splash fade
    // runs without real waiting and the random seed is known.
    SetClockSource([this] { return now_; });
    SetDelayHook([this](int32_t ms) { now_ += ms; });
    // Counts the calls and reports no joystick.
    SetJoyCountHook([this] {
      ++joy_asked_;
      return 0;
    });
    SetAppLogPath(logs_ / "velquor.log");
    ASSERT_TRUE(Graphics(600, 400, 0, 60));
    ASSERT_EQ(SetUpLanguage(), 0);
    // The screen size is set to the mode only after the language set-up.
    screenW = 1279;
    screenH = 1023;
    gDebugMode = 1;
  }
  // Puts every global, hook and drawing state back to what other tests expect: an 800 x 600
  // screen, debug off, no hooks, solid blend, white colour and no loaded images, fonts or
  // channels.
  void TearDown() override {
    AppLogMode(0);
    SetAppLogPath("");
    EndGraphics();
    SetHeadlessDisplay(false);
    SetGraphicsModes({});
    SetClockSource(nullptr);
    SetDelayHook(nullptr);
    SetJoyCountHook(nullptr);
    SetEndProgramHook(nullptr);
    SetNotifyHook(nullptr);
    ShowMouse();
    SetImageFont(nullptr);
    SetBlend(kSolidBlend);
    SetColor(255, 255, 255);
    qel_ResetGUI();
    ResetLocale();
    img_Splash1 = img_LoadBar = nullptr;
    fnt_Small = fnt_Medium = nullptr;
    chn_Weapons = chn_Explosions = chn_Radio = chn_FX = nullptr;
    radioqueue.clear();
    SetAudioDriver("");
    gAppLoc.clear();
    gSaveLoc.clear();
    screenW = 800;
    screenH = 600;
    gDebugMode = 0;
  }
  // The tuning file lives in the data folder, while the settings file below lives in the save
  // folder.
  void Tuning(const std::string& text) { WriteFile(data_ / "Settings/Engine.ini", text); }
  void Settings(const std::string& text) { WriteFile(save_ / "Settings/Settings.ini", text); }
  // Runs the steps from the one named first to the one named last.
  static void RunSteps(const std::string& first, const std::string& last) {
    bool on = false;
    for (const TPresentationStep& step : PresentationSteps()) {
      // Once the first name is met the flag stays on. The loop returns at the last name whether or
      // not anything ran, so a last that comes before first runs nothing. An unknown first name
      // also runs nothing, and an unknown last name runs on to the end.
      on = on || first == step.name;
      if (on) step.run();
      if (last == step.name) return;
    }
  }
  static qel_TGadget* Gadget(const char* path) {
    qel_TGadget* g = qel_GetGadget(path);
    // A missing gadget is reported but null is still returned, so callers must check before use.
    EXPECT_NE(g, nullptr) << path;
    return g;
  }
  // The draw records of one kind drawn with the image.
  static std::vector<TDrawRecord> Drawn(DrawOp op, const TImage& image) {
    std::vector<TDrawRecord> found;
    for (const TDrawRecord& r : DrawRecords())
      if (r.op == op && image && r.image == image.get()) found.push_back(r);
    return found;
  }

  vqtest::TempDir data_, save_, logs_;
  // The SeedRnd step is expected to seed with this time.
  int32_t now_ = 7000;
  int joy_asked_ = 0;
};

using RGB = std::array<int, 3>;

TEST_F(Presentation, EveryStepOnceInItsOrder) {
  // Held in single precision, 0.99999999 is 1: the full screen. The settings are only read, so
  // a read-only file gives its values.
  Settings("fullscreen=0.99999999\r\nhertz=60\r\nlanguage=de\r\ndebug=1\r\n");
  // The settings file is made read-only to show that reading it needs no write access.
  chmod((save_ / "Settings/Settings.ini").c_str(), 0444);
  // Gives the audio steps a running mixer with no sound device.
  vqtest::DevicelessMixer mixer;
  ASSERT_TRUE(mixer.running());
  // Emptied so the window step can be seen to draw nothing.
  ClearDrawRecords();
  qel_TGadget* panel = Gadget("pan_settings");
  qel_TGadget* button = Gadget("pan_settings/btn_ok");
  ASSERT_TRUE(panel && button);
  // The places before any step, to check the shift that the resolution step applies.
  const float panel_x = panel->gX, panel_y = panel->gY, button_x = button->gX;
  // True when the last loading bar drawn sits at the left edge, 40 high on the screen's bottom
  // (1023 - 40 = 983), with the given width and the light blend.
  auto bar = [&](float width) {
    std::vector<TDrawRecord> bars = Drawn(DrawOp::kImageRect, img_LoadBar);
    return !bars.empty() && bars.back().x == 0 && bars.back().y == 1023 - 40 &&
           bars.back().width == width && bars.back().height == 40 &&
           bars.back().state.blend == kLightBlend;
  };
  // One entry for each presentation step, in order, with a check of what that step alone leaves
  // behind; each check runs straight after its step.
  struct Step {
    const char* name;
    std::function<bool()> done;
  } expected[] = {
      {"gFullscreen", [] { return gFullscreen == 1; }},
      {"gOffSetX", [] { return gOffSetX == 239; }},  // (1279 - 800) / 2, the half pixel lost
      {"gOffSetY", [] { return gOffSetY == 211; }},
      {"SetUpGraphicsWindow",
       [] { return GraphicsWidth() == 1279 && GraphicsHeight() == 1023 && DrawRecords().empty(); }},
      {"SeedRnd", [this] { return RndSeed() == now_; }},
      {"img_Splash1",
       [] { return ImageWidth(img_Splash1) == 800 && ImageHeight(img_Splash1) == 600; }},
      {"img_LoadBar",
       [] { return ImageWidth(img_LoadBar) == 21 && ImageHeight(img_LoadBar) == 21; }},
      {"DoSplashScreen",
       [] {
         std::vector<TDrawRecord> frames = Drawn(DrawOp::kImage, img_Splash1);
         // The splash fades in: red is 5 on the first frame and 255 by the 51st, drawn at the
         // centring offsets.
         return frames.size() > 51 && frames[0].state.red == 5 && frames[50].state.red == 255 &&
                frames[0].x == 239 && frames[0].y == 211 && GetBlend() == kLightBlend;
       }},
      {"DoLoading 0", [&] { return bar(0); }},
      {"CDEFCOL1", [] { return CDEFCOL1 == "102030"; }},
      {"CDEFCOL2", [] { return CDEFCOL2 == "a0b0c0"; }},  // read lower-cased
      {"CDEFCOL3", [] { return CDEFCOL3 == "ffffff"; }},
      {"CDEFCOL4", [] { return CDEFCOL4 == "00ff00"; }},
      {"CCOLWALL", [] { return CCOLWALL == "$d000c8ff"; }},
      {"OpPanelAlpha", [] { return OpPanelAlpha == 0.25f; }},
      {"qel_SetGuiColour",
       [&] {
         // The hex colours become channels: "102030" gives 16, 32, 48 and "A0B0C0" gives 160, 176,
         // 192.
         return panel->gColour == RGB{16, 32, 48} && panel->gAlpha == 0.25f &&
                button->gColour == RGB{160, 176, 192} && button->gTextColour == RGB{255, 255, 255};
       }},
      {"qel_SetGuiResolution",
       [&] {
         // The GUI takes the full mode and the panel moves by the offsets, while the button,
         // placed inside its panel, does not.
         return qel_Context().gWidth == 1279 && qel_Context().gHeight == 1023 &&
                panel->gX == panel_x + 239 && panel->gY == panel_y + 211 && button->gX == button_x;
       }},
      {"DoLoading 10", [&] { return bar(120); }},  // (1279 / 100) * 10
      {"JoyCount", [this] { return joy_asked_ == 1; }},
      {"HideMouse", [] { return MouseHidden(); }},
      {"SetBlend", [] { return GetBlend() == kLightBlend; }},
      {"fnt_Small", [] { return fnt_Small && !fnt_Medium; }},
      {"fnt_Medium", [] { return fnt_Medium && fnt_Medium != fnt_Small; }},
      {"SetImageFont", [] { return GetImageFont() == fnt_Medium; }},
      {"AppLogMode", [] { return AppLogIsOn(); }},
      {"Load Language file", [] { return true; }},
      {"LoadLocaleFile", [] { return CurrentLocale() == "en"; }},  // the file's default again
      {"SetCurrentLocale", [] { return CurrentLocale() == "de"; }},
      {"SetAudioDriver", [] { return !chn_Weapons; }},
      {"AudioDriver", [] { return !chn_Weapons; }},
      {"chn_Weapons", [] { return chn_Weapons && !chn_Explosions; }},
      {"chn_Explosions",
       [] { return chn_Explosions && chn_Explosions != chn_Weapons && !chn_Radio; }},
      {"chn_Radio", [] { return chn_Radio && chn_Radio != chn_Explosions && !chn_FX; }},
      {"chn_FX", [] { return chn_FX && chn_FX != chn_Radio; }},
  };
  const std::vector<TPresentationStep>& steps = PresentationSteps();
  // A step added, removed or renamed fails here or on its name, before its check can be mistaken
  // for another's.
  ASSERT_EQ(steps.size(), std::size(expected));
  for (size_t i = 0; i < steps.size(); ++i) {
    // Stops at the first name out of order, so later checks never run against the wrong step.
    ASSERT_EQ(std::string(steps[i].name), expected[i].name) << i;
    steps[i].run();
    EXPECT_TRUE(expected[i].done()) << expected[i].name;
  }
  // Nothing before the log mode reached the log.
  EXPECT_EQ(ReadFile(logs_ / "velquor.log"),
            "Logging started\r\nLoad Language file\r\nLoad variable: language\r\n"
            "AudioDriver: Software Mixer\r\n");
}

TEST_F(Presentation, PanelsLaidOutAtTheOriginLineUpWithTheSplash) {
  // With 1024 x 768 the offsets are (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
  screenW = 1024;
  screenH = 768;
  qel_TGadget* panel = Gadget("pan_settings");
  qel_TGadget* button = Gadget("pan_settings/btn_ok");
  ASSERT_TRUE(panel && button);
  ASSERT_EQ(panel->gX, 0);
  ASSERT_EQ(panel->gY, 0);
  const float button_x = button->gX, button_y = button->gY;
  // Only the two offset steps and the resolution step run, so nothing else moves the gadgets.
  RunSteps("gOffSetX", "gOffSetY");
  RunSteps("qel_SetGuiResolution", "qel_SetGuiResolution");
  EXPECT_EQ(gOffSetX, 112);
  EXPECT_EQ(gOffSetY, 84);
  EXPECT_EQ(panel->gX, 112);
  EXPECT_EQ(panel->gY, 84);
  EXPECT_EQ(button->gX, button_x);  // a gadget keeps its place in its panel
  EXPECT_EQ(button->gY, button_y);
}

// A tuning colour that is no colour (the texts hidden, the buttons dark) says so before the log
// is on, and is used as it reads.
TEST_F(Presentation, TuningColoursThatAreNoColoursAreReported) {
  // Two colours are well formed; colbutton has eight digits, coltext has three and colwall has
  // only six after its "$".
  Tuning(
      "colpanel=1b4f85\r\ncolbutton=1f86d0ff\r\ncoltext=abc\r\ncol4=ffffff\r\n"
      "colwall=$d000c8\r\n");
  const std::string file = data_ / "Settings/Engine.ini";
  testing::internal::CaptureStdout();
  // The log is not on yet, so the warnings go to standard output; the two good colours give none.
  RunSteps("CDEFCOL1", "CCOLWALL");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARNING! >>>>>>>>>>>> " + file +
                ": colbutton=\"1f86d0ff\" is not a colour of six hexadecimal digits\r\n"
                "WARNING! >>>>>>>>>>>> " +
                file +
                ": coltext=\"abc\" is not a colour of six hexadecimal digits\r\n"
                "WARNING! >>>>>>>>>>>> " +
                file +
                ": colwall=\"$d000c8\" is not a colour of \"$\" and eight hexadecimal digits; "
                "it reads as $00D000C8\r\n");
  // Each bad colour is kept as its raw text, not replaced.
  EXPECT_EQ(CDEFCOL2, "1f86d0ff");
  EXPECT_EQ(CDEFCOL3, "abc");
  EXPECT_EQ(CCOLWALL, "$d000c8");
}

TEST_F(Presentation, TheGameWindowAsAskedFor) {
  struct Request {
    int width, height, depth, hertz, flags;
    bool operator==(const Request&) const = default;
  };
  std::vector<Request> asked;
  bool opens_full = true, opens_window = true;
  // Records every request made and answers by depth: depth 0 asks for a window, any other depth a
  // full screen.
  TDisplayOpener open = [&](int w, int h, int depth, int hertz, int flags) {
    asked.push_back({w, h, depth, hertz, flags});
    return depth == 0 ? opens_window : opens_full;
  };
  struct Case {
    const char* settings;
    int mode;
    std::vector<Request> asked;
  } cases[] = {
      {"hertz=75\r\nbitdepth=16\r\n", 0, {{1279, 1023, 0, 60, 0}}},
      {"hertz=75\r\nbitdepth=16\r\n", 1, {{1279, 1023, 16, 75, 0}}},
      {"", 1, {{1279, 1023, 16, 0, 0}}},
      {"bitdepth=24\r\nhertz=59.9\r\n", 1, {{1279, 1023, 24, 59, 0}}},  // passed as read
      {"bitdepth=64\r\nhertz=5000\r\n", 1, {{1279, 1023, 32, 1000, 0}}},
      {"hertz=75\r\n", 2, {}},
      {"hertz=75\r\n", -1, {}},
  };
  for (const Case& c : cases) {
    Settings(c.settings);
    asked.clear();
    vqtest::LogCapture log;
    // The call returns 0 in every case.
    EXPECT_EQ(SetUpGraphicsWindow(c.mode, open), 0);
    EXPECT_EQ(asked, c.asked) << c.settings << " mode " << c.mode;
    // Only a full screen reads the settings file, the rate first.
    std::vector<std::string> reads;
    for (const std::string& line : log.lines())
      if (line.rfind("Load variable: ", 0) == 0) reads.push_back(line.substr(15));
    const std::vector<std::string> full = {"hertz", "bitdepth"};
    EXPECT_EQ(reads, c.mode == 1 ? full : std::vector<std::string>()) << c.mode;
  }

  // A full screen that does not open gives a window of the same size.
  Settings("hertz=60\r\nbitdepth=32\r\n");
  asked.clear();
  opens_full = false;
  testing::internal::CaptureStderr();
  // The full screen is refused, so a second request follows for a window of the same size and
  // rate.
  SetUpGraphicsWindow(1, open);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "The full screen 1279 x 1023 at 32 bits and 60 Hz could not be opened; playing in a "
            "window instead.\n");
  EXPECT_EQ(asked, (std::vector<Request>{{1279, 1023, 32, 60, 0}, {1279, 1023, 0, 60, 0}}));

  // A window that does not open ends the program with the notice.
  opens_window = false;
  std::string notice;
  int ended = -1;
  // Only a critical notice is kept.
  SetNotifyHook([&](const std::string& text, bool critical) {
    if (critical) notice = text;
  });
  // Records the exit status instead of ending, so the test can go on and check it.
  SetEndProgramHook([&](int status) { ended = status; });
  SetUpGraphicsWindow(0, open);
  EXPECT_EQ(notice, "The game window (1279 x 1023) could not be opened.");
  EXPECT_EQ(ended, 1);
}

TEST_F(Presentation, InterfaceColoursAsTheTuningFileGivesThem) {
  qel_TGadget* panel = Gadget("pan_settings");
  qel_TGadget* button = Gadget("pan_settings/btn_ok");
  ASSERT_TRUE(panel && button);
  // Each case breaks one key of a good tuning file. A missing or padded colour, or one with "#",
  // reads as black, and the panel alpha is held to 0 to 1, with 0 when it is missing.
  struct Case {
    std::string line;  // replaces the key's line of the good tuning file, "" leaves it out
    const char* key;
    RGB panel, gadget, text;
    float alpha;
  } cases[] = {
      {"", "colpanel", {0, 0, 0}, {160, 176, 192}, {255, 255, 255}, 0.25f},
      {"colbutton=a0b0c0 ", "colbutton", {16, 32, 48}, {0, 0, 0}, {255, 255, 255}, 0.25f},
      {"coltext=#ffffff", "coltext", {16, 32, 48}, {160, 176, 192}, {0, 0, 0}, 0.25f},
      {"colpanel= 102030", "colpanel", {0, 0, 0}, {160, 176, 192}, {255, 255, 255}, 0.25f},
      {"panalpha=1.5", "panalpha", {16, 32, 48}, {160, 176, 192}, {255, 255, 255}, 1.0f},
      {"panalpha=-0.5", "panalpha", {16, 32, 48}, {160, 176, 192}, {255, 255, 255}, 0.0f},
      {"", "panalpha", {16, 32, 48}, {160, 176, 192}, {255, 255, 255}, 0.0f},
  };
  for (const Case& c : cases) {
    std::string tuning;
    for (const std::string& line : {std::string("colpanel=102030"), std::string("colbutton=A0B0C0"),
                                    std::string("coltext=ffffff"), std::string("colwall=$d000c8ff"),
                                    std::string("panalpha=0.25")})
      tuning += (line.rfind(c.key, 0) == 0 ? c.line : line) + "\r\n";
    Tuning(tuning);
    // Each case reads the colours again and applies them, so cases do not carry over.
    RunSteps("CDEFCOL1", "qel_SetGuiColour");
    EXPECT_EQ(panel->gColour, c.panel) << c.line << c.key;
    EXPECT_EQ(button->gColour, c.gadget) << c.line << c.key;
    EXPECT_EQ(button->gTextColour, c.text) << c.line << c.key;
    EXPECT_EQ(OpPanelAlpha, c.alpha) << c.line << c.key;
    EXPECT_EQ(panel->gAlpha, c.alpha) << c.line << c.key;
  }
  // The wall colour stays the text read; without its "$" it reads as a number with no alpha.
  Tuning("colwall=d000c8ff\r\n");
  RunSteps("CCOLWALL", "CCOLWALL");
  EXPECT_EQ(CCOLWALL, "d000c8ff");
  // Without "$" the top byte, the alpha, comes out 0.
  EXPECT_EQ(static_cast<uint32_t>(StringToInt(CCOLWALL)) >> 24, 0u);
  Tuning("colwall=$D000C8FF\r\n");
  RunSteps("CCOLWALL", "CCOLWALL");
  // With "$" the digits, upper case included, read as the full 32-bit value with its alpha.
  EXPECT_EQ(static_cast<uint32_t>(StringToInt(CCOLWALL)), 0xD000C8FFu);
}

// From the settings window to the end of the presentation, as a run of the game takes it.
class PresentationRun : public Presentation {
 protected:
  // Undoes the base set-up's GUI, locale and graphics, so the run builds them itself. The second
  // delay presses Enter (13), which accepts the settings window.
  void SetUp() override {
    Presentation::SetUp();
    qel_ResetGUI();
    ResetLocale();
    EndGraphics();
    SetDelayHook([this](int32_t ms) {
      now_ += ms;
      if (++frames_ == 2) InjectKey(13, true);  // accepts the settings window
    });
  }
  void TearDown() override {
    // Enter is released and the key queue flushed so no key reaches the next test.
    InjectKey(13, false);
    FlushKeys();
    Presentation::TearDown();
  }
  void RunTheGame() {
    frames_ = 0;
    // The accepted window is expected to return -1; Enter is released before the presentation
    // begins.
    ASSERT_EQ(SettingsWindow(), -1);
    InjectKey(13, false);
    SetUpFrameTiming();
    SetUpPresentation();
  }
  int frames_ = 0;
};

TEST_F(PresentationRun, InDebugTheLogBeginsAtItsMode) {
  vqtest::DevicelessMixer mixer;
  testing::internal::CaptureStdout();
  RunTheGame();
  // In debug the same lines go to standard output and to the log file, and the settings' German is
  // chosen.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Logging started\r\nLoad Language file\r\nLoad variable: language\r\n"
            "AudioDriver: Software Mixer\r\n");
  EXPECT_EQ(ReadFile(logs_ / "velquor.log"),
            "Logging started\r\nLoad Language file\r\nLoad variable: language\r\n"
            "AudioDriver: Software Mixer\r\n");
  EXPECT_EQ(CurrentLocale(), "de");
}

TEST_F(Presentation, WithoutDebugNoLogAndWithoutALanguageTheDefaultOne) {
  // Debug is off and no language is set, so nothing is printed, no log file is made and the locale
  // stays empty while texts come from the default.
  Settings("screenw=1279\r\nscreenh=1023\r\nfullscreen=0\r\ndebug=0\r\n");
  gDebugMode = 0;
  testing::internal::CaptureStdout();
  SetUpFrameTiming();
  SetUpPresentation();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(FileType(logs_ / "velquor.log"), 0);
  EXPECT_FALSE(AppLogIsOn());
  EXPECT_EQ(CurrentLocale(), "");
  EXPECT_EQ(LocaleText("settings_Window"), "Window");
}

TEST_F(Presentation, WithoutASoundDeviceTheChannelsStaySilentAndTheAnnouncerGoesOn) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  std::string kept = old ? old : "";
  // A driver name that does not exist keeps the mixer from starting; the old value, or its
  // absence, is restored after the steps.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  StartOggSoundLoader();
  StartSoftwareAudioDriver();
  vqtest::LogCapture log;
  testing::internal::CaptureStderr();
  RunSteps("SetAudioDriver", "chn_FX");
  // The driver's complaint on standard error is captured and dropped.
  testing::internal::GetCapturedStderr();
  if (old)
    setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"AudioDriver: Software Mixer (not started, no sound)"});
  // The channels are still made, though nothing can sound.
  for (const TChannel& c : {chn_Weapons, chn_Explosions, chn_Radio, chn_FX}) EXPECT_TRUE(c);
  TSound voice = LoadSound(vqtest::DataDir() + "Media/Sounds/Voice/go.ogg", 0);
  ASSERT_TRUE(voice);
  radioqueue = {voice, voice, voice};
  // Each update takes one sound from the queue, and the radio channel never reports playing.
  for (size_t left : {2u, 1u, 0u}) {
    UpdateRadio();
    EXPECT_EQ(radioqueue.size(), left);
    EXPECT_EQ(ChannelPlaying(chn_Radio), 0);
  }
}

}  // namespace
