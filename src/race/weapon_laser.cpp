/*
 * A laser bolt moves each step, ricochets off walls at a volume set by its distance from the
 * player's ship, and ends with sparks.
 */
#include "race/weapon_laser.h"

#include "common/globals.h"
#include "platform/audio.h"
#include "race/car.h"
#include "race/weapon_set.h"

namespace {
constexpr int32_t kBounces = 4;
constexpr int32_t kSurvivalBounces = 10;
}  // namespace

void TWeapon_Laser::Create(TCar& car) {
  Launch(std::make_shared<TWeapon_Laser>(), car, img_Laser, CWEAPONSPEED_LASER, snd_Laser);
}

void TWeapon_Laser::Update() {
  Move();
  if (CheckWalls()) {
    ++bouncecount;
    SetChannelVolume(PlaySound(snd_Ricochet, chn_Weapons), GetVolume());
  }
  // The count must exceed the limit, so the fifth bounce ends the bolt, or the eleventh in a
  // survival race.
  if (bouncecount > (gRaceType == kRaceSurvival ? kSurvivalBounces : kBounces)) Expire(2);
  if (TCar* ship = CheckShips(24)) {
    ship->Hit(kLaser, 0, 0);
    Expire(2);
    return;
  }
  if (CheckMines() == 1) Expire(2);
}
