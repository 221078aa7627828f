// The settings window of the real game under its own X server, driven with real mouse and key
// events: what it shows, what it saves and when it ends. Writes <build>/e2e/settings_window.png
// and settings_window_de.png.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "gui/qel.h"
#include "platform/files.h"
#include "support/e2e_support.h"
#include "support/gadget_rect_support.h"
#include "support/shipped_gui_support.h"
#include "support/test_support.h"

using vqtest::GameRun;
using vqtest::ReadFile;
using vqtest::VirtualScreen;
using vqtest::WindowPlace;

namespace {

const std::string kShots = std::string(VQ_BINARY_DIR) + "/e2e/";

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// Where a gadget of the settings panel lies in the window, as the shipped GUI lays it out.
Box GadgetBox(const std::string& name) {
  Box box;
  if (!vqtest::LoadShippedGui("en", 600, 400, true)) return box;
  if (qel_TGadget* g = qel_GetGadget("pan_settings/" + name))
    box = {g->AbsoluteX(), g->AbsoluteY(), static_cast<int>(g->gW), static_cast<int>(g->gH)};
  vqtest::UnloadShippedGui();
  return box;
}

// The window's part of a screenshot.
TPixmap WindowPart(const TPixmap& shot, const WindowPlace& w) {
  TPixmap part = CreatePixmap(w.width, w.height);
  for (int y = 0; y < w.height; ++y)
    for (int x = 0; x < w.width; ++x) WritePixel(part, x, y, ReadPixel(shot, w.x + x, w.y + y));
  return part;
}

// The pixels that differ between two pictures in the rectangle.
int Differences(const TPixmap& a, const TPixmap& b, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (vqtest::ColourDistance(ReadPixel(a, x, y), ReadPixel(b, x, y)) > 40) ++n;
  return n;
}

// The pixels of the rectangle (window coordinates) that stand out from the panel beside the
// language box's flag.
int StandOut(const TPixmap& shot, const WindowPlace& w, Box r, int by) {
  Box flag = GadgetBox("cmb_language");
  const uint32_t panel = ReadPixel(shot, w.x + flag.x + flag.w + 55, w.y + flag.y + 10);
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (vqtest::ColourDistance(ReadPixel(shot, w.x + x, w.y + y), panel) > by) ++n;
  return n;
}

// The window's picture: the logo in the top band, the flag right of the language box.
void CheckPicture(const TPixmap& shot, const WindowPlace& w) {
  ASSERT_TRUE(shot);
  Box flag = GadgetBox("cmb_language");
  EXPECT_GT(StandOut(shot, w, {flag.x + flag.w + 10, flag.y, 30, 20}, 40), 300);
  EXPECT_GT(StandOut(shot, w, {0, 0, 600, 80}, 100), 2000);
}

class SettingsWindowE2E : public testing::Test {
 protected:
  void SetUp() override {
    CreateDir(kShots);
    ASSERT_TRUE(screen_.ok());
  }
  std::string settings() const { return home_ / "Documents/Velquor/Settings/Settings.ini"; }
  // Clicks the middle of a gadget of the window.
  void ClickGadget(const WindowPlace& w, const std::string& name) const {
    Box b = GadgetBox(name);
    screen_.Click(w.x + b.x + b.w / 2, w.y + b.y + b.h / 2);
  }
  // Opens a combo box and clicks its item: the list opens just below the box, 20 pixels an item.
  void Choose(const WindowPlace& w, const std::string& box, int item) const {
    ClickGadget(w, box);
    Box b = GadgetBox(box);
    screen_.Click(w.x + b.x + b.w / 2, w.y + b.y + b.h + 17 + 20 * item);
  }
  // Puts the pointer into the window's bottom right corner, away from what the tests compare,
  // and lets the window draw a few frames with it there.
  void PointerAside(const WindowPlace& w) const {
    screen_.Run("xdotool mousemove " + std::to_string(w.x + 590) + " " + std::to_string(w.y + 390));
    EXPECT_TRUE(screen_.WaitForFrames(3));
  }
  // Waits for the window and its first frames: the set-up reads the whole GUI before them.
  WindowPlace Window(GameRun& game) const {
    WindowPlace w = game.WaitForWindow(600, 400);
    EXPECT_EQ(w.width, 600);
    EXPECT_TRUE(screen_.ShotWhen([&](const TPixmap& shot) {
      return StandOut(shot, w, {0, 0, 600, 80}, 100) > 2000;
    })) << "no logo";
    EXPECT_TRUE(screen_.WaitForFrames(3));
    return w;
  }

  VirtualScreen screen_{1024, 768};
  vqtest::TempDir home_;
};

TEST_F(SettingsWindowE2E, ChoicesAreSavedOnOkKeptOnEscapeAndTheLanguageOnItsPick) {
  TPixmap english;
  const std::string window_line =
      "screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=0\r\n"
      "fullscreen=0\r\n";
  {
    // A first start: the default file offers full screen at 800 x 600.
    GameRun game(home_.path(), screen_);
    WindowPlace w = Window(game);
    ASSERT_EQ(w.x, (1024 - 600) / 2);
    ASSERT_EQ(w.y, (768 - 400) / 2);
    TPixmap shot = screen_.Shot();
    ASSERT_TRUE(shot);
    CheckPicture(shot, w);
    Choose(w, "cmb_screen", 0);  // the window
    Choose(w, "cmb_res", 0);     // the screen's one mode
    PointerAside(w);
    TPixmap chosen = screen_.Shot();
    ASSERT_TRUE(chosen);
    english = WindowPart(chosen, w);
    SavePixmapPNG(english, kShots + "settings_window.png");
    ClickGadget(w, "btn_ok");
    // The game goes on to its menus at the chosen size; the exit button ends it.
    WindowPlace game_window = game.WaitForWindow(1024, 768);
    ASSERT_NE(game_window.width, 0);
    EXPECT_EQ(vqtest::LeaveThroughTheExitButton(screen_, game, game_window, 1024, 768), 0)
        << ReadFile(home_ / "err.txt");
  }
  const std::string saved = window_line + "language=en\r\ndetail=1\r\ndebug=0\r\n";
  EXPECT_EQ(ReadFile(settings()), saved);
  {
    // Escape leaves without saving.
    GameRun game(home_.path(), screen_);
    Window(game);
    screen_.KeyThatEnds("Escape");
    EXPECT_EQ(game.Wait(), 0);
  }
  EXPECT_EQ(ReadFile(settings()), saved);
  {
    // A closed terminal's SIGHUP leaves as a close request does, also this early.
    GameRun game(home_.path(), screen_);
    Window(game);
    game.Terminate(SIGHUP);
    EXPECT_EQ(game.Wait(), 0);
  }
  EXPECT_EQ(ReadFile(settings()), saved);
  {
    // Picking the other language ("de" comes before "en") saves and ends.
    GameRun game(home_.path(), screen_);
    WindowPlace w = Window(game);
    Choose(w, "cmb_language", 0);
    EXPECT_EQ(game.Wait(), 0);
  }
  EXPECT_EQ(ReadFile(settings()), window_line + "language=de\r\ndetail=1\r\ndebug=0\r\n");
  {
    // The next start speaks that language.
    GameRun game(home_.path(), screen_);
    WindowPlace w = Window(game);
    PointerAside(w);
    TPixmap shot = screen_.Shot();
    ASSERT_TRUE(shot);
    CheckPicture(shot, w);
    TPixmap german = WindowPart(shot, w);
    SavePixmapPNG(german, kShots + "settings_window_de.png");
    // The captions and the boxes' texts differ, the logo does not.
    Box label = GadgetBox("lbl_detail");
    EXPECT_GT(Differences(english, german, label.x, label.y, label.w, label.h), 50);
    EXPECT_EQ(Differences(english, german, 0, 0, 600, 80), 0);
    screen_.KeyThatEnds("Escape");
    EXPECT_EQ(game.Wait(), 0);
  }
}

}  // namespace
