/*
 * Defines the tuning globals and the weapon pictures and sounds, which stay zero or empty until
 * LoadWeaponSet fills them. Each tuning value is read from Settings/Engine.ini under gAppLoc, with
 * 0 and a per-key maximum as its range. Each picture is loaded with its handle moved to its
 * middle, except the damage meter. Each sound is loaded to play once. When a progress callback is
 * given, it is told 80 and then 90 percent.
 */
#include "race/weapon_set.h"

#include <string>

#include "common/globals.h"
#include "common/loaders.h"
#include "common/settings_file.h"
#include "race/particle.h"

// Zero until LoadWeaponSet runs, so anything that reads them earlier sees zero speeds, damages,
// lifetimes and fuse.
int32_t CPADLIFE_BOOST = 0;
int32_t CPADLIFE_WEAPON = 0;
float CWEAPONSPEED_PLASMA = 0;
float CWEAPONSPEED_LASER = 0;
float CWEAPONSPEED_MINE = 0;
float CWEAPONSPEED_MISSILE = 0;
float CWEAPONSPEED_CANNON = 0;
float CWEAPONSPEED_BOMB = 0;
float CWEAPONDAMAGE_PLASMA = 0;
float CWEAPONDAMAGE_LASER = 0;
float CWEAPONDAMAGE_MINE = 0;
float CWEAPONDAMAGE_MISSILE = 0;
float CWEAPONDAMAGE_CANNON = 0;
float CWEAPONDAMAGE_BOMB = 0;
float CWEAPONTURN_MISSILE = 0;
int32_t CWEAPONLIFE_BOMB = 0;
float CWEAPONRADIUS_BOMB = 0;

TImage img_Shield;
TImage img_Container;
TImage img_DamageMeter;
TImage img_Plasma;
TImage img_Laser;
TImage img_Mine;
TImage img_Missile;
TImage img_Cannon;
TImage img_Bomb;
TImage img_Plasma3;
TImage img_Laser3;
TImage img_Turbo;
TImage img_ShieldSmall;
TSound snd_Plasma;
TSound snd_Laser;
TSound snd_Mine;
TSound snd_Missile;
TSound snd_Cannon;
TSound snd_Bomb;
TSound snd_Ricochet;
TSound snd_Shield;

namespace {

// Reads the key from the engine settings file, passing 0 and max as the bounds of the value.
float Tuning(const char* key, float max) {
  return LoadVariable(gAppLoc + "Settings/Engine.ini", key, 0, max);
}

// Loads the picture and centres its handle, so that drawing and rotation take the given point as
// the picture's middle.
TImage Centred(const char* path) {
  TImage image = LoadMyImage(gAppLoc + path);
  MidHandleImage(image);
  return image;
}

TSound Once(const char* path) {
  return LoadMySound(gAppLoc + path, 0);
}

}  // namespace

void LoadWeaponSet(const std::function<void(int percent)>& progress) {
  // The only two progress reports: 80 before the shield picture, then 90 before the particle
  // picture and everything after it.
  if (progress) progress(80);
  img_Shield = Centred("Media\\Weapons\\Shield.png");
  if (progress) progress(90);
  TParticle::SetUpParticleImage();
  CPADLIFE_BOOST = static_cast<int32_t>(Tuning("padlife_boost", 10000));
  CPADLIFE_WEAPON = static_cast<int32_t>(Tuning("padlife_weapon", 10000));
  img_Container = Centred("Media/Weapons/Container.png");
  // Not centred: the meter keeps its handle at its top-left corner.
  img_DamageMeter = LoadMyImage(gAppLoc + "Media/Weapons/DamageMeter.png");

  CWEAPONSPEED_LASER = Tuning("weaponspeed_laser", 1000);
  CWEAPONDAMAGE_LASER = Tuning("weapondamage_laser", 1000);
  img_Laser = Centred("Media/Weapons/Laser.png");
  snd_Laser = Once("Media/Sounds/Laser.ogg");
  snd_Ricochet = Once("Media/Sounds/Ricochet.ogg");
  CWEAPONSPEED_PLASMA = Tuning("weaponspeed_plasma", 1000);
  CWEAPONDAMAGE_PLASMA = Tuning("weapondamage_plasma", 1000);
  img_Plasma = Centred("Media/Weapons/Plasma.png");
  snd_Plasma = Once("Media/Sounds/Plasma.ogg");
  CWEAPONSPEED_MINE = Tuning("weaponspeed_mine", 1000);
  CWEAPONDAMAGE_MINE = Tuning("weapondamage_mine", 1000);
  img_Mine = Centred("Media/Weapons/Mine.png");
  snd_Mine = Once("Media/Sounds/Mine.ogg");
  CWEAPONSPEED_MISSILE = Tuning("weaponspeed_missile", 1000);
  CWEAPONDAMAGE_MISSILE = Tuning("weapondamage_missile", 1000);

  CWEAPONTURN_MISSILE = Tuning("weaponturn_missile", 1000);
  img_Missile = Centred("Media/Weapons/Missile.png");
  snd_Missile = Once("Media/Sounds/Missile.ogg");
  CWEAPONSPEED_CANNON = Tuning("weaponspeed_cannon", 1000);
  CWEAPONDAMAGE_CANNON = Tuning("weapondamage_cannon", 1000);
  img_Cannon = Centred("Media/Weapons/Cannon.png");
  snd_Cannon = Once("Media/Sounds/Cannon.ogg");
  img_Plasma3 = Centred("Media/Weapons/Plasma3.png");
  img_Laser3 = Centred("Media/Weapons/Laser3.png");
  img_Turbo = Centred("Media/Weapons/Turbo.png");
  img_ShieldSmall = Centred("Media/Weapons/WeaponShield.png");
  snd_Shield = Once("Media/Sounds/Shield.ogg");
  CWEAPONSPEED_BOMB = Tuning("weaponspeed_bomb", 1000);
  CWEAPONDAMAGE_BOMB = Tuning("weapondamage_bomb", 1000);
  // Truncated to whole milliseconds: a setting of 750.9 gives a 750 ms fuse.
  CWEAPONLIFE_BOMB = static_cast<int32_t>(Tuning("weaponlife_bomb", 1000));
  CWEAPONRADIUS_BOMB = Tuning("weaponradius_bomb", 1000);
  img_Bomb = Centred("Media/Weapons/Bomb.png");
  snd_Bomb = Once("Media/Sounds/Bomb.ogg");
}
