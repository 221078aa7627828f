// The player's controls: each control (0 left, 1 right, 2 up, 3 down, 4 pause, 6 fire) bound to
// a key or to a joystick button or axis.
#pragma once

#include <cstdint>
#include <functional>

// 1 while the control's binding is held, else 0.
int32_t ButtonDown(int32_t control);

// Replaces what ButtonDown reads with a function of the control (tests and headless runs);
// nullptr restores the bindings.
void SetControlSource(std::function<int32_t(int32_t)> source);
