/*
 * Reads the update pace, game speed and screen size the game starts with, and starts its clock.
 */
#include "app/frame_timing.h"

#include <string>

#include "common/globals.h"
#include "common/settings_file.h"
#include "game/credits.h"
#include "platform/clock.h"

void SetUpFrameTiming() {
  credits.clear();
  LoadCredits();
  const std::string tuning = gAppLoc + "Settings/Engine.ini";
  ups = LoadVariableInt(tuning, "updatespersecond", 10, 120);
  cGameSpeed = LoadVariableInt(tuning, "gamespeed", 10, 100);
  // Integer division: 60 updates give 16 ms, 120 give 8.
  update_time = 1000 / ups;
  gStartTime = MilliSecs();
  const std::string settings = gSaveLoc + "Settings/Settings.ini";
  screenW = LoadVariableInt(settings, "screenw", 800, 12000);
  screenH = LoadVariableInt(settings, "screenh", 600, 12000);
}
