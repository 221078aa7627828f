// TWeapon_Laser: a laser bolt: flies straight and bounces off walls with a ricochet, ending after 4
// bounces (10 in a survival race), at a ship (hit 3) or at a mine or bomb it sets off.
#pragma once

#include <cstdint>

#include "race/weapon.h"

class TWeapon_Laser : public TWeapon {
 public:
  int32_t bouncecount = 0;  // wall bounces so far

  TWeapon_Laser() : TWeapon(kLaser) {}

  // One update step.
  void Update() override;
  // Fires one from the ship's centre on its heading.
  static void Create(TCar& car);
};
