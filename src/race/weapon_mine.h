// TWeapon_Mine: a mine: turns one degree a step as it creeps, so it runs a closed loop of 360
// steps, and goes off under any ship but its layer's (hit 5); no walls, no time limit.
#pragma once

#include <cstdint>

#include "race/weapon.h"

class TWeapon_Mine : public TWeapon {
 public:
  TWeapon_Mine() : TWeapon(kMine) {}

  // One update step.
  void Update() override;
  // Lays one at the ship's centre, heading as the ship does.
  static void Create(TCar& car);
};
