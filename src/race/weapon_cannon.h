// TWeapon_Cannon: a cannon shell: flies straight without a trail and ends at a wall, a ship (hit 8)
// or a mine or bomb it sets off.
#pragma once

#include <cstdint>

#include "race/weapon.h"

class TWeapon_Cannon : public TWeapon {
 public:
  int32_t bouncecount = 0;  // unused: always 0

  TWeapon_Cannon() : TWeapon(kCannon) {}

  // One update step.
  void Update() override;
  // Fires one from the ship's centre on its heading.
  static void Create(TCar& car);
};
