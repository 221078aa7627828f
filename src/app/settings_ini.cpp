#include "app/settings_ini.h"

#include "common/globals.h"
#include "platform/files.h"

int WriteNewIni() {
  static const char* const kLines[] = {"screenw=800",  "screenh=600", "bitdepth=32", "hertz=60",
                                       "fullscreen=1", "language=en", "detail=1",    "debug=0"};
  const std::string path = gSaveLoc + "Settings/Settings.ini";
  std::string text;
  for (const char* line : kLines) text += std::string(line) + "\r\n";
  ReplaceFile(path, text.data(), text.size());
  return 0;
}
