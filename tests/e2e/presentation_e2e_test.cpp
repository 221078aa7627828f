// The game window of the real game under its own X server: after the settings window is
// accepted the splash picture stands centred on the screen, then the loading bar runs along the
// bottom edge. The game runs in debug mode with its output in a pipe kept full, so it stops at
// the log's first line, with the loading bar at 10 percent on the screen; let go, it goes on to
// the menus and leaves through the start screen's exit button. Writes
// <build>/e2e/splash.png, loading.png and fullscreen.png.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "support/db_support.h"
#include "support/e2e_support.h"
#include "support/gadget_rect_support.h"
#include "support/test_support.h"

using vqtest::ColourDistance;
using vqtest::GameRun;
using vqtest::ReadFile;
using vqtest::VirtualScreen;
using vqtest::WindowPlace;

namespace {

const std::string kShots = std::string(VQ_BINARY_DIR) + "/e2e/";

bool Black(uint32_t pixel) {
  return (pixel & 0xFFFFFF) == 0;
}

// True when the rectangle holds only black.
bool AllBlack(const TPixmap& shot, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (!Black(ReadPixel(shot, x, y))) return false;
  return true;
}

class PresentationE2E : public testing::Test {
 protected:
  void SetUp() override {
    CreateDir(kShots);
    splash_ = LoadPixmap(VQ_SOURCE_DIR "/data/Inc/Splash1.jpg");
    ASSERT_TRUE(splash_);
  }
  // Accepts the settings window once it shows; the game then runs until it stops at its first
  // line of output.
  void Accept(const VirtualScreen& screen, GameRun& game) {
    WindowPlace w = game.WaitForWindow(600, 400);
    ASSERT_NE(w.width, 0);
    // The set-up reads the whole GUI before the first frame.
    ASSERT_TRUE(screen.ShotWhen(
        [&](const TPixmap& s) { return !Black(ReadPixel(s, w.x + 300, w.y + 200)); }));
    // The game then stops at its first line of output, perhaps before it draws a frame.
    ASSERT_TRUE(screen.KeyThatEnds("Return"));
  }
  void Settings(int width, int height, int fullscreen) {
    vqtest::WriteGameSettings(home_ / "Documents/Velquor/", width, height, fullscreen != 0, true);
  }

  TPixmap splash_;
  vqtest::TempDir home_;
};

// The log's first lines: the presentation up to the audio driver, then every resource as the
// start-up trace lists it, read from the data folder beside the game.
std::string LogStart() {
  std::string log =
      "Logging started\r\nLoad Language file\r\nLoad variable: language\r\n"
      "AudioDriver: Software Mixer\r\n";
  std::istringstream trace(ReadFile(vqtest::Fixture("startup_trace.txt")));
  for (std::string line; std::getline(trace, line);) {
    if (line.empty() || line[0] == '#' || line[0] == '[') continue;  // comments, loading bars
    if (size_t at = line.find("<gAppLoc>"); at != std::string::npos)
      line.replace(at, 9, "velquor.app/Contents/Resources/Data/");
    log += line + "\r\n";
  }
  return log;
}

// The log's last line.
constexpr char kLogEnd[] = "\r\nEnd Program\r\n";

// Lets the stopped game go on to its menus and leaves them through the start screen's exit
// button; everything the game wrote.
std::string GoOnAndLeave(const VirtualScreen& screen, GameRun& game, const WindowPlace& w,
                         int width, int height) {
  vqtest::GadgetRect exit = vqtest::ShippedLayout(width, height).Rect("pan_exitgame/btn_ExitGame");
  std::atomic<bool> done{false};
  std::thread clicks([&] {
    while (!done) screen.Click(w.x + exit.MidX(), w.y + exit.MidY());
  });
  std::string out = game.ReleaseOutput();
  done = true;
  clicks.join();
  return out;
}

void ExpectLog(const std::string& log) {
  const std::string start = LogStart();
  EXPECT_EQ(log.substr(0, start.size()), start);
  EXPECT_TRUE(log.ends_with(kLogEnd)) << log.substr(log.size() > 300 ? log.size() - 300 : 0);
}

TEST_F(PresentationE2E, ASplashCentredOnTheScreenThenTheLoadingBar) {
  VirtualScreen screen(1024, 768);
  ASSERT_TRUE(screen.ok());
  Settings(1024, 768, 0);
  GameRun game(home_.path(), screen, true);
  Accept(screen, game);
  WindowPlace w = game.WaitForWindow(1024, 768);
  EXPECT_EQ(w.width, 1024);
  EXPECT_EQ(w.height, 768);

  // The splash at full brightness stands at ((1024 - 800) / 2, (768 - 600) / 2) = (112, 84),
  // black all round it. A busy machine may show it only once the game has stopped with the
  // loading bar's first tenth drawn over the bottom left corner.
  TPixmap splash =
      screen.ShotWhen([&](const TPixmap& s) { return vqtest::ShowsPicture(s, splash_, 112, 84); });
  ASSERT_TRUE(splash);
  SavePixmapPNG(splash, kShots + "splash.png");
  EXPECT_TRUE(AllBlack(splash, 0, 0, 1024, 84));
  EXPECT_TRUE(AllBlack(splash, 0, 684, 1024, 44));
  EXPECT_TRUE(AllBlack(splash, 100, 728, 924, 40));
  EXPECT_TRUE(AllBlack(splash, 0, 84, 112, 600));
  EXPECT_TRUE(AllBlack(splash, 912, 84, 112, 600));

  // Stopped at the log's first line: the loading frame at 10 percent, (1024 / 100) * 10 = 100
  // pixels along the bottom 40 rows from the left edge.
  TPixmap loading = screen.ShotWhen([](const TPixmap& s) { return !Black(ReadPixel(s, 50, 748)); });
  ASSERT_TRUE(loading);
  SavePixmapPNG(loading, kShots + "loading.png");
  EXPECT_TRUE(vqtest::ShowsPicture(loading, splash_, 112, 84));
  EXPECT_TRUE(AllBlack(loading, 100, 728, 924, 40));
  EXPECT_TRUE(AllBlack(loading, 0, 684, 1024, 44));
  int lit = 0;
  for (int x = 0; x < 100; ++x) lit += Black(ReadPixel(loading, x, 748)) ? 0 : 1;
  EXPECT_GT(lit, 80);

  ExpectLog(GoOnAndLeave(screen, game, w, 1024, 768));
  EXPECT_EQ(game.Wait(), 0) << ReadFile(home_ / "err.txt");
  ExpectLog(ReadFile(game.LogFile()));
  // After the resources, the tournament list has reached the database.
  StartDatabase();
  TSQLiter saved;
  ASSERT_EQ(saved.Open(home_ / "Documents/Velquor/Database/VQ.db", 1), 0);
  EXPECT_EQ(vqtest::QueryColumn(saved, "SELECT name FROM tournaments ORDER BY rowid;", "name"),
            (std::vector<std::string>{"Neon", "Infra", "Gamma", "Super", "Velquor"}));
}

TEST_F(PresentationE2E, AFullScreenCoversTheScreen) {
  VirtualScreen screen(1280, 1024);
  ASSERT_TRUE(screen.ok());
  Settings(1280, 1024, 1);
  GameRun game(home_.path(), screen, true);
  Accept(screen, game);
  WindowPlace w = game.WaitForWindow(1280, 1024);
  EXPECT_EQ(w.x, 0);
  EXPECT_EQ(w.y, 0);
  // The loading frame with the splash at (240, 212) and the bar at y 984, 120 pixels long.
  TPixmap loading =
      screen.ShotWhen([](const TPixmap& s) { return !Black(ReadPixel(s, 60, 1004)); });
  ASSERT_TRUE(loading);
  SavePixmapPNG(loading, kShots + "fullscreen.png");
  EXPECT_TRUE(vqtest::ShowsPicture(loading, splash_, 240, 212));
  EXPECT_TRUE(AllBlack(loading, 120, 984, 1160, 40));
  ExpectLog(GoOnAndLeave(screen, game, w, 1280, 1024));
  EXPECT_EQ(game.Wait(), 0) << ReadFile(home_ / "err.txt");
}

}  // namespace
