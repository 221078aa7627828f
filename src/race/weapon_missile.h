// TWeapon_Missile: a homing missile: turns toward the nearest other live ship while that one lies
// within 45 degrees of its heading, trails smoke, and ends at a wall, a ship (hit 6) or a mine or
// bomb it sets off.
#pragma once

#include <cstdint>

#include "race/weapon.h"

class TWeapon_Missile : public TWeapon {
 public:
  int32_t bouncecount = 0;  // unused: always 0

  TWeapon_Missile() : TWeapon(kMissile) {}

  // One update step.
  void Update() override;
  // Fires one from the ship's centre on its heading.
  static void Create(TCar& car);
};
