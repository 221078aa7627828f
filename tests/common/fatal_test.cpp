// The end of the program at a fault, where no notice box can show it.
#include "common/fatal.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

// The player may see nothing, so standard error holds the message: once, with its line end.
TEST(FatalDeathTest, WithoutANoticeTheMessageReachesStandardErrorOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh child: no display started in it
  EXPECT_EXIT(
      {
        vqtest::NoNoticeBoxCanShow();
        FatalError("Unable to read the data folder (Data/Settings/Engine.ini).");
      },
      testing::ExitedWithCode(255),
      "^Unable to read the data folder \\(Data/Settings/Engine\\.ini\\)\\.\n$");
}

}  // namespace
