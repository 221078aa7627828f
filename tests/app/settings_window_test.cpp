// The settings window on a display without a window, over the shipped GUI and language file,
// driven frame by frame: input is fed while each frame's flip waits, the clock moves only then,
// and the end of the program is caught.
#include "app/settings_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "app/app_globals.h"
#include "app/embedded_files.h"
#include "app/languages.h"
#include "common/globals.h"
#include "gui/core/context.h"
#include "gui/core/font.h"
#include "gui/qel.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/font_internal.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text.h"
#include "support/test_support.h"

using vqtest::ReadFile;
using vqtest::WriteFile;

namespace {

constexpr char kSaved[] =
    "screenw=640\r\nscreenh=480\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=7\r\nlanguage=DE\r\n"
    "detail=0.9\r\ndebug=2\r\n";

class SettingsWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterEmbeddedFiles();
    qel_StartGUI();
    qel_StartXmlLoader();
    qel_ResetGUI();
    ResetLocale();
    gAppLoc = vqtest::DataDir();
    gSaveLoc = save_.path();
    WriteFile(settings(), kSaved);
    SetHeadlessDisplay(true);
    SetGraphicsModes({{1024, 768, 32, 0}});
    SetClockSource([this] { return now_; });
    SetDelayHook([this](int32_t ms) {
      now_ += ms;
      ++frames_;
      if (each_frame) each_frame(frames_);
      // A window that ignores its input still ends.
      if (frames_ > 200) InjectKey(27, true);
    });
    SetEndProgramHook([this](int status) { ended_ = status; });
    SetJoyCountHook([this] {
      ++joy_asked_;
      return joysticks_;
    });
    InjectMouseButton(1, false);
    ok = 0;
    gJoyCount = 0;
    frames_ = 0;
    ended_ = -1;
  }
  void TearDown() override {
    EndGraphics();
    SetHeadlessDisplay(false);
    SetGraphicsModes({});
    SetClockSource(nullptr);
    SetDelayHook(nullptr);
    SetEndProgramHook(nullptr);
    SetJoyCountHook(nullptr);
    InjectMouseButton(1, false);
    FlushKeys();
    FlushMouse();
    AppTerminate();
    ShowMouse();
    qel_ResetGUI();
    ResetLocale();
    locales.clear();
    imgVQ = imgLang = nullptr;
    gAppLoc.clear();
    gSaveLoc.clear();
  }
  std::string settings() const { return save_ / "Settings/Settings.ini"; }
  // Runs the settings window where it must end the program before its first frame, with status
  // 255 and the settings file as it was saved; the message, which the critical notice shows and
  // standard error holds once, with a line end.
  std::string EndsBeforeTheFirstFrame() const {
    std::string notice;
    SetNotifyHook([&](const std::string& text, bool critical) {
      if (critical) notice = text;
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(SettingsWindow(), 255);
    const std::string err = testing::internal::GetCapturedStderr();
    SetNotifyHook(nullptr);
    EXPECT_FALSE(notice.empty());
    EXPECT_EQ(err, notice + "\n");
    EXPECT_EQ(ended_, 255);
    EXPECT_EQ(frames_, 0);
    EXPECT_EQ(ReadFile(settings()), kSaved);
    return notice;
  }
  // A click on the gadget's middle from the frame on: the pointer moves there, then the left
  // button goes down and up in the next two frames.
  static void Click(qel_TGadget* gadget, int frame, int from) {
    if (!gadget) return;
    if (frame == from)
      InjectMouseMove(gadget->AbsoluteX() + static_cast<int>(gadget->gW) / 2,
                      gadget->AbsoluteY() + static_cast<int>(gadget->gH) / 2);
    if (frame == from + 1) InjectMouseButton(1, true);
    if (frame == from + 2) InjectMouseButton(1, false);
  }

  vqtest::TempDir save_;
  int32_t now_ = 1000;
  int frames_ = 0;
  int ended_ = -1;
  int joysticks_ = 0;
  int joy_asked_ = 0;
  std::function<void(int frame)> each_frame;
};

constexpr char kAccepted[] =
    "screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=0\r\nfullscreen=1\r\nlanguage=de\r\n"
    "detail=0\r\ndebug=1\r\n";

TEST_F(SettingsWindowTest, OutcomesOfThePlayersInput) {
  struct Case {
    const char* what;
    std::function<void(int frame)> input;
    int status;        // what SettingsWindow gives
    const char* file;  // the settings file afterwards
    int ended;         // the status the program was ended with, -1 when it was not
  } cases[] = {
      {"OK pressed and let go", [](int frame) { Click(btn_ok, frame, 2); }, -1, kAccepted, -1},
      {"Escape",
       [](int frame) {
         if (frame == 2) InjectKey(27, true);
       },
       0, kSaved, -1},
      {"the window closed",
       [](int frame) {
         if (frame == 2) InjectQuitRequest();
       },
       0, kSaved, -1},
      {"Enter and Escape in one frame",
       [](int frame) {
         if (frame != 2) return;
         InjectKey(13, true);
         InjectKey(27, true);
       },
       -1, kAccepted, -1},
      {"Enter and the window closed in one frame",
       [](int frame) {
         if (frame != 2) return;
         InjectKey(13, true);
         InjectQuitRequest();
       },
       -1, kAccepted, -1},
      {"Escape and the window closed in one frame",
       [](int frame) {
         if (frame != 2) return;
         InjectKey(27, true);
         InjectQuitRequest();
       },
       0, kSaved, -1},
      {"the other language picked",
       [](int frame) {
         if (frame == 2) cmb_Language->SelectItem(GetLanguageNum("en"));
       },
       0,
       "screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=0\r\nfullscreen=1\r\nlanguage=en\r\n"
       "detail=0\r\ndebug=1\r\n",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    std::string shown;
    each_frame = [&](int frame) {
      if (frame == 2) shown = cmb_Language->SelectedText();
      c.input(frame);
    };
    EXPECT_EQ(SettingsWindow(), c.status);
    EXPECT_EQ(ReadFile(settings()), c.file);
    EXPECT_EQ(ended_, c.ended);
    // The saved language was preselected, yet the first frames neither saved nor ended.
    EXPECT_GE(frames_, 2);
    EXPECT_EQ(shown, "Deutsch");
  }
}

// The first language of the box is picked like any other: item 0 is a choice, not "none", so
// the saved language gives way to it.
TEST_F(SettingsWindowTest, TheFirstLanguageOfTheBoxCanBePicked) {
  WriteFile(settings(), "fullscreen=0\r\nlanguage=en\r\ndetail=1\r\n");
  std::string shown;
  each_frame = [&](int frame) {
    if (frame != 2) return;
    shown = cmb_Language->SelectedText();
    ASSERT_EQ(locales.front(), "de");
    cmb_Language->SelectItem(0);
  };
  EXPECT_EQ(SettingsWindow(), 0);
  EXPECT_EQ(shown, "English");
  EXPECT_EQ(ended_, 0);
  EXPECT_EQ(ReadFile(settings()),
            "screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=0\r\nfullscreen=0\r\n"
            "language=de\r\ndetail=1\r\ndebug=0\r\n");
}

TEST_F(SettingsWindowTest, TheWindowAsItStartsAndWithoutADisplayMode) {
  SetGraphicsModes({{1024, 768, 24, 60}});  // nothing usable
  each_frame = [](int frame) {
    if (frame == 2) InjectKey(13, true);
  };
  EXPECT_EQ(SettingsWindow(), -1);
  EXPECT_EQ(GraphicsWidth(), 600);
  EXPECT_EQ(GraphicsHeight(), 400);
  EXPECT_EQ(qel_ScreenName(), "screen_settings");
  EXPECT_TRUE(MouseHidden());
  // Each frame draws the logo at the top centre and the flag beside the language box.
  ASSERT_GT(ImageWidth(imgVQ), 0);
  ASSERT_NE(imgLang, nullptr);
  bool logo = false, flag = false;
  for (const TDrawRecord& r : DrawRecords()) {
    if (r.op == DrawOp::kImage && r.image == imgVQ.get())
      logo = r.x == 300 - ImageWidth(imgVQ) / 2 && r.y == 0;
    if (r.op == DrawOp::kImageRect && r.image == imgLang.get())
      flag = r.x == cmb_Language->gX + cmb_Language->gW + 10 && r.y == cmb_Language->gY &&
             r.width == 30 && r.height == 20;
  }
  EXPECT_TRUE(logo);
  EXPECT_TRUE(flag);
  EXPECT_EQ(cmb_Screen->SelectedText(), "Vollbild");
  EXPECT_EQ(cmb_Detail->SelectedText(), "Niedrig");
  EXPECT_EQ(lbl_Detail->GetText(), "Grafikdetails");
  EXPECT_EQ(cmb_Res->CountItems(), 0);
  EXPECT_EQ(cmb_Res->SelectedItem(), -1);
  EXPECT_EQ(ReadFile(settings()), "fullscreen=1\r\nlanguage=de\r\ndetail=0\r\ndebug=1\r\n");
  EXPECT_EQ(qel_EventQueueSize(), 0);
}

TEST_F(SettingsWindowTest, WithoutTheLanguageFileTheProgramEndsBeforeTheFirstFrame) {
  vqtest::TempDir empty;
  gAppLoc = empty.path();
  EXPECT_EQ(EndsBeforeTheFirstFrame(), "blf file '" + empty.path() + "Languages/VQ.blf' not found");
}

// A broken or missing language or menu file ends the program with a message that names it,
// where it would otherwise open a window of texts shown as keys or of buttons that do nothing.
TEST_F(SettingsWindowTest, ABrokenLanguageOrMenuFileEndsTheProgramNamingIt) {
  namespace fs = std::filesystem;
  auto cut = [](const std::string& s) { return s.substr(0, s.size() / 2); };
  auto rename = [](const char* from, const char* to) {
    return [from, to](const std::string& s) {
      std::string changed = s;
      return changed.replace(changed.find(from), std::strlen(from), to);
    };
  };
  struct Case {
    const char* file;                                       // below the data folder
    std::function<std::string(const std::string&)> change;  // its new content; none deletes it
    const char* message;  // how the message begins, "@" standing for the file's path
  } cases[] = {
      {"Languages/VQ.blf", cut, "blf file '@' cannot be read: line "},
      {"Skin/Screens/start.xml", cut, "skin file '@' cannot be read: line "},
      {"Skin/Screens/start.xml", rename("pan_start", "pan_nosuch"),
       "skin file '@' names the panel 'pan_nosuch', which no panel file holds"},
      {"Skin/Fonts/Fonts.xml", nullptr, "skin file '@' not found"},
      // The settings window's screen and the game's: the game would start with no menu.
      {"Skin/Screens/start.xml", nullptr,
       "skin file '@' not found: no file holds the screen 'screen_start'"},
      {"Skin/Screens/settings.xml", nullptr,
       "skin file '@' not found: no file holds the screen 'screen_settings'"},
      {"Skin/Screens/editor.xml", rename("screen_editor", "screen_edit"),
       "skin file '@' holds no screen 'screen_editor', nor does any other file"},
      // A panel the game binds that no screen lists: the message box.
      {"Skin/Panels/common.xml", rename("pan_messageboxfore", "pan_otherbox"),
       "no panel file holds the panel 'pan_messageboxfore'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.message);
    TearDown();
    SetUp();
    vqtest::TempDir data;
    for (const char* part : {"Languages", "Skin"})
      fs::copy(vqtest::DataDir() + part, data / part, fs::copy_options::recursive);
    if (c.change)
      WriteFile(data / c.file, c.change(ReadFile(data / c.file)));
    else
      fs::remove(data / c.file);
    gAppLoc = data.path();
    const std::string message = EndsBeforeTheFirstFrame();
    const bool skin = std::string(c.file).rfind("Skin/", 0) == 0;
    const std::string begins = (skin ? "The game's menus cannot be built:\n" : "") +
                               ReplaceAll(c.message, "@", data / c.file);
    EXPECT_EQ(message.substr(0, begins.size()), begins) << message;
  }
}

// The language set-up over a data folder that shows the order of its steps: the skin's fonts
// file names a "default" and a "LARGE" of its own, the joystick label asks for "large", the German
// flag and the skin's pointer are pictures without alpha whose corner is magenta, and English has
// no flag.
TEST_F(SettingsWindowTest, TheLanguageSetUpRunsItsStepsInOrder) {
  namespace fs = std::filesystem;
  vqtest::TempDir data, logs;
  for (const char* part : {"Languages", "Skin"})
    fs::copy(vqtest::DataDir() + part, data / part, fs::copy_options::recursive);
  const std::string fonts = data / "Skin/Fonts/Fonts.xml";
  std::string text = ReadFile(fonts);
  WriteFile(fonts, text.insert(text.find("<fonts>") + 7,
                               "<font name=\"default\" url=\"trebucbd.ttf\" size=\"30\"/>"
                               "<font name=\"LARGE\" url=\"trebucbd.ttf\" size=\"10\"/>"));
  const std::string panel = data / "Skin/Panels/settings.xml";
  text = ReadFile(panel);
  WriteFile(panel, text.replace(text.find("font=\"Small\"", text.find("lbl_joypad")), 12,
                                "font=\"large\""));
  fs::create_directories(data / "Media/Nations");
  const std::string flag = data / "Media/Nations/NationIm_49.png";
  fs::copy_file(vqtest::Fixture("magenta_rgb.png"), flag);
  fs::copy_file(vqtest::Fixture("magenta_rgb.png"), data / "Skin/graphics/cursors/normal.png",
                fs::copy_options::overwrite_existing);
  gAppLoc = data.path();
  SetMaskColor(0, 0, 0);  // as the program starts
  std::vector<std::string> log;
  SetAppLogPath(logs / "velquor.log");
  AppLogMode(1, [&](const std::string& line) { log.push_back(line); });
  log.clear();
  testing::internal::CaptureStdout();
  const int result = SetUpLanguage();
  testing::internal::GetCapturedStdout();
  const std::vector<std::string> lines = std::move(log);
  AppLogMode(0);
  SetAppLogPath("");
  ASSERT_EQ(result, 0);

  // The saved language is read, then its flag loaded, then the skin.
  EXPECT_EQ(lines, (std::vector<std::string>{"Load variable: language", "Loading image: " + flag,
                                             "Image loaded", "Load Skin"}));
  // Magenta was made the mask before the flag and the skin were loaded.
  auto corner_alpha = [](const TImage& image) {
    return image ? ReadPixel(LockImage(image), 0, 0) >> 24 : 255u;
  };
  ASSERT_TRUE(imgLang);
  EXPECT_EQ(corner_alpha(imgLang), 0u);
  EXPECT_EQ(corner_alpha(qel_Context().gCursor[0]), 0u);
  // The two fonts, registered before the skin's, were there when the gadgets were made, and the
  // texts were looked up in the saved language.
  std::vector<std::string> names;
  for (const auto& font : qel_Context().gFonts) names.push_back(font->gName);
  EXPECT_EQ(names, (std::vector<std::string>{"Default", "Large", "default", "LARGE", "Title",
                                             "Medium", "Small"}));
  const std::string goodtime(reinterpret_cast<const char*>(IncbinPtr("Inc/goodtime.ttf")),
                             static_cast<size_t>(IncbinLen("Inc/goodtime.ttf")));
  struct Use {
    const char* gadget;
    const char* font;
    int size;
  } uses[] = {{"pan_settings/lbl_detail", "Default", 14}, {"pan_settings/lbl_joypad", "Large", 24}};
  for (const Use& u : uses) {
    SCOPED_TRACE(u.gadget);
    const TImageFont font = qel_GetFont(u.font);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->size, u.size);
    EXPECT_TRUE(std::string(font->file.begin(), font->file.end()) == goodtime);
    qel_TLabel* label = dynamic_cast<qel_TLabel*>(qel_GetGadget(u.gadget));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gFont, font);
  }
  EXPECT_EQ(dynamic_cast<qel_TLabel*>(qel_GetGadget("pan_settings/lbl_detail"))->GetText(),
            "Grafikdetails");
  EXPECT_EQ(qel_ScreenName(), "screen_settings");
}

TEST_F(SettingsWindowTest, TheJoypadLabelIsRenewedAfterMoreThan1500Ms) {
  ASSERT_EQ(SetUpLanguage(), 0);
  lbl_Joypad = dynamic_cast<qel_TLabel*>(qel_GetGadget("pan_settings/lbl_joypad"));
  ASSERT_NE(lbl_Joypad, nullptr);
  const std::string given = lbl_Joypad->GetText();
  const int32_t start = 1000;
  int32_t last = 0;
  joysticks_ = 1;
  struct Step {
    int32_t now;
    const char* text;  // nullptr: as the GUI file gives it
    int asked;         // the joystick count asked so far
    int32_t last;
  } steps[] = {
      {2500, nullptr, 0, 0},  // exactly 1500 ms: not yet
      {2501, "Gamepad gefunden", 1, 1501},
      {4001, "Gamepad gefunden", 1, 1501},  // 1500 after the renewal: not yet
      {4002, "Gamepad gefunden", 1, 3002},  // renewed, but a joystick is known: not asked
  };
  for (const Step& s : steps) {
    now_ = s.now;
    RefreshJoypadLabel(start, last);
    EXPECT_EQ(lbl_Joypad->GetText(), s.text ? s.text : given) << s.now;
    EXPECT_EQ(joy_asked_, s.asked) << s.now;
    EXPECT_EQ(last, s.last) << s.now;
  }
  // While none is found, every renewal asks again.
  gJoyCount = 0;
  joysticks_ = 0;
  for (int32_t now : {6000, 8000}) {
    now_ = now;
    RefreshJoypadLabel(start, last);
    EXPECT_EQ(lbl_Joypad->GetText(), "Kein Gamepad gefunden");
  }
  EXPECT_EQ(joy_asked_, 3);
}

}  // namespace
