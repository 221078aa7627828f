// Hits and damage: the one road by which damage reaches a ship, and what a projectile's hit does.
#include "common/globals.h"
#include "platform/audio.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "race/weapon_set.h"

namespace {

constexpr float kMediumBlast = 20;  // a hit of this much damage or more sounds louder

// The damage of a hit of that weapon code, 0 for a code without one.
float DamageOf(int32_t code) {
  switch (code) {
    case 1:
    case 2:
      return CWEAPONDAMAGE_PLASMA;
    case 3:
    case 4:
      return CWEAPONDAMAGE_LASER;
    case 5:
      return CWEAPONDAMAGE_MINE;
    case 6:
      return CWEAPONDAMAGE_MISSILE;
    case 8:
      return CWEAPONDAMAGE_CANNON;
    case 10:
      return CWEAPONDAMAGE_BOMB;
    default:
      return 0;
  }
}

// What is left of the speed after a hit of that weapon code.
float SpeedAfterHit(int32_t code) {
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
      return 0.7f;
    case 5:
      return 0.2f;
    case 6:
      return 0.6f;
    case 8:
      return 0.9f;
    case 10:
      return 0.4f;
    default:
      return 1;
  }
}

}  // namespace

int32_t TCar::Hit(int32_t weaponType, float pushX, float pushY) {
  const float d = DamageOf(weaponType);
  const TSound& sound = d < kMediumBlast ? snd_Explosion_Small : snd_Explosion_Medium;
  if (damage >= 100) damage = 100;
  // The bomb's blast makes its own sound.
  if (weaponType != 10) SetChannelVolume(PlaySound(sound, chn_Explosions), GetVolume());
  TParticle::Collision(TruncToInt(x), TruncToInt(y), direction, speed, colour);
  if (weaponshieldalpha > 0) return 0;
  speed *= SpeedAfterHit(weaponType);
  xvel += pushX;
  yvel += pushY;
  AddDamage(d, 0);
  randomoffspell = gMillisecs;
  return 0;
}

int32_t TCar::AddDamage(float amount, int32_t direct) {
  const double before = damage;
  if (direct == 0) {
    // An armour of 0 or less would multiply the damage or flip its sign: it counts as 1.
    amount = static_cast<float>(amount / (shield > 0 ? shield : 1.0));
    if (weaponshieldalpha > 0 || gRaceType == 3) return 0;
  }
  shieldalpha = 1;
  if (RaceIsOver() == 0) damage += amount;
  if (damage > 100) damage = 100;
  if (before < 100 && damage == 100) {
    dietime = gMillisecs;
    const int32_t px = TruncToInt(x), py = TruncToInt(y);
    TParticle::Ring(px, py, "$FFFFFF", 5);
    TParticle::Explosion(px, py, colour, TParticle::kSpark, 1.5f);
    PlaySound(snd_Explosion_Large, chn_FX);
    speed = 0;
    xvel = 0;
    yvel = 0;
    radioqueue.push_back(snd_eliminated);
  } else if (controller == 1 && before < 80 && damage >= 80) {
    radioqueue.push_back(snd_damagecritical);
  }
  return 0;
}
