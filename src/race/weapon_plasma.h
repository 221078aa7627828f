// TWeapon_Plasma: a plasma bolt: flies straight, trailing smoke, and ends at a wall, a ship (hit
// 1), or a mine or bomb it sets off.
#pragma once

#include <cstdint>

#include "race/weapon.h"

class TWeapon_Plasma : public TWeapon {
 public:
  int32_t bouncecount = 0;  // unused: always 0

  TWeapon_Plasma() : TWeapon(kPlasma) {}

  // One update step.
  void Update() override;
  // Fires one from the ship's centre on its heading.
  static void Create(TCar& car);
};
