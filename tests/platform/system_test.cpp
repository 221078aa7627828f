// System services: the notice where no box can show it.
#include "platform/system.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/test_support.h"

namespace {

// The title and the text reach standard error once, with their line end; ShowNotice alone
// gives up at once and prints nothing.
TEST(SystemDeathTest, ANoticeThatNoBoxCanShowReachesStandardErrorOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh child: no display started in it
  for (bool critical : {true, false}) {
    EXPECT_EXIT(
        {
          vqtest::NoNoticeBoxCanShow();
          SetAppTitle("Velquor");
          bool shown = ShowNotice("Not to be seen.", critical);
          Notify("Unable to create save folder.", critical);
          std::exit(shown ? 1 : 0);
        },
        testing::ExitedWithCode(0), "^Velquor: Unable to create save folder\\.\n$")
        << "critical " << critical;
  }
}

}  // namespace
