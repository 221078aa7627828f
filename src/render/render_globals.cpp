#include "render/render_globals.h"

#include <string>

#include "common/globals.h"
#include "common/settings_file.h"

int32_t countdownstep = 3;
float bannerfade = 20.0f;
int32_t gridphases = 0;

void LoadSceneTuning() {
  CCOLWALL = LoadVariableString(gAppLoc + "Settings/Engine.ini", "colwall");
}
