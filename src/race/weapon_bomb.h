// TWeapon_Bomb: the bomb a ship drops.
#pragma once

#include <cstdint>

struct TWeapon_Bomb {
  // Game time (ms) until which the camera zooms out for the player's bomb; 0 at start.
  static int32_t zoomtime;
};
