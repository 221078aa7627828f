// The control bindings as the options screen shows and changes them: the caption of a binding,
// the wait for the input that becomes a new one and the rule that keeps bindings apart.
#pragma once

#include <cstdint>
#include <string>

// The rebinding wait gives up after this many ms of the game clock.
inline constexpr int32_t kNewControlWaitMs = 5000;

// The caption of control i's binding: a key's localised name (keystring, codes 0 to 299), the
// localised "tla_JoyButton" and the button's number from 1, "tla_JoyAxis" and the axis's letter
// (both directions alike), "tla_JoyHat" and the localised direction; "" for anything else.
std::string GetButtonLabel(int32_t control);

// Waits, drawing menu frames under the localised "CMESSAGE_GETKEY" prompt (in the place of the
// options' OK button, which waits hidden), for the input that becomes a binding: the lowest key
// held (0 to 255), else with a joystick its lowest button held as -(button + 1), else an axis
// pushed beyond 0.4 (X-, X+, Y-, Y+, Z-, Z+ as -100 to -105; Z only while it reads above -1.1).
// An axis counts only once it has been seen inside 0.4 of its centre during the wait, so one that
// rests pushed (a trigger) never binds itself. 0 when nothing came within 5000 ms or a close
// request (QuitRequested) came.
int32_t GetNewControl();

// After control i was rebound: Escape on any control but pause becomes unbound, every other
// control on the same binding becomes unbound, and an unbound pause falls back to Escape. 0.
int32_t CheckControls(int32_t control);
