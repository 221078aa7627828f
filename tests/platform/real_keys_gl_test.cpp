// Keys pressed on the X server (xdotool) into a game window come out of the input layer under
// the codes the control captions are named by.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "support/e2e_support.h"

namespace {

// Every key code hit since the last call.
std::set<int> HitKeys() {
  std::set<int> hits;
  for (int code = 0; code < 256; ++code)
    if (KeyHit(code) > 0) hits.insert(code);
  return hits;
}

// Presses each key on the X server into a window of the input layer and gives what came out
// wrong, one line a fault ("" when every key gave its code and no other).
std::string KeyFaults() {
  // An X server of its own: on the one the other drawing tests share, their windows take the
  // keyboard's focus and come and go while xdotool looks for this one.
  vqtest::VirtualScreen screen(640, 480);
  if (!screen.ok()) return "no X server\n";
  setenv("DISPLAY", screen.display().c_str(), 1);
  const std::string title = "vq-real-keys-" + std::to_string(getpid());
  SetAppTitle(title);
  if (!Graphics(320, 240, 0, 0)) return "no window\n";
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
  std::string faults;
  for (const Case& c : cases) {
    const std::string command =
        "xdotool search --sync --limit 1 --name '^" + title + "$' key --window %1 " + c.keysym;
    if (screen.Run(command) != 0) return faults + "failed: " + command + "\n";
    std::set<int> hits;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!hits.count(c.code) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      PollSystem();
      hits.merge(HitKeys());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    PollSystem();
    hits.merge(HitKeys());
    const std::string key = c.keysym;
    if (!hits.count(c.code)) faults += key + ": no " + std::to_string(c.code) + "\n";
    for (int code : hits)
      if (code != c.code && code != c.also) faults += key + ": also " + std::to_string(code) + "\n";
  }
  EndGraphics();
  return faults;
}

TEST(RealKeys, ReportTheCodesOfTheirSideAndPlace) {
  // A fresh child, so that its window opens on the test's own X server even when an earlier test
  // of this program has started the display on the shared one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string faults = KeyFaults();
        std::fputs(faults.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(faults.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
