// The one road by which damage reaches a ship.
#include "game/game_globals.h"
#include "race/car.h"
#include "race/race_globals.h"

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
    // The ring, the explosion and its sound join here with the effects.
    speed = 0;
    xvel = 0;
    yvel = 0;
    radioqueue.push_back(snd_eliminated);
  } else if (controller == 1 && before < 80 && damage >= 80) {
    radioqueue.push_back(snd_damagecritical);
  }
  return 0;
}
