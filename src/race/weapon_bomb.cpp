/*
 * A bomb stays where it was dropped, turning one degree a step; once its fuse has passed, it hits
 * and pushes every ship below damage 100 inside the radius, its dropper's included, then ends with
 * a ring, flares and sparks.
 */
#include "race/weapon_bomb.h"

#include "common/geometry.h"
#include "common/globals.h"
#include "platform/audio.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "race/weapon_set.h"

int32_t TWeapon_Bomb::zoomtime = 0;

namespace {
constexpr float kPush = 10;
constexpr int32_t kZoomAfterMs = 1500;
}  // namespace

void TWeapon_Bomb::Create(TCar& car) {
  auto bomb = std::make_shared<TWeapon_Bomb>();
  bomb->timer = gMillisecs;
  const TCar* player = TCar::SelectHumanCar();
  // The player's bomb zooms the camera out until the fuse plus 1.5 s: a bomb dropped at 10000 ms
  // with a 1000 ms fuse keeps the zoom until 12500.
  if (player && car.id == player->id) zoomtime = gMillisecs + CWEAPONLIFE_BOMB + kZoomAfterMs;
  Launch(std::move(bomb), car, img_Bomb, CWEAPONSPEED_BOMB, snd_Bomb);
}

void TWeapon_Bomb::Update() {
  direction -= 1;
  if (!(gMillisecs > timer + CWEAPONLIFE_BOMB)) return;
  for (const auto& car : TCar::list) {
    if (car->damage >= 100) continue;
    const float cx = static_cast<float>(car->x), cy = static_cast<float>(car->y);
    if (!(static_cast<float>(GetDistance(x, y, cx, cy)) < CWEAPONRADIUS_BOMB)) continue;
    const double away = GetDirection(x, y, cx, cy);
    // Each ship is pushed 10 units along the bearing from bomb to ship, so it is shoved directly
    // away.
    car->Hit(kBomb, static_cast<float>(kPush * CosDeg(away)),
             static_cast<float>(kPush * SinDeg(away)));
  }
  PlaySound(snd_Explosion_Medium, chn_FX);
  TParticle::Ring(TruncToInt(x), TruncToInt(y), colour, 1.0f);
  Expire(3);
}
