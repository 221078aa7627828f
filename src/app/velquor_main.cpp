/*
 * Runs the game's stages in order; start-up and the settings window each give -1 to go on, else
 * the exit status that ends the run.
 */
#include "app/velquor_main.h"

#include "app/frame_timing.h"
#include "app/key_names.h"
#include "app/presentation.h"
#include "app/resources.h"
#include "app/settings_window.h"
#include "app/startup.h"
#include "game/front_end_start.h"
#include "game/gadgets.h"
#include "platform/log.h"

int VelquorMain() {
  static bool entered = false;
  if (entered) return 0;
  entered = true;

  int status = StartUp();
  if (status >= 0) return status;
  status = SettingsWindow();
  if (status >= 0) return status;
  // These steps run only once the player has accepted the settings window, which rewrote the
  // settings file.
  SetUpFrameTiming();
  SetUpPresentation();
  LoadResources();
  SetUpOptionDefaults();
  LoadTournamentsAndKeyNames();
  BindFirstGadgets();
  RunFrontEnd();

  AppLog("End Program");
  return 0;
}
