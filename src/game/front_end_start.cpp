/*
 * Prepares the game and runs its front end. SetUpOptionDefaults reads the settings and creates the
 * shared track. RunFrontEnd then binds the gadgets, builds the star field and runs the menu loop,
 * closing the database after the loop ends.
 */
#include "game/front_end_start.h"

#include <string>

#include "common/globals.h"
#include "common/settings_file.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/menu_loop.h"
#include "race/race_globals.h"
#include "render/star_field.h"
#include "track/track_globals.h"

void SetUpOptionDefaults() {
  OpDetail = static_cast<int>(LoadVariable(gSaveLoc + "Settings/Settings.ini", "detail", 0, 1));
  OpControls = kStartControls;
  // Must follow the read of OpDetail, because detail 0 forces the star count to 8.
  LoadStarCount();
  track = TTrack::Create();
  const std::string tuning = gAppLoc + "Settings/Engine.ini";
  gPort = static_cast<int>(LoadVariable(tuning, "port", 0, 100000000));
  gProxy = LoadVariableString(tuning, "proxy");
}

void LoadStarCount() {
  CNOOF_STARS = static_cast<int>(LoadVariable(gAppLoc + "Settings/Engine.ini", "numstars", 1, 100));
  if (OpDetail == 0) CNOOF_STARS = 8;
}

int32_t RunFrontEnd() {
  BindGadgets();
  radioqueue.clear();
  // Built after the star count is loaded, with CNOOF_STARS stars.
  stars = StarField::Create(CNOOF_STARS);
  Main();
  db.Close();
  return 0;
}
