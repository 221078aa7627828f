/*
 * A cannon shell moves each step and ends with sparks at a wall, at a ship within 24 units, or at
 * a mine or bomb it sets off.
 */
#include "race/weapon_cannon.h"

#include "race/car.h"
#include "race/weapon_set.h"

void TWeapon_Cannon::Create(TCar& car) {
  Launch(std::make_shared<TWeapon_Cannon>(), car, img_Cannon, CWEAPONSPEED_CANNON, snd_Cannon);
}

void TWeapon_Cannon::Update() {
  Move();
  if (CheckWalls()) Expire(2);
  if (TCar* ship = CheckShips(24)) {
    ship->Hit(kCannon, 0, 0);
    Expire(2);
  }
  if (CheckMines() == 1) Expire(2);
}
