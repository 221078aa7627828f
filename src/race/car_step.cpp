// One racing step of all ships: each ship's own step with its fades, then the race order and the
// camera.
#include "common/geometry.h"
#include "common/globals.h"
#include "platform/random.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "track/camera.h"

void TCar::UpdateAll() {
  // A completed lap re-sorts the list in the middle of the step; the step goes on in the order
  // it began with, so no ship is skipped or stepped twice.
  const List order = list;
  for (const auto& car : order) {
    car->Update();
    car->UpdateShieldAlpha();
    car->UpdateBlur();
  }
  UpdatePositionsAll();
  UpdateOrigin();
}

void TCar::UpdateShieldAlpha() {
  const double gs = GetGameSpeed();
  if (shieldalpha > 0 && gMillisecs > randomoffspell + 2500)
    shieldalpha = static_cast<float>(shieldalpha - 0.025 * gs);
  if (weaponshieldalpha > 0) {
    weaponshieldalpha = static_cast<float>(weaponshieldalpha - 0.06 * gs);
    int32_t a = Rand(-25, 25);
    double angle = static_cast<double>(direction) - 180 + a;
    TParticle::Smoke(TruncToInt(x + 32 * CosDeg(angle)), TruncToInt(y + 32 * SinDeg(angle)), "",
                     direction, speed, 1.0f);
  }
}

void TCar::UpdatePositionsAll() {
  sortby = kByRace;
  SortList();
  int32_t place = 0;
  for (const auto& car : list) car->position = ++place;
}
