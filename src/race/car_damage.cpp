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
    case TCar::kPlasma:
    case TCar::kPlasma3:
      return CWEAPONDAMAGE_PLASMA;
    case TCar::kLaser:
    case TCar::kLaser3:
      return CWEAPONDAMAGE_LASER;
    case TCar::kMines:
      return CWEAPONDAMAGE_MINE;
    case TCar::kMissile:
      return CWEAPONDAMAGE_MISSILE;
    case TCar::kCannon:
      return CWEAPONDAMAGE_CANNON;
    case TCar::kBomb:
      return CWEAPONDAMAGE_BOMB;
    default:
      return 0;
  }
}

// What is left of the speed after a hit of that weapon code.
float SpeedAfterHit(int32_t code) {
  switch (code) {
    case TCar::kPlasma:
    case TCar::kPlasma3:
    case TCar::kLaser:
    case TCar::kLaser3:
      return 0.7f;
    case TCar::kMines:
      return 0.2f;
    case TCar::kMissile:
      return 0.6f;
    case TCar::kCannon:
      return 0.9f;
    case TCar::kBomb:
      return 0.4f;
    default:
      return 1;
  }
}

}  // namespace

void TCar::Hit(int32_t weaponType, float pushX, float pushY) {
  const float d = DamageOf(weaponType);
  const TSound& sound = d < kMediumBlast ? snd_Explosion_Small : snd_Explosion_Medium;
  if (damage >= 100) damage = 100;
  // The bomb's blast makes its own sound.
  if (weaponType != kBomb) SetChannelVolume(PlaySound(sound, chn_Explosions), GetVolume());
  TParticle::Collision(TruncToInt(x), TruncToInt(y), direction, speed, colour);
  if (weaponshieldalpha > 0) return;
  speed *= SpeedAfterHit(weaponType);
  xvel += pushX;
  yvel += pushY;
  AddDamage(d, false);
  randomoffspell = gMillisecs;
}

void TCar::AddDamage(float amount, bool direct) {
  const double before = damage;
  if (direct == 0) {
    // An armour of 0 or less would multiply the damage or flip its sign: it counts as 1.
    amount = static_cast<float>(amount / (shield > 0 ? shield : 1.0));
    if (weaponshieldalpha > 0 || gRaceType == kRaceEliminator) return;
  }
  shieldalpha = 1;
  if (!RaceIsOver()) damage += amount;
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
}
