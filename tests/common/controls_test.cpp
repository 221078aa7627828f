// The controls read through their bindings: held and pressed, for keys, joystick buttons and
// axis directions.
#include "common/controls.h"

#include <gtest/gtest.h>

#include <string>

#include "common/globals.h"
#include "platform/input.h"

namespace {

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FlushKeys();
    RemoveInjectedJoysticks();
    InjectJoystick();
    OpControls = kStartControls;
  }
  void TearDown() override {
    FlushKeys();
    RemoveInjectedJoysticks();
    OpControls = kStartControls;
  }
};

// Each case binds control 0 and sets one input.
struct Held {
  int32_t code;
  int key;     // held key, or 0
  int button;  // held joystick button, or -1
  float x, y, z;
  int32_t down;
};

TEST_F(ControlsTest, ABindingIsHeldByItsKeyButtonOrAxisBeyondItsThreshold) {
  const Held cases[] = {
      {65, 65, -1, 0, 0, 0, 1},        // the key A
      {65, 66, -1, 0, 0, 0, 0},        // another key
      {0, 0, -1, 0, 0, 0, 0},          // unbound
      {300, 0, -1, 0, 0, 0, 0},        // no such key
      {-1, 0, 0, 0, 0, 0, 1},          // button 0
      {-32, 0, 31, 0, 0, 0, 1},        // button 31
      {-33, 0, 31, 0, 0, 0, 0},        // button 32 is never held
      {-100, 0, -1, -0.4f, 0, 0, 0},   // exactly at the threshold
      {-100, 0, -1, -0.41f, 0, 0, 1},  // beyond it
      {-101, 0, -1, 0.41f, 0, 0, 1},  {-101, 0, -1, 0.4f, 0, 0, 0},
      {-102, 0, -1, 0, -0.5f, 0, 1},  {-103, 0, -1, 0, 0.5f, 0, 1},
      {-103, 0, -1, 0.5f, 0, 0, 0},   // the other axis
      {-104, 0, -1, 0, 0, -1.0f, 1},  // a Z axis resting at -1
      {-104, 0, -1, 0, 0, -1.1f, 0},  // reading -1.1 or lower: no Z axis
      {-105, 0, -1, 0, 0, -1.1f, 0},  {-105, 0, -1, 0, 0, 0.5f, 1},
      {-106, 0, -1, -1, -1, -1, 0},  // captions only: never held
      {-110, 0, -1, -1, -1, -1, 0},
  };
  for (const Held& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    FlushKeys();
    FlushJoy();
    if (c.key) InjectKey(c.key, true);
    if (c.button >= 0) InjectJoyButton(c.button, true);
    InjectJoyAxis(0, c.x);
    InjectJoyAxis(1, c.y);
    InjectJoyAxis(2, c.z);
    OpControls[kControlLeft] = c.code;
    EXPECT_EQ(ButtonDown(kControlLeft), c.down);
  }
  EXPECT_EQ(ButtonDown(-1), 0);
  EXPECT_EQ(ButtonDown(7), 0);
}

TEST_F(ControlsTest, KeysAndTheFirstSixteenButtonsCountPressesOthersCountEachPressOnce) {
  // Two presses of a key between two asks give one hit.
  OpControls[kControlPause] = 80;
  InjectKey(80, true);
  InjectKey(80, false);
  InjectKey(80, true);
  EXPECT_EQ(ButtonHit(kControlPause), 1);
  EXPECT_EQ(ButtonHit(kControlPause), 0);

  // Button 3 counts its presses; pressed while nobody asks, it still hits.
  OpControls[kControlPause] = -4;
  InjectJoyButton(3, true);
  InjectJoyButton(3, false);
  EXPECT_EQ(ButtonHit(kControlPause), 1);
  EXPECT_EQ(ButtonHit(kControlPause), 0);

  // Button 20 (and not button 15) hits once per press: the press that chose the binding is
  // none, holding it is none, the next press is one.
  OpControls[kControlPause] = -21;
  InjectJoyButton(20, true);
  EXPECT_EQ(ButtonHit(kControlPause), 0);
  InjectJoyButton(20, false);
  EXPECT_EQ(ButtonHit(kControlPause), 0);
  InjectJoyButton(15, true);
  EXPECT_EQ(ButtonHit(kControlPause), 0);
  InjectJoyButton(20, true);
  EXPECT_EQ(ButtonHit(kControlPause), 1);
  EXPECT_EQ(ButtonHit(kControlPause), 0);
  InjectJoyButton(20, false);
  EXPECT_EQ(ButtonHit(kControlPause), 0);
  InjectJoyButton(20, true);
  EXPECT_EQ(ButtonHit(kControlPause), 1);

  // An axis direction hits when it is pushed, again after it came back.
  OpControls[kControlShoot] = -101;
  EXPECT_EQ(ButtonHit(kControlShoot), 0);
  InjectJoyAxis(0, 0.9f);
  EXPECT_EQ(ButtonHit(kControlShoot), 1);
  EXPECT_EQ(ButtonHit(kControlShoot), 0);
  InjectJoyAxis(0, 0.0f);
  EXPECT_EQ(ButtonHit(kControlShoot), 0);
  InjectJoyAxis(0, 1.0f);
  EXPECT_EQ(ButtonHit(kControlShoot), 1);

  // No key above 255.
  OpControls[kControlShoot] = 300;
  EXPECT_EQ(ButtonHit(kControlShoot), 0);
}

}  // namespace
