// The control buttons' captions, the wait for a new binding and the rule that keeps bindings
// apart.
#include "game/control_bindings.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "race/screen_message.h"
#include "support/front_end_support.h"

namespace {

using vqtest::FrontEndTest;

class ControlBindingsTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    RemoveInjectedJoysticks();
    keystring.fill("");
    keystring[27] = "Esc";
    keystring[65] = "A";
    keystring[299] = "?";
  }
  void TearDown() override {
    keystring.fill("");
    FrontEndTest::TearDown();
  }
};

TEST_F(ControlBindingsTest, CaptionsNameKeysButtonsAxesAndHats) {
  const std::string button = LocaleText("tla_JoyButton") + " ";
  const std::string axis = LocaleText("tla_JoyAxis") + " ";
  const std::string hat = LocaleText("tla_JoyHat") + " ";
  const std::pair<int32_t, std::string> cases[] = {
      {0, ""},
      {65, "A"},
      {66, ""},  // a key without a name
      {299, "?"},
      {300, ""},
      {-1, button + "1"},
      {-32, button + "32"},
      {-99, button + "99"},
      {-100, axis + "X"},
      {-101, axis + "X"},
      {-103, axis + "Y"},
      {-104, axis + "Z"},
      {-107, axis + "R"},
      {-108, axis + "U"},
      {-110, hat + LocaleText("Up")},
      {-111, hat + LocaleText("Right")},
      {-113, hat + LocaleText("Left")},
      {-114, ""},
  };
  for (const auto& [code, caption] : cases) {
    OpControls[kControlShoot] = code;
    EXPECT_EQ(GetButtonLabel(kControlShoot), caption) << code;
  }
  EXPECT_EQ(GetButtonLabel(7), "");
}

TEST_F(ControlBindingsTest, TheWaitTakesTheLowestKeyAndAKeyBeforeTheJoystick) {
  InjectJoystick();
  // The first look comes before any frame: a key held from before the wait does not count.
  InjectKey(90, true);
  Then([] {
    InjectKey(90, true);
    InjectKey(66, true);
    InjectJoyButton(4, true);
  });
  EXPECT_EQ(GetNewControl(), 66);
  EXPECT_EQ(frames_, 1);
  // The prompt shows where the options' OK button stood, which waits hidden.
  ASSERT_EQ(TScreenMessage::Messages().size(), 1u);
  EXPECT_EQ(TScreenMessage::Messages()[0].message, LocaleText("CMESSAGE_GETKEY"));
  EXPECT_EQ(TScreenMessage::Messages()[0].x, vqtest::ScreenMiddle(btn_Options_OK).first);
  EXPECT_EQ(TScreenMessage::Messages()[0].y, vqtest::ScreenMiddle(btn_Options_OK).second);
  EXPECT_NE(btn_Options_OK->gHidden, 0);

  FlushKeys();
  Then([] { InjectJoyButton(4, true); });
  EXPECT_EQ(GetNewControl(), -5);
}

TEST_F(ControlBindingsTest, AnAxisCountsOnlyOnceSeenNearItsCentre) {
  InjectJoystick();
  // A trigger resting fully pushed (Z at -1) and an X axis exactly at the threshold bind
  // nothing: the wait runs out with 0 after more than 5000 ms.
  InjectJoyAxis(2, -1.0f);
  InjectJoyAxis(0, -0.4f);
  int32_t start = now_;
  EXPECT_EQ(GetNewControl(), 0);
  EXPECT_GT(now_ - start, 5000);
  EXPECT_LT(now_ - start, 5100);

  // Let go and pushed again, the trigger binds.
  Then([] { InjectJoyAxis(2, 0.0f); });
  Then([] { InjectJoyAxis(2, -0.9f); });
  EXPECT_EQ(GetNewControl(), -104);

  // A Z reading of -1.1 or lower is no axis at all; Y pushed up binds.
  InjectJoyAxis(2, -1.5f);
  InjectJoyAxis(0, 0.0f);
  Then([] { InjectJoyAxis(1, 0.0f); });
  Then([] { InjectJoyAxis(1, -0.7f); });
  EXPECT_EQ(GetNewControl(), -102);
}

TEST_F(ControlBindingsTest, ANewBindingTakesItsCodeFromEveryOtherControl) {
  struct Case {
    int32_t control;
    int32_t code;
    std::array<int32_t, kControls> before, after;
  };
  using A = std::array<int32_t, kControls>;
  const A start = kStartControls;
  const Case cases[] = {
      // Escape leaves a control other than pause unbound, and pause keeps it.
      {kControlLeft, 27, start, {0, 39, 38, 40, 27, 32, 160}},
      {kControlPause, 27, start, start},
      // Shoot on the key of pause: pause unbound, then back on Escape.
      {kControlShoot, 80, A{37, 39, 38, 40, 80, 32, 160}, {37, 39, 38, 40, 27, 32, 80}},
      // Pause on shoot's key leaves shoot unbound.
      {kControlPause, 160, start, {37, 39, 38, 40, 160, 32, 0}},
      // Info takes part: shoot on Space clears it.
      {kControlShoot, 32, start, {37, 39, 38, 40, 27, 0, 32}},
      // A wait that ran out: the control unbound, pause on Escape.
      {kControlUp, 0, start, {37, 39, 0, 40, 27, 32, 160}},
      {kControlPause, 0, start, start},
  };
  for (const Case& c : cases) {
    OpControls = c.before;
    OpControls[static_cast<size_t>(c.control)] = c.code;
    CheckControls(c.control);
    EXPECT_EQ(OpControls, c.after) << "control " << c.control << " code " << c.code;
  }
}

}  // namespace
