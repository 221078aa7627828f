#include "app/settings_ini.h"

#include "app/globals.h"
#include "platform/files.h"

int WriteNewIni() {
  static const char* const kLines[] = {"screenw=800",  "screenh=600", "bitdepth=32", "hertz=60",
                                       "fullscreen=1", "language=en", "detail=1",    "debug=0"};
  const std::string path = gSaveLoc + "Settings/Settings.ini";
  const std::string tmp = path + ".part";
  StreamPtr s = WriteStream(tmp);
  if (!s) return 0;
  bool ok = true;
  for (const char* line : kLines) ok = WriteLine(*s, line) && ok;
  ok = s->Close() && ok;
  // Written beside and renamed into place, so a half-written file never stands there.
  if (!ok || !RenameFile(tmp, path)) DeleteFile(tmp);
  return 0;
}
