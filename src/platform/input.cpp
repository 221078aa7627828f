#include "platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <deque>
#include <vector>

#include "platform/display_internal.h"
#include "platform/text.h"

namespace {

struct KeyState {
  bool down = false;
  int hits = 0;
};

// A mouse button keeps a press that was let go before anything read it (a tap, or a click whose
// press and release came in one batch of events) until the poll after the first read, so the GUI
// sees the press in one frame and the release in the next. A press nobody reads is let go at the
// second poll after its release.
struct ButtonState {
  bool down = false;
  int hits = 0;
  bool read = false;          // the press has been seen by MouseDown
  bool release_owed = false;  // let go, but still shown down
  int polls_owed = 0;         // polls since the release while the press was not read
};

constexpr int kUnreadReleasePolls = 2;

std::array<KeyState, 256> g_keys;
std::deque<uint32_t> g_chars;
std::array<ButtonState, 4> g_buttons;
int g_mouse_x = 0, g_mouse_y = 0, g_mouse_z = 0;
bool g_quit = false;
bool g_events_started = false;

constexpr int kJoyButtons = 32;

struct Joystick {
  SDL_Joystick* device = nullptr;  // none for a joystick that only injected input moves
  SDL_JoystickID id = -1;
  std::array<KeyState, kJoyButtons> buttons;
  std::array<float, 3> axes{};  // X, Y, Z of an injected joystick
};

std::vector<Joystick> g_joysticks;
std::function<int()> g_joy_count_hook;
bool g_joystick_started = false;

// Set by SIGHUP; taken as a close request when the events are next read.
volatile std::sig_atomic_t g_hangup = 0;

void OnHangup(int) {
  g_hangup = 1;
}

bool StartEvents() {
  if (!g_events_started) g_events_started = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  if (g_events_started) StartHangupRequests();
  return g_events_started;
}

void KeyEvent(int key, bool down, bool repeat) {
  if (key <= 0 || key > 255) return;
  KeyState& k = g_keys[key];
  if (!down) {
    k.down = false;
    return;
  }
  // Auto-repeat neither counts a hit nor brings back a down state that a flush cleared.
  if (repeat) return;
  k.down = true;
  ++k.hits;
}

void ButtonEvent(int button, bool down) {
  if (button < 1 || button > 3) return;
  ButtonState& b = g_buttons[button];
  if (down) {
    if (!b.down || b.release_owed) ++b.hits;
    b.down = true;
    b.read = false;
    b.release_owed = false;
  } else if (b.down && !b.read) {
    b.release_owed = true;
    b.polls_owed = 0;
  } else {
    b.down = false;
  }
}

// Lets go of the presses that have been read since their release came, or that nobody read.
void TakeOwedReleases() {
  for (ButtonState& b : g_buttons) {
    if (!b.release_owed) continue;
    if (b.read || ++b.polls_owed >= kUnreadReleasePolls) {
      b.down = false;
      b.release_owed = false;
    }
  }
}

int MouseButtonFromSDL(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

void JoyButtonEvent(Joystick& j, int button, bool down) {
  if (button < 0 || button >= kJoyButtons) return;
  KeyState& b = j.buttons[button];
  if (down) {
    if (!b.down) ++b.hits;
    b.down = true;
  } else {
    b.down = false;
  }
}

Joystick* JoystickById(SDL_JoystickID id) {
  for (Joystick& j : g_joysticks)
    if (j.id == id) return &j;
  return nullptr;
}

Joystick* JoystickAt(int port) {
  if (port < 0 || port >= static_cast<int>(g_joysticks.size())) return nullptr;
  return &g_joysticks[port];
}

void HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      g_quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) g_quit = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) WindowSizeChanged();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      KeyEvent(KeyForScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN, e.key.repeat != 0);
      break;
    case SDL_TEXTINPUT:
      for (char32_t c : Utf8Decode(e.text.text)) g_chars.push_back(c);
      break;
    case SDL_MOUSEMOTION:
      WindowToDisplay(e.motion.x, e.motion.y, g_mouse_x, g_mouse_y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      WindowToDisplay(e.button.x, e.button.y, g_mouse_x, g_mouse_y);
      ButtonEvent(MouseButtonFromSDL(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      g_mouse_z += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (Joystick* j = JoystickById(e.jbutton.which))
        JoyButtonEvent(*j, e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
      break;
    default:
      break;
  }
}

float Axis(int port, int axis) {
  Joystick* j = JoystickAt(port);
  if (!j) return 0;
  if (!j->device) return j->axes[axis];
  if (axis >= SDL_JoystickNumAxes(j->device)) return 0;
  float v = SDL_JoystickGetAxis(j->device, axis) / 32767.0f;
  return std::clamp(v, -1.0f, 1.0f);
}

// Virtual-key codes by scancode, for the keys that have one.
struct KeyCode {
  SDL_Scancode scancode;
  int key;
};

constexpr KeyCode kKeyTable[] = {
    {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_CLEAR, 12},
    {SDL_SCANCODE_KP_CLEAR, 12},
    {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_SELECT, 41},
    {SDL_SCANCODE_EXECUTE, 43},
    {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_HELP, 47},
    {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},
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
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
    {SDL_SCANCODE_NONUSHASH, 226},
};

}  // namespace

void StartHangupRequests() {
  static bool started = false;
  if (started) return;
  started = true;
  // SDL turns SIGINT and SIGTERM into a close request once its events run, and leaves a signal
  // alone that the program was started to ignore; SIGHUP is taken the same way.
  struct sigaction old_action {};
  if (sigaction(SIGHUP, nullptr, &old_action) != 0 || (old_action.sa_flags & SA_SIGINFO) != 0 ||
      old_action.sa_handler != SIG_DFL)
    return;
  struct sigaction action {};
  action.sa_handler = OnHangup;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &action, nullptr);
}

void PollSystem() {
  TakeOwedReleases();
  if (!StartEvents()) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  if (g_hangup) {
    g_hangup = 0;
    g_quit = true;
  }
}

// ---- keys ----

int KeyForScancode(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return 'A' + (scancode - SDL_SCANCODE_A);
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return '1' + (scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return '0';
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return 97 + (scancode - SDL_SCANCODE_KP_1);
  if (scancode == SDL_SCANCODE_KP_0) return 96;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return 112 + (scancode - SDL_SCANCODE_F1);
  for (const KeyCode& k : kKeyTable)
    if (k.scancode == scancode) return k.key;
  return 0;
}

int KeyDown(int key) {
  if (key < 0 || key > 255) return 0;
  return g_keys[key].down ? 1 : 0;
}

int KeyHit(int key) {
  if (key < 0 || key > 255) return 0;
  int n = g_keys[key].hits;
  g_keys[key].hits = 0;
  return n;
}

uint32_t GetChar() {
  if (g_chars.empty()) return 0;
  uint32_t c = g_chars.front();
  g_chars.pop_front();
  return c;
}

void FlushKeys() {
  PollSystem();
  g_keys.fill({});
  g_chars.clear();
}

// ---- mouse ----

int MouseX() {
  return g_mouse_x;
}

int MouseY() {
  return g_mouse_y;
}

int MouseZ() {
  return g_mouse_z;
}

int MouseDown(int button) {
  if (button < 1 || button > 3) return 0;
  ButtonState& b = g_buttons[button];
  if (b.down) b.read = true;
  return b.down ? 1 : 0;
}

int MouseHit(int button) {
  if (button < 1 || button > 3) return 0;
  int n = g_buttons[button].hits;
  g_buttons[button].hits = 0;
  return n;
}

void FlushMouse() {
  PollSystem();
  g_buttons.fill({});
  g_mouse_z = 0;
}

// ---- the quit request ----

int AppTerminate() {
  bool quit = g_quit;
  g_quit = false;
  return quit ? 1 : 0;
}

// ---- joystick ----

void StartJoystick() {
  if (g_joystick_started) return;
  g_joystick_started = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  // The joystick starts SDL's events, and with them its handling of SIGTERM.
  if (g_joystick_started) StartHangupRequests();
}

void SetJoyCountHook(std::function<int()> hook) {
  g_joy_count_hook = std::move(hook);
}

int JoyCount() {
  if (g_joy_count_hook) return g_joy_count_hook();
  StartJoystick();
  if (!g_joystick_started) return 0;
  if (g_joysticks.empty()) {
    SDL_JoystickUpdate();
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
      SDL_Joystick* device = SDL_JoystickOpen(i);
      if (!device) continue;
      Joystick j;
      j.device = device;
      j.id = SDL_JoystickInstanceID(device);
      g_joysticks.push_back(j);
    }
  }
  return static_cast<int>(g_joysticks.size());
}

int JoyDown(int button, int port) {
  Joystick* j = JoystickAt(port);
  if (!j || button < 0 || button >= kJoyButtons) return 0;
  return j->buttons[button].down ? 1 : 0;
}

int JoyHit(int button, int port) {
  Joystick* j = JoystickAt(port);
  if (!j || button < 0 || button >= kJoyButtons) return 0;
  int n = j->buttons[button].hits;
  j->buttons[button].hits = 0;
  return n;
}

float JoyX(int port) {
  return Axis(port, 0);
}

float JoyY(int port) {
  return Axis(port, 1);
}

float JoyZ(int port) {
  return Axis(port, 2);
}

void FlushJoy(int port) {
  PollSystem();
  for (int i = 0; i < static_cast<int>(g_joysticks.size()); ++i)
    if (port < 0 || port == i) g_joysticks[i].buttons.fill({});
}

// ---- feeding input without the system ----

void InjectKey(int key, bool down, bool repeat) {
  KeyEvent(key, down, repeat);
}

void InjectMouseMove(int x, int y) {
  g_mouse_x = x;
  g_mouse_y = y;
}

void InjectMouseButton(int button, bool down) {
  ButtonEvent(button, down);
}

void InjectMouseWheel(int steps) {
  g_mouse_z += steps;
}

void InjectChar(uint32_t code_point) {
  g_chars.push_back(code_point);
}

void InjectQuitRequest() {
  g_quit = true;
}

int InjectJoystick() {
  Joystick j;
  j.id = -2 - static_cast<SDL_JoystickID>(g_joysticks.size());
  g_joysticks.push_back(j);
  return static_cast<int>(g_joysticks.size()) - 1;
}

void InjectJoyButton(int button, bool down, int port) {
  Joystick* j = JoystickAt(port);
  if (j && !j->device) JoyButtonEvent(*j, button, down);
}

void InjectJoyAxis(int axis, float value, int port) {
  Joystick* j = JoystickAt(port);
  if (j && !j->device && axis >= 0 && axis < 3) j->axes[axis] = value;
}

void RemoveInjectedJoysticks() {
  std::erase_if(g_joysticks, [](const Joystick& j) { return j.device == nullptr; });
}
