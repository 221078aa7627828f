// The HTTP layer against the stand-in leaderboard server (tests/support/leaderboard_server.py)
// that this test starts on 127.0.0.1: the caller goes on while the transfer runs.
#include "platform/http.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "support/leaderboard_support.h"
#include "support/test_support.h"

namespace {

TEST(HttpGet, TheCallerGoesOnWhileTheServerHoldsItsAnswer) {
  vqtest::TempDir dir;
  vqtest::LeaderboardServer server(dir.path());
  ASSERT_GT(server.port(), 0) << "the stand-in server did not start";
  server.SetMode("hold");
  const std::string url =
      vqtest::LocalUrl(server.port()) + "/leaderboards/vq_leaderboard.php?trackname=x";
  const std::thread::id caller = std::this_thread::get_id();
  int calls = 0;
  bool on_caller = true;
  // The server answers only once the caller has been called back three times.
  HttpReply reply = HttpGet(url, 1024, [&] {
    on_caller = on_caller && std::this_thread::get_id() == caller;
    if (++calls == 3) server.Release();
  });
  EXPECT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.body, "anna,61000,bob,62500,");
  EXPECT_GE(calls, 3);
  EXPECT_TRUE(on_caller);
}

}  // namespace
