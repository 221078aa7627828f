// Polled input fed with synthetic SDL events, as the system would deliver them.
#include "platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

void PushKey(SDL_Scancode scancode, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = scancode;
  SDL_PushEvent(&e);
}

void PushButton(uint8_t button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = 30;
  e.button.y = 40;
  SDL_PushEvent(&e);
}

class InputTest : public testing::Test {
 protected:
  void SetUp() override {
    PollSystem();  // starts the event queue and drops anything left over
    FlushKeys();
    FlushMouse();
    AppTerminate();
  }
};

TEST(KeyMapping, ScancodesGiveVirtualKeysByPosition) {
  struct Case {
    SDL_Scancode scancode;
    int key;
  };
  const Case cases[] = {
      {SDL_SCANCODE_A, 65},
      {SDL_SCANCODE_Z, 90},
      {SDL_SCANCODE_0, 48},
      {SDL_SCANCODE_1, 49},
      {SDL_SCANCODE_9, 57},
      {SDL_SCANCODE_KP_0, 96},
      {SDL_SCANCODE_KP_9, 105},
      {SDL_SCANCODE_KP_MULTIPLY, 106},
      {SDL_SCANCODE_KP_PLUS, 107},
      {SDL_SCANCODE_KP_MINUS, 109},
      {SDL_SCANCODE_KP_PERIOD, 110},
      {SDL_SCANCODE_KP_DIVIDE, 111},
      {SDL_SCANCODE_KP_ENTER, 13},
      {SDL_SCANCODE_RETURN, 13},
      {SDL_SCANCODE_BACKSPACE, 8},
      {SDL_SCANCODE_TAB, 9},
      {SDL_SCANCODE_ESCAPE, 27},
      {SDL_SCANCODE_SPACE, 32},
      {SDL_SCANCODE_LEFT, 37},
      {SDL_SCANCODE_DOWN, 40},
      {SDL_SCANCODE_DELETE, 46},
      {SDL_SCANCODE_F1, 112},
      {SDL_SCANCODE_F12, 123},
      {SDL_SCANCODE_LSHIFT, 160},
      {SDL_SCANCODE_RSHIFT, 161},
      {SDL_SCANCODE_LCTRL, 162},
      {SDL_SCANCODE_RCTRL, 163},
      {SDL_SCANCODE_LALT, 164},
      {SDL_SCANCODE_RALT, 165},
      {SDL_SCANCODE_SEMICOLON, 186},
      {SDL_SCANCODE_EQUALS, 187},
      {SDL_SCANCODE_COMMA, 188},
      {SDL_SCANCODE_MINUS, 189},
      {SDL_SCANCODE_PERIOD, 190},
      {SDL_SCANCODE_SLASH, 191},
      {SDL_SCANCODE_GRAVE, 192},
      {SDL_SCANCODE_LEFTBRACKET, 219},
      {SDL_SCANCODE_RIGHTBRACKET, 221},
      {SDL_SCANCODE_APOSTROPHE, 222},
      {SDL_SCANCODE_BACKSLASH, 226},
      {SDL_SCANCODE_NUMLOCKCLEAR, 144},
      {SDL_SCANCODE_SCROLLLOCK, 145},
      {SDL_SCANCODE_LGUI, 91},
      {SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyForScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
}

TEST_F(InputTest, HitsCountPressesAndReadingResetsThem) {
  PushKey(SDL_SCANCODE_X, true);
  PushKey(SDL_SCANCODE_X, true, true);  // auto-repeat adds no hit
  PushKey(SDL_SCANCODE_X, false);
  PushKey(SDL_SCANCODE_X, true);
  PollSystem();
  EXPECT_EQ(KeyDown(88), 1);
  EXPECT_EQ(KeyHit(88), 2);
  EXPECT_EQ(KeyHit(88), 0);
  EXPECT_EQ(KeyDown(88), 1);
  EXPECT_EQ(KeyHit(300), 0);
  EXPECT_EQ(KeyDown(-1), 0);
}

TEST_F(InputTest, AKeyHeldAcrossAFlushIsNotDownUntilPressedAgain) {
  PushKey(SDL_SCANCODE_RETURN, true);
  FlushKeys();  // also takes the press that was still waiting
  EXPECT_EQ(KeyDown(13), 0);
  EXPECT_EQ(KeyHit(13), 0);
  PushKey(SDL_SCANCODE_RETURN, true, true);
  PollSystem();
  EXPECT_EQ(KeyDown(13), 0);
  PushKey(SDL_SCANCODE_RETURN, false);
  PushKey(SDL_SCANCODE_RETURN, true);
  PollSystem();
  EXPECT_EQ(KeyDown(13), 1);
  EXPECT_EQ(KeyHit(13), 1);
}

TEST_F(InputTest, TypedCharactersQueueUntilFlushed) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "a\xc3\xa9");
  SDL_PushEvent(&e);
  PollSystem();
  EXPECT_EQ(GetChar(), 'a');
  EXPECT_EQ(GetChar(), 0xE9u);
  EXPECT_EQ(GetChar(), 0u);
  SDL_PushEvent(&e);
  FlushKeys();
  EXPECT_EQ(GetChar(), 0u);
}

TEST_F(InputTest, MouseClicksWheelAndFlush) {
  PushButton(SDL_BUTTON_LEFT, true);
  PushButton(SDL_BUTTON_LEFT, false);
  PushButton(SDL_BUTTON_RIGHT, true);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  SDL_PushEvent(&wheel);
  PollSystem();
  EXPECT_EQ(MouseX(), 30);
  EXPECT_EQ(MouseY(), 40);
  EXPECT_EQ(MouseDown(1), 1);  // let go within the poll: still shown down once
  EXPECT_EQ(MouseDown(2), 1);
  EXPECT_EQ(MouseZ(), 2);
  EXPECT_EQ(MouseHit(1), 1);
  EXPECT_EQ(MouseHit(1), 0);
  EXPECT_EQ(KeyDown(1), 0);  // mouse buttons are not keys
  FlushMouse();
  EXPECT_EQ(MouseDown(2), 0);
  EXPECT_EQ(MouseHit(2), 0);
  EXPECT_EQ(MouseZ(), 0);
}

// A tap (press and release between two frames) is seen down in one frame and up in the next,
// wherever the polls fall; a press read in time goes up with its release.
TEST_F(InputTest, AClickLetGoBeforeItWasReadIsSeenDownUntilThePollAfterTheRead) {
  auto tap = [](uint8_t button) {
    PushButton(button, true);
    PushButton(button, false);
  };
  // Let go within one poll: down for the whole of the next frame, up after its poll.
  tap(SDL_BUTTON_LEFT);
  PollSystem();
  EXPECT_EQ(MouseDown(1), 1);
  EXPECT_EQ(MouseDown(1), 1);
  PollSystem();
  EXPECT_EQ(MouseDown(1), 0);
  EXPECT_EQ(MouseHit(1), 1);

  // A second poll before the frame (the settings window polls twice a frame) keeps it too.
  tap(SDL_BUTTON_LEFT);
  PollSystem();
  PollSystem();
  EXPECT_EQ(MouseDown(1), 1);
  PollSystem();
  EXPECT_EQ(MouseDown(1), 0);

  // A press read before its release is let go at once.
  PushButton(SDL_BUTTON_LEFT, true);
  PollSystem();
  EXPECT_EQ(MouseDown(1), 1);
  PushButton(SDL_BUTTON_LEFT, false);
  PollSystem();
  EXPECT_EQ(MouseDown(1), 0);

  // A double tap within one poll: one press seen, two clicks counted.
  MouseHit(1);
  for (int i = 0; i < 2; ++i) {
    tap(SDL_BUTTON_LEFT);
  }
  PollSystem();
  EXPECT_EQ(MouseDown(1), 1);
  PollSystem();
  EXPECT_EQ(MouseDown(1), 0);
  EXPECT_EQ(MouseHit(1), 2);

  // A tap that nothing reads (a race draws no GUI) does not wait to press what shows later.
  tap(SDL_BUTTON_RIGHT);
  for (int i = 0; i < 3; ++i) PollSystem();
  EXPECT_EQ(MouseDown(2), 0);

  // A flush drops a kept press.
  tap(SDL_BUTTON_LEFT);
  FlushMouse();
  EXPECT_EQ(MouseDown(1), 0);
}

TEST_F(InputTest, QuitRequestIsReadOnce) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  PollSystem();
  EXPECT_EQ(AppTerminate(), 1);
  EXPECT_EQ(AppTerminate(), 0);
}

// SIGHUP comes as a close request does: held until the events are read, then read once.
TEST_F(InputTest, ASighupIsACloseRequestTakenWithTheEvents) {
  struct sigaction now {};
  ASSERT_EQ(sigaction(SIGHUP, nullptr, &now), 0);
  if (now.sa_handler == SIG_IGN) GTEST_SKIP() << "the tests were started to ignore SIGHUP";
  ASSERT_NE(now.sa_handler, SIG_DFL) << "SIGHUP would end the program";
  ASSERT_EQ(raise(SIGHUP), 0);
  EXPECT_EQ(AppTerminate(), 0);
  PollSystem();
  EXPECT_EQ(AppTerminate(), 1);
  PollSystem();
  EXPECT_EQ(AppTerminate(), 0);
}

// A SIGHUP that the program was started to ignore (nohup) stays ignored, and asks nothing. The
// child is a fresh run of this program, so the hangup handling starts there, after the ignoring.
TEST(InputDeathTest, AnIgnoredSighupStaysIgnored) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::signal(SIGHUP, SIG_IGN);
        PollSystem();  // starts the events, and with them the hangup handling
        std::raise(SIGHUP);
        PollSystem();
        struct sigaction now {};
        sigaction(SIGHUP, nullptr, &now);
        bool ignored = now.sa_handler == SIG_IGN;
        bool asked = AppTerminate() != 0;
        if (!ignored) std::fputs("SIGHUP is no longer ignored\n", stderr);
        if (asked) std::fputs("a close request came\n", stderr);
        std::exit(ignored && !asked ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(Joystick, WithoutOneEverythingReadsAsNothing) {
  StartJoystick();
  EXPECT_EQ(JoyCount(), 0);
  EXPECT_EQ(JoyDown(0), 0);
  EXPECT_EQ(JoyHit(3), 0);
  EXPECT_EQ(JoyX(), 0.0f);
  EXPECT_EQ(JoyZ(1), 0.0f);
  FlushJoy();
}

}  // namespace
