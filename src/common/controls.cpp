#include "common/controls.h"

#include <array>

#include "common/globals.h"
#include "platform/input.h"

namespace {
std::function<int32_t(int32_t)> g_source;

// The highest joystick button that counts its presses; above it a press is a change of state.
constexpr int kCountedButtons = 16;
constexpr int kJoyButtons = 32;

// What ButtonHit saw of each control when it was last asked: its binding and whether it was
// held.
struct LastSeen {
  int32_t code = 0;
  bool down = false;
};
std::array<LastSeen, kControls> g_last;

int32_t Binding(int32_t control) {
  if (control < 0 || control >= kControls) return 0;
  return OpControls[static_cast<size_t>(control)];
}

bool Held(int32_t code) {
  if (code >= 1 && code <= 255) return KeyDown(code) != 0;
  if (code <= -1 && code >= -99) {
    int button = -1 - code;
    return button < kJoyButtons && JoyDown(button) != 0;
  }
  switch (code) {
    case -100:
      return JoyX() < -kAxisThreshold;
    case -101:
      return JoyX() > kAxisThreshold;
    case -102:
      return JoyY() < -kAxisThreshold;
    case -103:
      return JoyY() > kAxisThreshold;
    case -104: {
      float z = JoyZ();
      return z > kAbsentZ && z < -kAxisThreshold;
    }
    case -105:
      return JoyZ() > kAxisThreshold;
    default:
      return false;
  }
}
}  // namespace

int32_t ButtonDown(int32_t control) {
  if (g_source) return g_source(control);
  return Held(Binding(control)) ? 1 : 0;
}

int32_t ButtonHit(int32_t control) {
  int32_t code = Binding(control);
  if (code >= 0) return code <= 255 && KeyHit(code) > 0 ? 1 : 0;
  if (code >= -kCountedButtons) return JoyHit(-1 - code) > 0 ? 1 : 0;
  // A binding without a press count: a hit is the change to held. A control just bound anew
  // starts from what it shows now, so the press that chose the binding is no hit.
  LastSeen& last = g_last[static_cast<size_t>(control)];
  bool down = ButtonDown(control) != 0;
  bool hit = last.code == code && down && !last.down;
  last = {code, down};
  return hit ? 1 : 0;
}

void SetControlSource(std::function<int32_t(int32_t)> source) {
  g_source = std::move(source);
}
