// Screenshot names: never an earlier screenshot replaced, the next free number upward after the
// drawn one, wrapping from 999 to 1, and nothing written once every name is taken.
#include "game/screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals.h"
#include "support/test_support.h"

namespace {

std::string Shot(int32_t n) {
  return "screenshot_" + std::to_string(n) + ".png";
}

TEST(Screenshot, TheDrawnNumberOrTheNextFreeOneUpwardWrappingTo1) {
  vqtest::TempDir save;
  gSaveLoc = save.path();
  struct Case {
    std::vector<int32_t> taken;
    int32_t drawn;
    std::string path;
  };
  const Case cases[] = {
      {{}, 5, Shot(5)},
      {{5}, 5, Shot(6)},
      {{5, 6, 7}, 5, Shot(8)},
      {{999}, 999, Shot(1)},
      {{998, 999, 1}, 998, Shot(2)},
      {{3}, 4, Shot(4)},
  };
  for (const Case& c : cases) {
    vqtest::TempDir folder;
    gSaveLoc = folder.path();
    for (int32_t n : c.taken) vqtest::WriteFile(folder / Shot(n), "png");
    EXPECT_EQ(FreeScreenshotPath(c.drawn), folder / c.path) << c.drawn;
  }

  // Every name taken: no path, and a screenshot writes nothing.
  vqtest::TempDir full;
  gSaveLoc = full.path();
  for (int32_t n = 1; n <= kScreenshotCount; ++n) vqtest::WriteFile(full / Shot(n), "png");
  EXPECT_EQ(FreeScreenshotPath(500), "");
  vqtest::LogCapture log;
  EXPECT_EQ(SaveScreenshot(), "");
  EXPECT_TRUE(log.Contains("No screenshot"));
  gSaveLoc.clear();
}

}  // namespace
