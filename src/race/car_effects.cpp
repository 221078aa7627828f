// What a ship does with pads, weapons and its motion blur. These join here with the weapons and
// effects; until then a ship takes no pad, fires nothing and leaves no ghost.
#include "race/car.h"

int32_t TCar::CheckPickUps() {
  return 0;
}

int32_t TCar::FireWeapon() {
  return 0;
}

int32_t TCar::UpdateBlur() {
  return 0;
}
