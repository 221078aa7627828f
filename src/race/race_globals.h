// The race's globals: the tuning constants of "Settings/Engine.ini" that the ships and the
// particles read, the sounds the ships make and the announcer queue.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/audio.h"

// Ship baseline, each clamped to its bounds when start-up reads it; 0 until then.
extern float CSHIELD_STANDARD;    // 0-10: base armour
extern float CHANDLING_STANDARD;  // 0-10: base steering rate, degrees per step
extern float CACCEL_STANDARD;     // 0-1: base acceleration per step
extern float CTOPSPEED_STANDARD;  // 5-15: base top speed, units per step
extern float CDRIFT;              // 0-1: sideways-slide retention per 1/60 s (less 1/150)
// Speed retention per 1/60 s on the track, off it and in the pit lane, 0-1.
extern float CFRIC_TARMAC;
extern float CFRIC_GRAVEL;
extern float CFRIC_PITLANE;
// Damage factors, 0.1-10: ship contact, wall hits, off the track per step.
extern float CDAMAGE_CARS;
extern float CDAMAGE_WALL;
extern float CDAMAGE_TRACK;
// The computer drivers' bend divisors by difficulty, 500-10000: a larger one takes bends faster.
extern float CCOMSPEED_EASY;
extern float CCOMSPEED_NORMAL;
extern float CCOMSPEED_HARD;
// The particle limit ("maxparticles", 100-10000, truncated): a particle is made only while at
// most this many live, so the list holds at most one more.
extern int32_t CMAX_PARTICLES;
// 1 draws every ship's look-ahead circles ("showcollcircles", 0-1, truncated); 0 until read.
extern int32_t gShowCollCircles;

// The loops of a ship's terrain (engine on the track, grid off it, recharge in the pit lane),
// the crash, boost, pick-up and explosion sounds and the announcer samples the ships queue; empty
// until loaded, and an empty sound plays as nothing.
extern TSound snd_Engine;
extern TSound snd_Grid;
extern TSound snd_Recharge;
extern TSound snd_Crash_Wall;
extern TSound snd_Crash_Ship;
extern TSound snd_Boost;
extern TSound snd_WeaponPickUp;
extern TSound snd_Explosion_Small;
extern TSound snd_Explosion_Medium;
extern TSound snd_Explosion_Large;
extern TSound snd_finallap;
extern TSound snd_newrecord;
extern TSound snd_eliminated;
extern TSound snd_damagecritical;
extern TSound snd_vplasma;
extern TSound snd_vlaser;
extern TSound snd_vmines;
extern TSound snd_vmissile;
extern TSound snd_vturbo;
extern TSound snd_vcannon;
extern TSound snd_vshield;
extern TSound snd_vbomb;
// The countdown's voices: "3", "2", "1" and "GO!".
extern TSound snd_1;
extern TSound snd_2;
extern TSound snd_3;
extern TSound snd_go;

// The announcer queue: samples played one after another, oldest first (UpdateRadio, radio.h).
extern std::deque<TSound> radioqueue;

// What the race display keeps between frames, one copy for the whole run: when the
// race-information table was last refreshed (game ms, never reset), the lap time as last shown,
// and the localised "Lap" label with a blank after it, looked up on first use ("" until then).
extern int32_t lastinforefresh;
extern std::string laptimetext;
extern std::string laplabel;
