#include "race/race_globals.h"

#include <string>

#include "common/globals.h"
#include "common/loaders.h"
#include "common/settings_file.h"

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

void LoadShipTuning() {
  const std::string file = gAppLoc + "Settings/Engine.ini";
  struct Key {
    const char* name;
    float min, max;
    float* value;
  } const keys[] = {
      {"shield_standard", 0, 10, &CSHIELD_STANDARD},
      {"handling_standard", 0, 10, &CHANDLING_STANDARD},
      {"accel_standard", 0, 1, &CACCEL_STANDARD},
      {"topspeed_standard", 5, 15, &CTOPSPEED_STANDARD},
      {"drift", 0, 1, &CDRIFT},
      {"fric_tarmac", 0, 1, &CFRIC_TARMAC},
      {"fric_gravel", 0, 1, &CFRIC_GRAVEL},
      {"fric_pitlane", 0, 1, &CFRIC_PITLANE},
      {"damage_cars", 0.1f, 10, &CDAMAGE_CARS},
      {"damage_wall", 0.1f, 10, &CDAMAGE_WALL},
      {"damage_track", 0.1f, 10, &CDAMAGE_TRACK},
      {"comspeed_easy", 500, 10000, &CCOMSPEED_EASY},
      {"comspeed_normal", 500, 10000, &CCOMSPEED_NORMAL},
      {"comspeed_hard", 500, 10000, &CCOMSPEED_HARD},
  };
  for (const Key& k : keys) *k.value = LoadVariable(file, k.name, k.min, k.max);
  CMAX_PARTICLES = static_cast<int32_t>(LoadVariable(file, "maxparticles", 100, 10000));
  gShowCollCircles = static_cast<int32_t>(LoadVariable(file, "showcollcircles", 0, 1));
}

void LoadVoiceSamples() {
  struct Sample {
    const char* name;
    TSound* sound;
  } const samples[] = {
      {"1", &snd_1},
      {"2", &snd_2},
      {"3", &snd_3},
      {"go", &snd_go},
      {"damagecritical", &snd_damagecritical},
      {"newrecord", &snd_newrecord},
      {"finallap", &snd_finallap},
      {"eliminated", &snd_eliminated},
      {"plasma", &snd_vplasma},
      {"cannon", &snd_vcannon},
      {"laser", &snd_vlaser},
      {"mines", &snd_vmines},
      {"missile", &snd_vmissile},
      {"shield", &snd_vshield},
      {"turbo", &snd_vturbo},
      {"bomb", &snd_vbomb},
  };
  for (const Sample& s : samples)
    *s.sound = LoadMySound(std::string("Media/Sounds/Voice/") + s.name + ".ogg", 0);
  img_GlowDot = LoadMyImage("incbin::Inc/glowing_dot.png");
}
