#include "race/weapon_missile.h"

#include <cmath>

#include "common/geometry.h"
#include "race/car.h"
#include "race/weapon_set.h"

namespace {
constexpr float kNoTarget = 9999;  // ships this far or farther are never chased
constexpr float kCone = 45;        // the target must lie less than this off the heading
}  // namespace

void TWeapon_Missile::Create(TCar& car) {
  Launch(std::make_shared<TWeapon_Missile>(), car, img_Missile, CWEAPONSPEED_MISSILE, snd_Missile);
}

void TWeapon_Missile::Update() {
  // The nearest live ship but the firer's, from where the missile stands before it moves; the
  // first in race order of equally near ones.
  const TCar* target = nullptr;
  float best = kNoTarget;
  for (const auto& car : TCar::list) {
    if (car->id == firedby || car->damage >= 100) continue;
    float d = static_cast<float>(
        GetDistance(x, y, static_cast<float>(car->x), static_cast<float>(car->y)));
    if (d < best) {
      best = d;
      target = car.get();
    }
  }
  if (target) {
    float bearing = static_cast<float>(
        GetDirection(x, y, static_cast<float>(target->x), static_cast<float>(target->y)));
    // Kept in single precision like the headings, so a bearing 45 degrees off counts as 45.
    float d = static_cast<float>(GetDiffBetweenTwoAngles(direction, bearing, 0));
    if (std::fabs(d) < kCone) direction += d >= 0 ? CWEAPONTURN_MISSILE : -CWEAPONTURN_MISSILE;
  }
  Move();
  if (CheckWalls()) Expire(2);
  if (TCar* ship = CheckShips(24)) {
    ship->Hit(kMissile, 0, 0);
    Expire(3);
    return;
  }
  if (CheckMines() == 1) {
    Expire(2);
    return;
  }
  Puff(32, 0.85f);
}
