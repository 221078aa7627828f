#include "app/key_names.h"

#include <algorithm>
#include <tuple>

#include "common/globals.h"
#include "common/splash.h"
#include "game/tournament.h"
#include "platform/locale.h"

constexpr std::array<TKeyName, 113> kKeyNames = {{
    // The mouse buttons, Backspace, Tab and Enter.
    {1, "key_LeftMouseButton"},
    {2, "key_RightMouseButton"},
    {4, "key_MiddleMouseButton"},
    {8, "key_Backspace"},
    {9, "key_Tab"},
    {13, "key_Enter"},
    // Clear, the modifiers without a side, the locks, Escape, Space, the navigation and cursor
    // keys, and Select to Help. 42 is Print, 44 Print Screen.
    {12, "key_Clear"},
    {16, "key_Shift"},
    {17, "key_Control"},
    {18, "key_Alt"},
    {19, "key_Pause"},
    {20, "key_CapsLock"},
    {27, "key_Escape"},
    {32, "key_Space"},
    {33, "key_PageUp"},
    {34, "key_PageDown"},
    {35, "key_End"},
    {36, "key_Home"},
    {37, "key_CursorLeft"},
    {38, "key_CursorUp"},
    {39, "key_CursorRight"},
    {40, "key_CursorDown"},
    {41, "key_Select"},
    {42, "key_Print"},
    {43, "key_Execute"},
    {44, "key_Screen"},
    {45, "key_Insert"},
    {46, "key_Delete"},
    {47, "key_Help"},
    // The digits of the main keyboard and the letters A to Y.
    {48, "key_0"},
    {49, "key_1"},
    {50, "key_2"},
    {51, "key_3"},
    {52, "key_4"},
    {53, "key_5"},
    {54, "key_6"},
    {55, "key_7"},
    {56, "key_8"},
    {57, "key_9"},
    {65, "key_A"},
    {66, "key_B"},
    {67, "key_C"},
    {68, "key_D"},
    {69, "key_E"},
    {70, "key_F"},
    {71, "key_G"},
    {72, "key_H"},
    {73, "key_I"},
    {74, "key_J"},
    {75, "key_K"},
    {76, "key_L"},
    {77, "key_M"},
    {78, "key_N"},
    {79, "key_O"},
    {80, "key_P"},
    {81, "key_Q"},
    {82, "key_R"},
    {83, "key_S"},
    {84, "key_T"},
    {85, "key_U"},
    {86, "key_V"},
    {87, "key_W"},
    {88, "key_X"},
    {89, "key_Y"},
    // Z, the system keys, the numeric pad, the function keys, the locks, the modifiers of each
    // side and the punctuation of the main keyboard (backslash at 226).
    {90, "key_Z"},
    {91, "key_SyskeyLeft"},
    {92, "key_SyskeyRight"},
    {96, "key_Numpad0"},
    {97, "key_Numpad1"},
    {98, "key_Numpad2"},
    {99, "key_Numpad3"},
    {100, "key_Numpad4"},
    {101, "key_Numpad5"},
    {102, "key_Numpad6"},
    {103, "key_Numpad7"},
    {104, "key_Numpad8"},
    {105, "key_Numpad9"},
    {106, "key_Numpad*"},
    {107, "key_Numpad+"},
    {109, "key_Numpad-"},
    {110, "key_Numpad."},
    {111, "key_Numpad/"},
    {112, "key_F1"},
    {113, "key_F2"},
    {114, "key_F3"},
    {115, "key_F4"},
    {116, "key_F5"},
    {117, "key_F6"},
    {118, "key_F7"},
    {119, "key_F8"},
    {120, "key_F9"},
    {121, "key_F10"},
    {122, "key_F11"},
    {123, "key_F12"},
    {144, "key_NumLock"},
    {145, "key_ScrollLock"},
    {160, "key_ShiftLeft"},
    {161, "key_ShiftRight"},
    {162, "key_ControlLeft"},
    {163, "key_ControlRight"},
    {164, "key_AltKeyLeft"},
    {165, "key_AltKeyRight"},
    {192, "key_Tilde"},
    {189, "key_Minus"},
    {187, "key_Equals"},
    {219, "key_BracketOpen"},
    {221, "key_BracketClose"},
    {226, "key_Backslash"},
    {186, "key_Semi-Colon"},
    {222, "key_Quote"},
    {188, "key_Comma"},
    {190, "key_Period"},
    {191, "key_Slash"},
}};

// Every code names an entry of keystring, and none is named twice.
static_assert(std::ranges::all_of(kKeyNames, [](const TKeyName& name) {
  return name.code >= 0 && name.code < static_cast<int>(std::tuple_size_v<decltype(keystring)>);
}));
static_assert([] {
  std::array<bool, std::tuple_size_v<decltype(keystring)>> seen{};
  for (const TKeyName& name : kKeyNames) {
    if (seen[name.code]) return false;
    seen[name.code] = true;
  }
  return true;
}());

void FillKeyNames() {
  keystring.fill("");
  for (const TKeyName& name : kKeyNames) keystring[name.code] = LocaleText(name.key);
}

void LoadTournamentsAndKeyNames() {
  TTournament::LoadTournaments();
  DoLoading(110);
  FillKeyNames();
}
