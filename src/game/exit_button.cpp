/*
 * Decides what the exit button does from the name of the screen shown now: the options screen, the
 * set-up screens in kSetUpScreens, or the start screen.
 */
#include "game/exit_button.h"

#include <string>

#include "gui/qel.h"
#include "platform/log.h"
#include "track/track_globals.h"

namespace {
constexpr const char* kSetUpScreens[] = {"screen_chooseracetype", "screen_choosedifficulty",
                                         "screen_choosetrack", "screen_choosetournament",
                                         "screen_chooseship"};
}  // namespace

int32_t ExitButton() {
  const std::string screen = qel_ScreenName();
  if (screen == "screen_options") {
    // The options screen opens from the pause menu as well as from the start screen, so the
    // track's paused mode picks where the button returns.
    bool paused = track && track->mode == TTrack::kPaused;
    qel_SetScreen(paused ? "screen_racepaused" : "screen_start", 1);
    return 0;
  }
  for (const char* set_up : kSetUpScreens)
    if (screen == set_up) {
      qel_SetScreen("screen_start", 1);
      return 0;
    }
  if (screen == "screen_start") return 1;
  AppLog("WARNING! >>>>>>>>>>>> The exit button means nothing on " + screen);
  return 0;
}
