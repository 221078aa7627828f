/*
 * Defines the race globals declared in race_globals.h with their values before start-up reads the
 * settings: every tuning factor is 0, the particle limit is 100, collision circles are off, every
 * sound is empty, and the announcer queue and the display texts are empty.
 */
#include "race/race_globals.h"

#include <string>

float CSHIELD_STANDARD = 0;
float CHANDLING_STANDARD = 0;
float CACCEL_STANDARD = 0;
float CTOPSPEED_STANDARD = 0;
float CDRIFT = 0;
float CFRIC_TARMAC = 0;
float CFRIC_GRAVEL = 0;
float CFRIC_PITLANE = 0;
float CDAMAGE_CARS = 0;
float CDAMAGE_WALL = 0;
float CDAMAGE_TRACK = 0;
float CCOMSPEED_EASY = 0;
float CCOMSPEED_NORMAL = 0;
float CCOMSPEED_HARD = 0;
// This is the only tuning value with a nonzero start, so CreateParticle's limit holds even before
// the settings are read.
int32_t CMAX_PARTICLES = 100;
int32_t gShowCollCircles = 0;

TSound snd_Engine;
TSound snd_Grid;
TSound snd_Recharge;
TSound snd_Crash_Wall;
TSound snd_Crash_Ship;
TSound snd_Boost;
TSound snd_WeaponPickUp;
TSound snd_Explosion_Small;
TSound snd_Explosion_Medium;
TSound snd_Explosion_Large;
TSound snd_finallap;
TSound snd_newrecord;
TSound snd_eliminated;
TSound snd_damagecritical;
TSound snd_vplasma;
TSound snd_vlaser;
TSound snd_vmines;
TSound snd_vmissile;
TSound snd_vturbo;
TSound snd_vcannon;
TSound snd_vshield;
TSound snd_vbomb;
TSound snd_1;
TSound snd_2;
TSound snd_3;
TSound snd_go;

std::deque<TSound> radioqueue;

int32_t lastinforefresh = 0;
std::string laptimetext;
std::string laplabel;
