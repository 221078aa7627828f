// The keys of a race and of the editor that belong to the state of play, and the pause.
#include <string>

#include "common/controls.h"
#include "common/globals.h"
#include "game/game_globals.h"
#include "gui/qel.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "race/car.h"
#include "track/track.h"

namespace {

constexpr int kKeyZero = 48;
constexpr int kKeyEscape = 27;
constexpr int kKeyLeftControl = 162;
constexpr int kKeyC = 67;
constexpr int kKeyD = 68;
constexpr int kKeyM = 77;
// Damage at or below this is raised to wrecked by the debug key; above it is mended.
constexpr double kDebugWreckBelow = 90;

// The pause control, or else Escape; a hit is used up only when it is asked for.
bool PauseKeyHit() {
  return ButtonHit(kControlPause) != 0 || KeyHit(kKeyEscape) != 0;
}

// The key was hit while left Control is down; it is asked only then.
bool ControlKeyHit(int key) {
  return KeyDown(kKeyLeftControl) != 0 && KeyHit(key) != 0;
}

void RacingKeys(TTrack& t) {
  if (PauseKeyHit()) {
    const TCar* player = TCar::SelectHumanCar();
    if (player && !player->RaceIsOver()) t.Pause();
  }
  if (ControlKeyHit(kKeyM)) gDebugMode = gDebugMode == 0 ? 1 : 0;
  if (gDebugMode == 0) return;
  if (ControlKeyHit(kKeyD)) {
    if (TCar* player = TCar::SelectHumanCar())
      player->damage = player->damage <= kDebugWreckBelow ? 100 : 0;
  }
  if (ControlKeyHit(kKeyC)) t.SetTrackColour(t.i_Colour + 1);
}

}  // namespace

void TTrack::CheckInput() {
  switch (mode) {
    case kEditing:
      for (int digit = 0; digit <= 9; ++digit)
        if (KeyHit(kKeyZero + digit) != 0) currentracingline = digit;
      break;
    case kRacing:
      RacingKeys(*this);
      break;
    case kPaused:
      if (PauseKeyHit() && qel_ScreenName() != "screen_options") Pause();
      break;
    default:
      break;
  }
  tilesize = mastertilesize * scale;
}

void TTrack::Pause() {
  AppLog("Pause");
  if (mode == kPaused) {
    mode = kRacing;
    TCar::PauseSound(false);
    gStartTime += gMillisecs - pausestart;
    gMillisecs = MilliSecsSince(gStartTime);
  } else {
    qel_SetScreen("screen_racepaused", 1);
    mode = kPaused;
    TCar::PauseSound(true);
    pausestart = gMillisecs;
  }
  FlushKeys();
  FlushJoy();
}
