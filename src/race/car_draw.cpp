// The ships on the track and on the mini-map.
#include "common/draw_helpers.h"
#include "common/globals.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "race/weapon_set.h"
#include "track/track_globals.h"

namespace {
constexpr float kCullMargin = 32;
constexpr float kWeaponShieldScale = 1.2f;
constexpr float kMiniShipScale = 0.4f;
constexpr float kMiniRingScale = 0.3f;
constexpr float kMapUnits = 16;  // world units to a mini-map pixel
}  // namespace

// Two passes are needed so that every ship's ghosts lie over every ship. Null entries are skipped.
void TCar::DrawAll(float tween) {
  for (const auto& car : list)
    if (car) car->Draw(tween);
  for (const auto& car : list)
    if (car) car->DrawBlur(tween);
  SetScale(1, 1);
  SetRotation(0);
}

void TCar::Draw(float tween) const {
  const float zoom = track ? track->scale : 1.0f;
  const float t = tween;
  SetScale(zoom, zoom);
  const float ox = (1 - t) * oldoriginx + t * originx;
  const float oy = (1 - t) * oldoriginy + t * originy;
  // Both the camera origin and the ship are blended between the last two steps. With tween 0.25,
  // oldx 100 and x 120, the ship stands at world x 105, times the zoom.
  const float px = ox + ((1 - t) * static_cast<float>(oldx) + t * static_cast<float>(x)) * zoom;
  const float py = oy + ((1 - t) * static_cast<float>(oldy) + t * static_cast<float>(y)) * zoom;
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  SetRotation(direction);
  // A destroyed ship is not drawn, and neither is one 32 pixels or more off the screen.
  if (damage < 100 && px > -kCullMargin && py > -kCullMargin && px < screenW + kCullMargin &&
      py < screenH + kCullMargin) {
    DrawImage(img, px, py);
    if (weaponshieldalpha > 0) {
      // A new random colour every frame is what makes the shield ring flicker.
      const int r = Rand(1, 255), g = Rand(1, 255), b = Rand(1, 255);
      SetColor(r, g, b);
      SetAlpha(weaponshieldalpha);
      SetScale(zoom * kWeaponShieldScale, zoom * kWeaponShieldScale);
      DrawImage(img_Shield, px, py);
      SetColor(255, 255, 255);
      SetScale(zoom, zoom);
    } else if (shieldalpha > 0) {
      SetHexColour(colour);
      SetAlpha(shieldalpha);
      SetScale(zoom, zoom);
      DrawImage(img_Shield, px, py);
      SetColor(255, 255, 255);
    }
    SetRotation(0);
  }
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  // The look-ahead circles are drawn even when the ship itself was skipped.
  if (gShowCollCircles != 0) {
    coll_fleft.Draw();
    coll_fright.Draw();
    coll_left.Draw();
    coll_right.Draw();
  }
  SetAlpha(1);
}

void TCar::DrawAllMini() {
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  for (const auto& car : list)
    if (car) car->DrawMini();
  SetScale(1, 1);
  SetRotation(0);
}

void TCar::DrawMini() const {
  // World x 1600 lands at map pixel 100 plus the map offset.
  const float mx = static_cast<float>(x) / kMapUnits + (track ? track->mapoffsetx : 0);
  const float my = static_cast<float>(y) / kMapUnits + (track ? track->mapoffsety : 0);
  SetAlpha(damage >= 100 ? 0.25f : 1.0f);
  // A computer driver's marker is the sprite alone; the player's ship also gets a ring in its
  // colour underneath.
  if (controller == 0) {
    SetRotation(direction);
    SetScale(kMiniShipScale, kMiniShipScale);
    DrawImage(img, mx, my);
  } else {
    SetScale(kMiniRingScale, kMiniRingScale);
    SetHexColour(colour);
    DrawImage(img_Shield, mx, my);
    SetColor(255, 255, 255);
    SetRotation(direction);
    SetScale(kMiniShipScale, kMiniShipScale);
    DrawImage(img, mx, my);
  }
}
