/*
 * Builds the weapon test world and puts it back afterwards. The constructor clears the weapon,
 * particle and screen-message lists, the radio queue, four sound channels and the bomb zoom timer,
 * then fixes every weapon tuning value and raises the particle limit to 10000. The destructor
 * clears the same effects again and sets the limit back to 100. AddWall and AddPad append to the
 * current track's wall points and objects, and ParticlesOfType counts live particles by type.
 */
#include "support/weapon_support.h"

#include "common/globals.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "race/screen_message.h"
#include "race/weapon.h"
#include "race/weapon_bomb.h"
#include "race/weapon_set.h"
#include "track/track_globals.h"

namespace vqtest {

namespace {

// Runs both on construction and on destruction, so effects, queued radio and channel state left by
// one test do not reach the next.
void ForgetEffects() {
  TWeapon::DropList();
  TParticle::DropList();
  TScreenMessage::DropList();
  radioqueue.clear();
  for (TChannel* c : {&chn_FX, &chn_Explosions, &chn_Weapons, &chn_Radio}) c->reset();
  TWeapon_Bomb::zoomtime = 0;
}

}  // namespace

WeaponWorld::WeaponWorld() {
  ForgetEffects();
  OpDetail = 1;
  CMAX_PARTICLES = 10000;
  CPADLIFE_BOOST = 3000;
  CPADLIFE_WEAPON = 5000;
  CWEAPONSPEED_PLASMA = 16;
  CWEAPONSPEED_LASER = 22;
  CWEAPONSPEED_MINE = 1;
  CWEAPONSPEED_MISSILE = 14;
  CWEAPONSPEED_CANNON = 26;
  CWEAPONSPEED_BOMB = 0;
  CWEAPONDAMAGE_PLASMA = 8;
  CWEAPONDAMAGE_LASER = 12;
  CWEAPONDAMAGE_MINE = 30;
  CWEAPONDAMAGE_MISSILE = 25;
  CWEAPONDAMAGE_CANNON = 16;
  CWEAPONDAMAGE_BOMB = 40;
  CWEAPONTURN_MISSILE = 4;
  CWEAPONLIFE_BOMB = 1000;
  CWEAPONRADIUS_BOMB = 320;
}

WeaponWorld::~WeaponWorld() {
  ForgetEffects();
  CMAX_PARTICLES = 100;
}

void WeaponWorld::AddWall(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The first point gets id 0 and the second a non-zero id, so the pair stands apart from earlier
  // walls. Example: on an empty list the second point gets id 2. Walls in the track tests joins a
  // point to the one before only when its id is at least 1.
  track->l_wallpoints.push_back(TWayPoint::Create(0, x1, y1));
  track->l_wallpoints.push_back(
      TWayPoint::Create(static_cast<int32_t>(track->l_wallpoints.size()) + 1, x2, y2));
}

TTileData& WeaponWorld::AddPad(int32_t id, int32_t x, int32_t y) {
  track->l_objects.push_back(TTileData{id, 0, x, y, 0});
  return track->l_objects.back();
}

size_t ParticlesOfType(int32_t typ) {
  size_t n = 0;
  for (const TParticle& p : TParticle::Particles())
    if (p.typ == typ) ++n;
  return n;
}

}  // namespace vqtest
