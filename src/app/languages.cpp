#include "app/languages.h"

#include "common/settings_file.h"
#include "platform/locale.h"

std::vector<std::string> locales;

void FetchLocales() {
  locales = LocaleCodes();
}

int32_t GetLanguageNum(const std::string& code) {
  for (size_t i = 0; i < locales.size(); ++i)
    if (locales[i] == code) return static_cast<int32_t>(i);
  return -1;
}

std::string GetLanguageName(int32_t index) {
  // The code set always holds "en", so an empty list means the codes were never fetched.
  if (locales.empty()) return "en";
  ValidateMinMax(index, 0, static_cast<int32_t>(locales.size()) - 1);
  return locales[static_cast<size_t>(index)];
}
