// Polled input: keys in virtual-key numbering, the mouse, typed characters, the quit request and
// joystick 0. Events are taken from the system by PollSystem, which every Flip calls; the queries
// only read what has been gathered.
//
// Keys are numbered by their position on a US keyboard in the Windows virtual-key scheme: letters
// 65-90, digits 48-57, keypad 96-111, F1-F12 112-123, the sided modifiers 160-165 (never 16-18),
// punctuation 186-192, 219, 221, 222 and backslash 226. A key counts one hit each time it goes
// down; holding it (auto-repeat) adds none and never sets the down state, so a key held across a
// flush is not down until it is pressed again. Mouse buttons are 1 left, 2 right, 3 middle and are
// not keys.
#pragma once

#include <cstdint>
#include <functional>

// Handles the pending window and input events.
void PollSystem();

// ---- keys ----

// 1 while the key is down, else 0 (0 for a code outside 0-255).
int KeyDown(int key);
// The key's hits since the last call for it; the count is then reset.
int KeyHit(int key);
// The next typed character (a Unicode code point), or 0 when none is waiting.
uint32_t GetChar();
// Handles pending events, then clears every key's down state and hit count and the typed
// characters.
void FlushKeys();

// The virtual-key code of an SDL scancode, or 0 for a key without one.
int KeyForScancode(int scancode);

// ---- mouse ----

// The pointer's position in display pixels.
int MouseX();
int MouseY();
// The wheel's position: rises as the wheel turns away from the user.
int MouseZ();
// 1 while the button is down, else 0. A press let go of before this was first asked counts as
// down until the poll after that first asking, so even the shortest click is seen held once.
int MouseDown(int button);
// The button's clicks since the last call for it; the count is then reset.
int MouseHit(int button);
// Handles pending events, then clears the buttons' states, click counts and the wheel.
void FlushMouse();

// ---- the quit request ----

// 1 when the user asked to quit (closed the window, or the system sent SIGINT, SIGTERM or
// SIGHUP) since the last call, else 0. The request is taken when the events are read.
int AppTerminate();

// ---- joystick ----

// Starts the joystick driver; runs once.
void StartJoystick();
// The number of joysticks: looks for them while none is known, else gives the known count.
int JoyCount();
// Replaces what JoyCount gives (tests; nullptr restores the joystick driver).
void SetJoyCountHook(std::function<int()> hook);
// 1 while the button (from 0) of the joystick is down, else 0; 0 without a joystick.
int JoyDown(int button, int port = 0);
// The button's presses since the last call for it; the count is then reset.
int JoyHit(int button, int port = 0);
// An axis from -1 to 1; 0 without a joystick.
float JoyX(int port = 0);
float JoyY(int port = 0);
float JoyZ(int port = 0);
// Clears the buttons' states and hit counts of one joystick, or of all with port -1.
void FlushJoy(int port = -1);

// ---- feeding input without the system, for tests of the code above ----

// These take the same road as the system's events.
void InjectKey(int key, bool down, bool repeat = false);
void InjectMouseMove(int x, int y);
void InjectMouseButton(int button, bool down);
void InjectMouseWheel(int steps);
void InjectChar(uint32_t code_point);
void InjectQuitRequest();
// A joystick that only these calls move, added after the known ones (so JoyCount sees it at
// once), with its buttons up and its axes X (0), Y (1) and Z (2) at 0; gives its port. An axis
// reads exactly the value injected, also beyond -1 to 1 as some drivers report.
int InjectJoystick();
void InjectJoyButton(int button, bool down, int port = 0);
void InjectJoyAxis(int axis, float value, int port = 0);
// Forgets every injected joystick.
void RemoveInjectedJoysticks();
