// Keys pressed on the X server (xdotool) into a game window come out of the input layer under
// the codes the control captions are named by.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

// Every key code hit since the last call.
std::set<int> HitKeys() {
  std::set<int> hits;
  for (int code = 0; code < 256; ++code)
    if (KeyHit(code) > 0) hits.insert(code);
  return hits;
}

TEST(RealKeys, ReportTheCodesOfTheirSideAndPlace) {
  // A title of its own, so that the keys reach this window and no other test's.
  const std::string title = "vq-real-keys-" + std::to_string(getpid());
  SetAppTitle(title);
  ASSERT_TRUE(Graphics(320, 240, 0, 0));
  Flip(0);
  struct Case {
    const char* keysym;
    int code;
    int also;  // the left key of the same modifier, which xdotool holds down with a right one
  };
  const Case cases[] = {
      {"Shift_L", 160, 160},   {"Shift_R", 161, 160}, {"Control_R", 163, 162},
      {"Alt_L", 164, 164},     {"KP_Add", 107, 107},  {"KP_Subtract", 109, 109},
      {"KP_Divide", 111, 111}, {"minus", 189, 189},   {"equal", 187, 187},
      {"backslash", 226, 226}, {"grave", 192, 192},   {"F12", 123, 123},
  };
  PollSystem();
  FlushKeys();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keysym);
    const std::string command =
        "xdotool search --sync --limit 1 --name '^" + title + "$' key --window %1 " + c.keysym;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::set<int> hits;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!hits.count(c.code) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      PollSystem();
      hits.merge(HitKeys());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    PollSystem();
    hits.merge(HitKeys());
    EXPECT_TRUE(hits.count(c.code)) << "no " << c.code;
    for (int code : hits) EXPECT_TRUE(code == c.code || code == c.also) << "also " << code;
  }
  EndGraphics();
}

}  // namespace
