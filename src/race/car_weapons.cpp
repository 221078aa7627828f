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
    case 5:
    case 10:
      return 250;
    case 8:
      return 100;
    default:
      return 0;
  }
}

}  // namespace

int32_t TCar::FireWeapon() {
  if (weapon == 0) return 0;
  const int32_t gap = GapOf(weapon);
  if (gap > 0 && lastweaponshot > gMillisecs - gap) return 0;
  switch (weapon) {
    case 1:
      TWeapon_Plasma::Create(*this);
      break;
    case 3:
      TWeapon_Laser::Create(*this);
      break;
    case 6:
      TWeapon_Missile::Create(*this);
      break;
    case 2:
    case 4: {
      // The side shots leave from the ship turned for a moment.
      const float heading = direction;
      const float spread = weapon == 2 ? kPlasmaSpread : kLaserSpread;
      auto create = weapon == 2 ? &TWeapon_Plasma::Create : &TWeapon_Laser::Create;
      create(*this);
      direction = heading - spread;
      create(*this);
      direction = heading + spread;
      create(*this);
      direction = heading;
      break;
    }
    case 5:
      TWeapon_Mine::Create(*this);
      break;
    case 8:
      TWeapon_Cannon::Create(*this);
      break;
    case 10:
      TWeapon_Bomb::Create(*this);
      break;
    case 7:
      kers = kTurboStore;
      SetChannelVolume(PlaySound(snd_Boost, chn_MyFX), GetVolume());
      break;
    case 9:
      weaponshieldalpha = kShieldStrength;
      SetChannelVolume(PlaySound(snd_Shield, chn_MyFX), GetVolume());
      break;
    default:
      break;
  }
  lastweaponshot = gMillisecs;
  --weaponcount;
  if (weaponcount == 0) weapon = 0;
  return 0;
}
