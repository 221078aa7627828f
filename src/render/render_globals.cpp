#include "render/render_globals.h"

#include <string>

#include "app/globals.h"
#include "app/settings_file.h"
#include "game/game_globals.h"

int32_t countdownstep = 3;
float bannerfade = 20.0f;
int32_t gridphases = 0;

void LoadSceneTuning() {
  const std::string file = gAppLoc + "Settings/Engine.ini";
  CCOLWALL = LoadVariableString(file, "colwall");
  CNOOF_STARS = static_cast<int32_t>(LoadVariable(file, "numstars", 1, 100));
  if (OpDetail == 0) CNOOF_STARS = 8;
}
