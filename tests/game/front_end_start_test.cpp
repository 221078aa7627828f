// The options that start-up gives their first values from the two settings files.
#include "game/front_end_start.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

TEST(FrontEndStart, DetailStarsPortAndProxyComeFromTheSettingsFilesWithinTheirBounds) {
  struct Case {
    const char* settings;
    const char* tuning;
    int detail, stars, port;
    const char* proxy;
  };
  // Each row traces a bound. With detail 1, numstars 250 becomes 100 and 0 becomes 1, while detail
  // 0 gives 8 stars whatever the file says. A port of -5 reads as 0, and 999999999 is cut to
  // 100000000. The proxy comes back lower-cased. Detail 2 reads as 1, and 0.7 reads as 0.
  const Case cases[] = {
      {"detail=1", "numstars=40\nport=8080\nproxy=Cache:3128", 1, 40, 8080, "cache:3128"},
      {"detail=0", "numstars=40", 0, 8, 0, ""},
      {"detail=0", "numstars=3", 0, 8, 0, ""},  // low detail: 8 whatever the file says
      {"detail=1", "numstars=250\nport=-5", 1, 100, 0, ""},
      {"detail=1", "numstars=0\nport=999999999", 1, 1, 100000000, ""},
      {"detail=2", "", 1, 1, 0, ""},
      {"detail=0.7", "numstars=12", 0, 8, 0, ""},
      {"", "numstars=12", 0, 8, 0, ""},  // no detail line: low detail
  };
  vqtest::TempDir data, save;
  gAppLoc = data.path();
  gSaveLoc = save.path();
  for (const Case& c : cases) {
    vqtest::WriteFile(save / "Settings/Settings.ini", c.settings);
    vqtest::WriteFile(data / "Settings/Engine.ini", c.tuning);
    // These values differ from the start controls, so the check below shows that start-up resets
    // them rather than leaving them.
    OpControls = {1, 2, 3, 4, 5, 6, 7};
    SetUpOptionDefaults();
    EXPECT_EQ(OpDetail, c.detail) << c.settings;
    EXPECT_EQ(CNOOF_STARS, c.stars) << c.tuning;
    EXPECT_EQ(gPort, c.port) << c.tuning;
    EXPECT_EQ(gProxy, c.proxy) << c.tuning;
    EXPECT_EQ(OpControls, kStartControls);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->mode, TTrack::kEditing);
    EXPECT_EQ(track->totallaps, 10);
  }
  track.reset();
  gAppLoc.clear();
  gSaveLoc.clear();
  // Puts back the detail and star count that other tests expect.
  OpDetail = 1;
  CNOOF_STARS = 8;
}

}  // namespace
