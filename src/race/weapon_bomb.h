// TWeapon_Bomb: a bomb: spins where it was dropped and, once its fuse has burnt, blasts every live
// ship within its radius, its layer's included (hit 10, pushed away); a shot that comes near sets
// it off without a blast.
#pragma once

#include <cstdint>

#include "race/weapon.h"

class TWeapon_Bomb : public TWeapon {
 public:
  int32_t timer = 0;  // gMillisecs when dropped

  // Game time (ms) until which the camera zooms out for the player's bomb; 0 at start.
  static int32_t zoomtime;

  TWeapon_Bomb() : TWeapon(kBomb) {}

  // One update step.
  void Update() override;
  // Drops one at the ship's centre; the player's bomb also sets zoomtime.
  static void Create(TCar& car);
};
