/*
 * A plasma bolt moves each step and ends with flares at a wall, at a ship within 32 units, or at a
 * mine or bomb it sets off; it trails smoke 16 units behind.
 */
#include "race/weapon_plasma.h"

#include "race/car.h"
#include "race/weapon_set.h"

void TWeapon_Plasma::Create(TCar& car) {
  Launch(std::make_shared<TWeapon_Plasma>(), car, img_Plasma, CWEAPONSPEED_PLASMA, snd_Plasma);
}

void TWeapon_Plasma::Update() {
  Move();
  if (CheckWalls()) Expire(1);
  if (TCar* ship = CheckShips(32)) {
    ship->Hit(kPlasma, 0, 0);
    Expire(1);
  }
  if (CheckMines() == 1) {
    Expire(1);
    return;
  }
  Puff(16, 0.75f);
}
