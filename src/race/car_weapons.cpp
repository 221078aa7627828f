// Using the held weapon: each use takes one charge, and the last one leaves the ship unarmed.
#include "common/globals.h"
#include "platform/audio.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "race/weapon_bomb.h"
#include "race/weapon_cannon.h"
#include "race/weapon_laser.h"
#include "race/weapon_mine.h"
#include "race/weapon_missile.h"
#include "race/weapon_plasma.h"
#include "race/weapon_set.h"

namespace {

constexpr float kPlasmaSpread = 6;  // degrees between the bolts of a triple shot
constexpr float kLaserSpread = 15;
constexpr double kTurboStore = 100;
constexpr float kShieldStrength = 40;

// The least time between two uses of the weapon code, 0 for none.
int32_t GapOf(int32_t code) {
  switch (code) {
    case TCar::kMines:
    case TCar::kBomb:
      return 250;
    case TCar::kCannon:
      return 100;
    default:
      return 0;
  }
}

}  // namespace

void TCar::FireWeapon() {
  if (weapon == kNoWeapon) return;
  const int32_t gap = GapOf(weapon);
  if (gap > 0 && lastweaponshot > gMillisecs - gap) return;
  switch (weapon) {
    case TCar::kPlasma:
      TWeapon_Plasma::Create(*this);
      break;
    case TCar::kLaser:
      TWeapon_Laser::Create(*this);
      break;
    case TCar::kMissile:
      TWeapon_Missile::Create(*this);
      break;
    case TCar::kPlasma3:
    case TCar::kLaser3: {
      // The side shots leave from the ship turned for a moment.
      const float heading = direction;
      const float spread = weapon == kPlasma3 ? kPlasmaSpread : kLaserSpread;
      auto create = weapon == kPlasma3 ? &TWeapon_Plasma::Create : &TWeapon_Laser::Create;
      create(*this);
      direction = heading - spread;
      create(*this);
      direction = heading + spread;
      create(*this);
      direction = heading;
      break;
    }
    case TCar::kMines:
      TWeapon_Mine::Create(*this);
      break;
    case TCar::kCannon:
      TWeapon_Cannon::Create(*this);
      break;
    case TCar::kBomb:
      TWeapon_Bomb::Create(*this);
      break;
    case TCar::kTurbo:
      kers = kTurboStore;
      SetChannelVolume(PlaySound(snd_Boost, chn_MyFX), GetVolume());
      break;
    case TCar::kShield:
      weaponshieldalpha = kShieldStrength;
      SetChannelVolume(PlaySound(snd_Shield, chn_MyFX), GetVolume());
      break;
    default:
      break;
  }
  lastweaponshot = gMillisecs;
  --weaponcount;
  if (weaponcount == 0) weapon = kNoWeapon;
}
