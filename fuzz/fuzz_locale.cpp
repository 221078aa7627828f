// The language file reader, and the look-ups of what it loaded.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/locale.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetLocale();
  LoadLocaleFile(vqfuzz::WriteInput("VQ.blf", data, size));
  for (const std::string& code : LocaleCodes()) {
    SetCurrentLocale(code);
    LocaleLanguageName(code);
    // Nothing is ever expanded, so no text is longer than the file (or the missing key's "@").
    for (const char* key : {"CMENU_RACE", "CMESSAGE_EDITORWARNING_GRID", ""})
      vqfuzz::Require(LocaleText(key).size() <= size + 64, "no text outgrows the file");
  }
  return 0;
}
