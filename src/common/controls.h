// The player's controls: each control (Control, globals.h) bound in OpControls to a key, to a
// button of joystick 0 or to a direction of one of its axes.
#pragma once

#include <cstdint>
#include <functional>

// An axis counts as pushed beyond this reading, either way.
inline constexpr float kAxisThreshold = 0.4f;

// A Z axis that reads this or lower is taken as absent: neither of its directions is ever held.
inline constexpr float kAbsentZ = -1.1f;

// 1 while the control's binding is held, else 0 (0 for an index outside 0 to 6): a key while it
// is down, a joystick button while it is down (buttons 0 to 31), an axis direction while the axis
// reads beyond kAxisThreshold that way (Z only while it reads above kAbsentZ).
int32_t ButtonDown(int32_t control);

// 1 when the control was pressed since it was last asked, else 0; the press is then used up. A
// key and joystick buttons 0 to 15 count their presses (two between asks give one hit); any other
// joystick binding (buttons 16 and up, axis directions) counts a change from not held to held
// (ButtonDown) since this control was last asked. Key codes above 255 never hit.
int32_t ButtonHit(int32_t control);

// Replaces what ButtonDown reads with a function of the control (tests and headless runs);
// nullptr restores the bindings.
void SetControlSource(std::function<int32_t(int32_t)> source);
