/*
 * Tests SetUpFrameTiming. It reads Engine.ini from the app folder and Settings.ini from the save
 * folder, then bounds the update rate, game speed and screen size. It also derives the step
 * length, takes the start time from the clock and loads the embedded credits into a new list.
 * GetGameSpeed is the game speed divided by the update rate.
 */
#include "app/frame_timing.h"

#include <gtest/gtest.h>

#include "app/embedded_files.h"
#include "common/globals.h"
#include "platform/clock.h"
#include "support/test_support.h"

using vqtest::WriteFile;

namespace {

class FrameTiming : public testing::Test {
 protected:
  // Points both folders into a temporary directory and fixes the clock at 4321, so the expected
  // gStartTime is known.
  void SetUp() override {
    RegisterEmbeddedFiles();
    gAppLoc = dir_ / "data/";
    gSaveLoc = dir_ / "save/";
    SetClockSource([] { return 4321; });
  }
  // Puts back the globals the test changes: 800 x 600, 60 updates and a game speed of 60, with 16
  // ms steps.
  void TearDown() override {
    SetClockSource(nullptr);
    gAppLoc.clear();
    gSaveLoc.clear();
    credits.clear();
    screenW = 800;
    screenH = 600;
    ups = cGameSpeed = 60;
    update_time = 16;
  }
  void Files(const std::string& tuning, const std::string& settings) {
    WriteFile(gAppLoc + "Settings/Engine.ini", tuning);
    WriteFile(gSaveLoc + "Settings/Settings.ini", settings);
  }
  vqtest::TempDir dir_;
};

TEST_F(FrameTiming, StepLengthGameSpeedClockAndDisplaySize) {
  struct Case {
    const char* tuning;
    const char* settings;
    int ups, update_time, game_speed, width, height;
    float speed;  // GetGameSpeed
  } cases[] = {
      // 60 updates a second give 16 ms steps: 62.5 steps a second of real time.
      {"updatespersecond=60\r\ngamespeed=60\r\n", "screenw=1024\r\nscreenh=768\r\n", 60, 16, 60,
       1024, 768, 1.0f},
      {"updatespersecond=59.9\r\ngamespeed=250\r\n", "screenw=1279.99\r\nscreenh=20000\r\n", 59, 16,
       100, 1279, 12000, 100.0f / 59},
      {"updatespersecond=500\r\ngamespeed=0\r\n", "screenw=640\r\n", 120, 8, 10, 800, 600,
       10.0f / 120},
      // Nothing in either file: the lower bounds.
      {"", "", 10, 100, 10, 800, 600, 1.0f},
  };
  // In the second case, 59.9 truncates to 59 with 1000 / 59 giving 16 ms, 250 clamps to 100,
  // 1279.99 truncates and 20000 clamps to 12000. In the third, 500 clamps to 120 with 8 ms, 0
  // rises to 10, and a width of 640 with no height ends at 800 x 600.
  for (const Case& c : cases) {
    Files(c.tuning, c.settings);
    // Starts with a stale entry, so the test shows the credits are replaced rather than added to.
    credits = {"left over"};
    SetUpFrameTiming();
    EXPECT_EQ(ups, c.ups) << c.tuning;
    EXPECT_EQ(update_time, c.update_time) << c.tuning;
    EXPECT_EQ(cGameSpeed, c.game_speed) << c.tuning;
    EXPECT_FLOAT_EQ(GetGameSpeed(), c.speed) << c.tuning;
    EXPECT_EQ(screenW, c.width) << c.settings;
    EXPECT_EQ(screenH, c.height) << c.settings;
    EXPECT_EQ(gStartTime, 4321);
    ASSERT_EQ(credits.size(), 19u);  // the embedded credits, in a new list
    // The first credit line is empty.
    EXPECT_EQ(credits[0], "");
  }
}

}  // namespace
