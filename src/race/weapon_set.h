// The weapon set: the pad lifetimes and every weapon's tuning values from "Settings/Engine.ini",
// and the pictures and sounds the weapons, the pads and the race display use. Loaded once at
// start-up with the game's other resources; an asset that fails to load leaves its global empty,
// which draws and plays as nothing.
#pragma once

#include <cstdint>

#include "platform/audio.h"
#include "platform/graphics.h"

// How long (ms, 0-10000) a used boost pad and a used weapon pad rest.
extern int32_t CPADLIFE_BOOST;
extern int32_t CPADLIFE_WEAPON;
// Speeds in units per update step and damages in points of the 100 that destroy a ship (before
// the target's shield divides them), each 0-1000. A bomb never moves: its speed has no effect.
extern float CWEAPONSPEED_PLASMA;
extern float CWEAPONSPEED_LASER;
extern float CWEAPONSPEED_MINE;
extern float CWEAPONSPEED_MISSILE;
extern float CWEAPONSPEED_CANNON;
extern float CWEAPONSPEED_BOMB;
extern float CWEAPONDAMAGE_PLASMA;
extern float CWEAPONDAMAGE_LASER;
extern float CWEAPONDAMAGE_MINE;
extern float CWEAPONDAMAGE_MISSILE;
extern float CWEAPONDAMAGE_CANNON;
extern float CWEAPONDAMAGE_BOMB;
// Degrees a missile turns per update step toward its target (0-1000).
extern float CWEAPONTURN_MISSILE;
// A bomb's fuse in ms (0-1000, truncated) and its blast radius in units (0-1000).
extern int32_t CWEAPONLIFE_BOMB;
extern float CWEAPONRADIUS_BOMB;

// The ring drawn round a ship (centred), the weapon slot's frame (centred) and the damage meter
// (handle at its corner).
extern TImage img_Shield;
extern TImage img_Container;
extern TImage img_DamageMeter;
// The projectiles' pictures, also the race display's weapon icons; centred.
extern TImage img_Plasma;
extern TImage img_Laser;
extern TImage img_Mine;
extern TImage img_Missile;
extern TImage img_Cannon;
extern TImage img_Bomb;
// The race display's icons of the triple shots, the turbo and the weapon shield; centred.
extern TImage img_Plasma3;
extern TImage img_Laser3;
extern TImage img_Turbo;
extern TImage img_ShieldSmall;
// Firing sounds, the laser's ricochet and the weapon shield being raised; each plays once.
extern TSound snd_Plasma;
extern TSound snd_Laser;
extern TSound snd_Mine;
extern TSound snd_Missile;
extern TSound snd_Cannon;
extern TSound snd_Bomb;
extern TSound snd_Ricochet;
extern TSound snd_Shield;
