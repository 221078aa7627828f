/*
 * A mine turns a degree and creeps each step, and ends with flares when a ship other than its
 * layer's comes within 24 units.
 */
#include "race/weapon_mine.h"

#include "common/geometry.h"
#include "race/car.h"
#include "race/weapon_set.h"

void TWeapon_Mine::Create(TCar& car) {
  Launch(std::make_shared<TWeapon_Mine>(), car, img_Mine, CWEAPONSPEED_MINE, snd_Mine);
}

void TWeapon_Mine::Update() {
  direction += 1;
  Move();
  if (TCar* ship = CheckShips(24)) {
    ship->Hit(kMine, 0, 0);
    Expire(1);
  }
}
