#include "track/camera.h"

#include <cmath>

#include "common/controls.h"
#include "common/globals.h"
#include "platform/input.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/weapon_bomb.h"
#include "track/track_globals.h"

namespace {

constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyF1 = 112;
constexpr float kPanStep = 16;

void MoveOrigin(const TTrack& t) {
  double ship_x = 0, ship_y = 0;
  if (const TCar* car = TCar::SelectHumanCar()) {
    ship_x = car->x * t.scale;
    ship_y = car->y * t.scale;
  }
  oldoriginx = originx;
  oldoriginy = originy;
  if (t.mode == TTrack::kEditing) {
    // A key is tested first; the control only when its key is not held.
    if (KeyDown(kKeyLeft) || ButtonDown(0)) originx += kPanStep;
    if (KeyDown(kKeyRight) || ButtonDown(1)) originx -= kPanStep;
    if (KeyDown(kKeyUp) || ButtonDown(2)) originy += kPanStep;
    if (KeyDown(kKeyDown) || ButtonDown(3)) originy -= kPanStep;
  } else if (t.mode != TTrack::kEditorMenu) {
    originx = static_cast<float>(screenW / 2 - ship_x);
    originy = static_cast<float>(screenH / 2 - ship_y);
  }
  if (t.editing) {
    // The far edge wins where the grid is smaller than the screen.
    if (originx > 0) originx = 0;
    if (originx < screenW - t.trackw * t.tilesize) originx = screenW - t.trackw * t.tilesize;
    if (originy > 0) originy = 0;
    if (originy < screenH - t.trackh * t.tilesize) originy = screenH - t.trackh * t.tilesize;
  }
}

// The scale eased one step toward the target: it moves only from outside the band around it.
float Ease(float scale, double target, double band, double step) {
  if (scale < target - band) scale = static_cast<float>(scale + step);
  if (scale > target + band) scale = static_cast<float>(scale - step);
  return scale;
}

}  // namespace

double ViewScale(int32_t view) {
  switch (view) {
    case 1:
      return 1.5;
    case 2:
      return 1.25;
    case 4:
      return 0.8;
    case 5:
      return 0.6;
    default:
      return 1.0;
  }
}

int32_t PointerWorldX() {
  return TruncToInt(std::fabs(originx) + static_cast<float>(MouseX()));
}

int32_t PointerWorldY() {
  return TruncToInt(std::fabs(originy) + static_cast<float>(MouseY()));
}

void UpdateOrigin() {
  if (track) MoveOrigin(*track);
}

void TTrack::UpdateTrackScale() {
  if (mode == TTrack::kEditing || mode == TTrack::kEditorMenu) {
    scale = 1.0f;
    MoveOrigin(*this);
    return;
  }
  double target = ViewScale(OpView);
  double speed = GetGameSpeed();
  if (mode == TTrack::kRacing && racestatus == 0) {
    // The grid phase: far out for two seconds from the banner's first frame, then in slowly.
    if (gMillisecs < gridstarttime + 500) {
      target = 0.2;
      scale = 0.2f;
    }
    if (gMillisecs < gridstarttime + 2000) target = 0.2;
    scale = Ease(scale, target, 0.005, 0.005 * speed);
  } else {
    if (gMillisecs < TWeapon_Bomb::zoomtime && OpBombZoom != 0) target = 0.4;
    scale = Ease(scale, target, 0.02, 0.02 * speed);
  }
  if (gDebugMode != 0 && KeyDown(kKeyF1)) scale = 0.2f;
  MoveOrigin(*this);
}
