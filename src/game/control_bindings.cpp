#include "game/control_bindings.h"

#include <array>

#include "common/controls.h"
#include "common/globals.h"
#include "game/gadgets.h"
#include "game/menu_loop.h"
#include "gui/qel.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "race/screen_message.h"

namespace {

constexpr int32_t kEscape = 27;
constexpr int kKeys = 256;
constexpr int kJoyButtons = 32;

// The captions of the codes -100 to -113, by -100 - code: the localisation key and what follows
// it (a letter, or a key of the direction).
struct JoyCaption {
  const char* key;
  const char* part;
  bool localised_part;
};
constexpr std::array<JoyCaption, 14> kJoyCaptions{{
    {"tla_JoyAxis", "X", false},
    {"tla_JoyAxis", "X", false},
    {"tla_JoyAxis", "Y", false},
    {"tla_JoyAxis", "Y", false},
    {"tla_JoyAxis", "Z", false},
    {"tla_JoyAxis", "Z", false},
    {"tla_JoyAxis", "R", false},
    {"tla_JoyAxis", "R", false},
    {"tla_JoyAxis", "U", false},
    {"tla_JoyAxis", "U", false},
    {"tla_JoyHat", "Up", true},
    {"tla_JoyHat", "Right", true},
    {"tla_JoyHat", "Down", true},
    {"tla_JoyHat", "Left", true},
}};

// The axis codes by direction: [axis][0] negative, [axis][1] positive.
constexpr int32_t kAxisCodes[3][2] = {{-100, -101}, {-102, -103}, {-104, -105}};

float AxisReading(int axis) {
  switch (axis) {
    case 0:
      return JoyX();
    case 1:
      return JoyY();
    default:
      return JoyZ();
  }
}

// The code of what is held now, or 0; centred notes the axes seen inside the threshold.
int32_t HeldInput(std::array<bool, 3>& centred) {
  for (int key = 0; key < kKeys; ++key)
    if (KeyDown(key) != 0) return key;
  if (gJoyCount == 0) return 0;
  for (int button = 0; button < kJoyButtons; ++button)
    if (JoyDown(button) != 0) return -(button + 1);
  for (int axis = 0; axis < 3; ++axis) {
    float v = AxisReading(axis);
    if (axis == 2 && !(v > kAbsentZ)) continue;
    if (v >= -kAxisThreshold && v <= kAxisThreshold) centred[static_cast<size_t>(axis)] = true;
    if (!centred[static_cast<size_t>(axis)]) continue;
    if (v < -kAxisThreshold) return kAxisCodes[axis][0];
    if (v > kAxisThreshold) return kAxisCodes[axis][1];
  }
  return 0;
}

// The middle of the gadget on the screen, where the GUI reaches it.
void MiddleOnScreen(const qel_TGadget& gadget, int32_t& x, int32_t& y) {
  x = qel_Trunc(gadget.gW / 2);
  y = qel_Trunc(gadget.gH / 2);
  for (const qel_TGadget* g = &gadget; g; g = g->gParent) {
    x += qel_Trunc(g->gX);
    y += qel_Trunc(g->gY);
  }
}

}  // namespace

std::string GetButtonLabel(int32_t control) {
  if (control < 0 || control >= kControls) return "";
  int32_t code = OpControls[static_cast<size_t>(control)];
  if (code >= 0 && code < static_cast<int32_t>(keystring.size()))
    return keystring[static_cast<size_t>(code)];
  if (code <= -1 && code >= -99) return LocaleText("tla_JoyButton") + " " + IntToString(-code);
  if (code <= -100 && code >= -113) {
    const JoyCaption& caption = kJoyCaptions[static_cast<size_t>(-100 - code)];
    return LocaleText(caption.key) + " " +
           (caption.localised_part ? LocaleText(caption.part) : std::string(caption.part));
  }
  return "";
}

int32_t GetNewControl() {
  FlushKeys();
  FlushMouse();
  FlushJoy(-1);
  gJoyCount = JoyCount();
  TScreenMessage::ClearAll();
  // The prompt takes the place of the OK button that the wait hides, on the options panel
  // wherever the panel stands.
  int32_t prompt_x = screenW / 2, prompt_y = screenH - 40;
  if (btn_Options_OK) MiddleOnScreen(*btn_Options_OK, prompt_x, prompt_y);
  TScreenMessage::Create(prompt_x, prompt_y, LocaleText("CMESSAGE_GETKEY"), kNewControlWaitMs,
                         0.7f);
  HideGadget(btn_Options_OK);
  int32_t start = gMillisecs;
  std::array<bool, 3> centred{};
  for (;;) {
    if (QuitRequested()) return 0;
    if (int32_t code = HeldInput(centred)) return code;
    DoDisplay(0, 1, 0, "");
    if (gMillisecs - start > kNewControlWaitMs) return 0;
  }
}

int32_t CheckControls(int32_t control) {
  if (control < 0 || control >= kControls) return 0;
  auto& bound = OpControls[static_cast<size_t>(control)];
  if (control != kControlPause && bound == kEscape) bound = 0;
  for (int32_t other = 0; other < kControls; ++other)
    if (other != control && OpControls[static_cast<size_t>(other)] == bound)
      OpControls[static_cast<size_t>(other)] = 0;
  if (OpControls[kControlPause] == 0) OpControls[kControlPause] = kEscape;
  return 0;
}
