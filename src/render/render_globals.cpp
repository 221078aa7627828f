#include "render/render_globals.h"

#include <string>

#include "common/globals.h"
#include "common/settings_file.h"

int32_t countdownstep = 3;
float bannerfade = 20.0f;
int32_t gridphases = 0;

void LoadSceneTuning() {
  const std::string file = gAppLoc + "Settings/Engine.ini";
  CNOOF_STARS = static_cast<int32_t>(LoadVariable(file, "numstars", 1, 100));
  if (OpDetail == 0) CNOOF_STARS = 8;
}
