#include "race/weapon_bomb.h"

int32_t TWeapon_Bomb::zoomtime = 0;
