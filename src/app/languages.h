// The languages the settings window offers: the locale codes of the loaded language file, in the
// order of the language box's items, and the turns between a code and its item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The locale codes on offer, ascending; item i of the language box stands for locales[i].
extern std::vector<std::string> locales;

// Takes the codes that the loaded language files name ("en" always among them) into locales.
void FetchLocales();

// The index of the code in locales (exact match, letter case included), or -1.
int32_t GetLanguageNum(const std::string& code);

// The code at the index, the index first brought into 0 .. size - 1; "en" while locales is
// empty.
std::string GetLanguageName(int32_t index);
