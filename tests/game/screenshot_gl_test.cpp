// F5 during a race, in a real window: the screenshot holds the very frame that is shown, taken
// from the back buffer before the frame goes to the screen; a screenshot that cannot be written
// is not reported as saved.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "common/globals.h"
#include "game/race_loop.h"
#include "game/screenshot.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "support/race_support.h"
#include "support/test_support.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

constexpr int kW = 800, kH = 600;
constexpr int kKeyF5 = 116;

std::vector<std::string> Screenshots(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& name : ReadDir(folder))
    if (name.starts_with("screenshot_")) names.push_back(name);
  return names;
}

TEST(RaceScreenshot, F5SavesTheFrameThatIsShownAndAFailedWriteSavesNothing) {
  ASSERT_TRUE(Graphics(kW, kH));
  screenW = kW;
  screenH = kH;
  {
    vqtest::HeadlessRace race;
    ASSERT_TRUE(race.Start("Test_Track", 3, 2, 11));
    for (int i = 0; i < 120; ++i) race.Step();
    ASSERT_EQ(track->mode, TTrack::kRacing);

    // What the back buffer holds as the frame goes to the screen, and which screenshots exist.
    TPixmap shown;
    std::vector<std::string> at_flip;
    SetFlipHook([&] {
      shown = GrabPixmap(0, 0, kW, kH);
      at_flip = Screenshots(gSaveLoc);
    });
    InjectKey(kKeyF5, true);
    InjectKey(kKeyF5, false);
    Render(0.5f);
    SetFlipHook(nullptr);
    ASSERT_EQ(at_flip.size(), 1u);  // written before the frame was shown
    ASSERT_TRUE(shown);
    TPixmap saved = LoadPixmapPNG(gSaveLoc + at_flip[0]);
    ASSERT_TRUE(saved);
    ASSERT_EQ(PixmapWidth(saved), kW);
    ASSERT_EQ(PixmapHeight(saved), kH);
    int differing = 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const uint32_t pixel = ReadPixel(saved, x, y);
        if (pixel != ReadPixel(shown, x, y)) ++differing;
        colours.insert(pixel);
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(colours.size(), 50u);  // the race, not an empty frame

    // A save folder that has gone: nothing written, and the log does not call it saved.
    const std::string save = gSaveLoc;
    gSaveLoc = save + "gone/";
    vqtest::LogCapture log;
    EXPECT_EQ(SaveScreenshot(), "");
    EXPECT_TRUE(log.Contains("Could not write the screenshot")) << "no warning";
    EXPECT_FALSE(log.Contains("Screenshot: ")) << "reported as saved";
    EXPECT_TRUE(Screenshots(save + "gone/").empty());

    // The one free name a link to a pipe: the pipe is not replaced, and nothing is saved.
    vqtest::TempDir full;
    gSaveLoc = full.path();
    for (int32_t n = 2; n <= kScreenshotCount; ++n)
      vqtest::WriteFile(full / ("screenshot_" + std::to_string(n) + ".png"), "png");
    ASSERT_EQ(mkfifo((full / "pipe").c_str(), 0644), 0);
    ASSERT_EQ(symlink((full / "pipe").c_str(), (full / "screenshot_1.png").c_str()), 0);
    log.clear();
    EXPECT_EQ(SaveScreenshot(), "");
    EXPECT_TRUE(log.Contains("Could not write the screenshot " + full / "screenshot_1.png"));
    struct stat st {};
    ASSERT_EQ(stat((full / "pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    gSaveLoc = save;
  }
  EndGraphics();
}

}  // namespace
