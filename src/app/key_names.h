// The names of the keys that a control can be bound to, as the options screen and the pre-race
// prompt caption them, and the last stretch of start-up's loading that gathers them.
#pragma once

#include <array>

// One named key: its code in the input layer's numbering and the language file's key of its
// name.
struct TKeyName {
  int code;
  const char* key;
};

// Every named key, in the order start-up names them; no two share a code.
extern const std::array<TKeyName, 113> kKeyNames;

// Makes keystring anew: every entry empty, then each named key's entry its name in the current
// language (its "@" form when the language file lacks it).
void FillKeyNames();

// The last stretch of the loading screen: reads the tournament list, draws the loading bar full
// (110) and fills keystring.
void LoadTournamentsAndKeyNames();
