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

// A reply of exactly the cap is kept whole and one byte more is refused, also when the body comes
// in many pieces (libcurl hands it over in pieces of at most 16 KiB).
TEST(HttpGet, TheBodyCapHoldsExactlyItsSize) {
  vqtest::TempDir dir;
  vqtest::LeaderboardServer server(dir.path());
  ASSERT_GT(server.port(), 0) << "the stand-in server did not start";
  const std::string url = vqtest::LocalUrl(server.port()) + "/leaderboards/vq_leaderboard.php";
  const std::string list = "anna,61000,bob,62500,";
  struct Case {
    size_t size, cap;
  } cases[] = {{21, 21}, {22, 21}, {40000, 40000}, {40001, 40000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes, cap " + std::to_string(c.cap));
    server.SetMode("sized " + std::to_string(c.size));
    HttpReply reply = HttpGet(url, c.cap);
    EXPECT_EQ(reply.status, 200);
    if (c.size <= c.cap) {
      EXPECT_TRUE(reply.ok) << reply.error;
      EXPECT_EQ(reply.body, (list + std::string(c.size, 'x')).substr(0, c.size));
    } else {
      EXPECT_FALSE(reply.ok);
      EXPECT_EQ(reply.error, "reply larger than " + std::to_string(c.cap) + " bytes");
      EXPECT_LE(reply.body.size(), c.cap);
    }
  }
}

// A redirect is an answer like any other status outside 2xx: the address it names is not asked.
TEST(HttpGet, ARedirectIsNotFollowed) {
  vqtest::TempDir dir;
  vqtest::LeaderboardServer server(dir.path());
  ASSERT_GT(server.port(), 0) << "the stand-in server did not start";
  server.SetMode("redirect");
  HttpReply reply =
      HttpGet(vqtest::LocalUrl(server.port()) + "/leaderboards/vq_leaderboard.php", 1024);
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.status, 302);
  EXPECT_EQ(reply.error, "HTTP status 302");
  EXPECT_EQ(reply.body, "moved");
  EXPECT_EQ(server.Requests(), "line: GET /leaderboards/vq_leaderboard.php HTTP/1.1\n");
}

}  // namespace
