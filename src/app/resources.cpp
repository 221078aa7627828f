/*
 * Builds the start-up resource table once and runs it. Small builders turn a global, its name and
 * a file or tuning key into a TResourceStep; MakeSteps lists them in loading order, with DoLoading
 * frames between groups; Run dispatches each step by its kind to the sound, image, handle or
 * tuning loader and writes the result straight through the step's pointer into its global. The
 * table holds only pointers to globals, so it can be built before anything loads and run again
 * later. LoadResources runs all of it, or a named stretch of it.
 */
#include "app/resources.h"

#include "common/globals.h"
#include "common/loaders.h"
#include "common/settings_file.h"
#include "common/splash.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "race/weapon_set.h"

namespace {

// The flags for a sound played once, as against kSoundLoop for the loops.
constexpr int kOnce = 0;

// A global and its name, for the steps that set it.
#define NAMED(global) global, #global

// Fills the fields every step has; the rest keep the defaults of TResourceStep, so a frame or call
// step carries no file, pointer or bounds it does not use.
TResourceStep Step(TResourceStep::Kind kind, const std::string& name, const char* path = "") {
  TResourceStep s;
  s.kind = kind;
  s.name = name;
  s.path = path;
  return s;
}

// The name spells the percentage, so Frame(80) is named "DoLoading 80", which a range given to
// LoadResources can start or stop at.
TResourceStep Frame(int percent) {
  TResourceStep s = Step(TResourceStep::kFrame, "DoLoading " + std::to_string(percent));
  s.value = percent;
  return s;
}

// value carries the loader's flags (kOnce or kSoundLoop), and sound points at the global that Run
// fills.
TResourceStep Sound(TSound& global, const char* name, const char* path, bool in_data_folder,
                    int flags) {
  TResourceStep s = Step(TResourceStep::kSound, name, path);
  s.in_data_folder = in_data_folder;
  s.value = flags;
  s.sound = &global;
  return s;
}

// A sound of the data folder, named with gAppLoc in front.
TResourceStep DataSound(TSound& global, const char* name, const char* file, int flags) {
  return Sound(global, name, file, true, flags);
}

// An announcer sample, named relative to the data folder; the loader puts gAppLoc in front.
TResourceStep Voice(TSound& global, const char* name, const char* file) {
  return Sound(global, name, file, false, kOnce);
}

// Run applies the handle rule right after the load.
TResourceStep Image(TImage& global, const char* name, const char* path, bool in_data_folder,
                    THandleRule handle) {
  TResourceStep s = Step(TResourceStep::kImage, name, path);
  s.in_data_folder = in_data_folder;
  s.handle = handle;
  s.image = &global;
  return s;
}

// An image of the data folder, named with gAppLoc in front.
TResourceStep DataImage(TImage& global, const char* name, const char* file,
                        THandleRule handle = THandleRule::kTopLeft) {
  return Image(global, name, file, true, handle);
}

// An embedded image ("incbin::" and its name), its handle left at the top-left corner.
TResourceStep Embedded(TImage& global, const char* name, const char* path) {
  return Image(global, name, path, false, THandleRule::kTopLeft);
}

// Moves the handle of an image loaded by an earlier step. The name adds " handle", so "img_Gold
// handle" stays apart from the load step "img_Gold" when LoadResources looks a name up.
TResourceStep Handle(TImage& global, const char* name, THandleRule handle) {
  TResourceStep s = Step(TResourceStep::kHandle, std::string(name) + " handle");
  s.handle = handle;
  s.image = &global;
  return s;
}

// A tuning value under the key, within [min, max].
TResourceStep Bounded(TResourceStep::Kind kind, const char* name, const char* key, float min,
                      float max) {
  TResourceStep s = Step(kind, name, key);
  s.min = min;
  s.max = max;
  return s;
}

// The value read from the tuning file under key is kept within min and max.
TResourceStep Number(float& global, const char* name, const char* key, float min, float max) {
  TResourceStep s = Bounded(TResourceStep::kNumber, name, key, min, max);
  s.number = &global;
  return s;
}

// The bounds stay floats here; Run passes them on to LoadVariableInt as they are.
TResourceStep Integer(int32_t& global, const char* name, const char* key, float min, float max) {
  TResourceStep s = Bounded(TResourceStep::kInteger, name, key, min, max);
  s.integer = &global;
  return s;
}

// For loaders that own what they load, such as TParticle::SetUpParticleImage; Run only calls it.
TResourceStep Call(const char* name, void (*call)()) {
  TResourceStep s = Step(TResourceStep::kCall, name);
  s.call = call;
  return s;
}

// Short names for the two rules the table uses besides the default top-left.
constexpr THandleRule kCentre = THandleRule::kCentre;
constexpr THandleRule kTopCentre = THandleRule::kTopCentre;

// NAMED turns each global into its reference and its spelling, so every step's name is the name of
// the global it sets. The five tournament icons get their top-centre handles in separate steps
// only after all five are loaded, and each tuning step reads its key from Engine.ini within the
// bounds shown, CDAMAGE_CARS for example between 0.1 and 10.
std::vector<TResourceStep> MakeSteps() {
  return {
      // The interface and effect sounds; the terrain loops repeat until their channel stops.
      Frame(20),
      DataSound(NAMED(snd_Click), "Skin/Sounds/Click.ogg", kOnce),
      DataSound(NAMED(snd_Open), "Skin/Sounds/Open.ogg", kOnce),
      DataSound(NAMED(snd_Boost), "Media/Sounds/Boost.ogg", kOnce),
      DataSound(NAMED(snd_WeaponPickUp), "Media/Sounds/WeaponPickUp.ogg", kOnce),
      DataSound(NAMED(snd_Recharge), "Media/Sounds/Recharge.ogg", kSoundLoop),
      DataSound(NAMED(snd_Engine), "Media/Sounds/Thrust.ogg", kSoundLoop),
      DataSound(NAMED(snd_Explosion_Small), "Media/Sounds/Explosion_Small.ogg", kOnce),
      DataSound(NAMED(snd_Explosion_Medium), "Media/Sounds/Explosion_Medium.ogg", kOnce),
      DataSound(NAMED(snd_Explosion_Large), "Media/Sounds/Explosion_Large.ogg", kOnce),
      DataSound(NAMED(snd_Grid), "Media/Sounds/Grid.ogg", kSoundLoop),
      DataSound(NAMED(snd_Crash_Ship), "Media/Sounds/Crash_Ship.ogg", kOnce),
      DataSound(NAMED(snd_Crash_Wall), "Media/Sounds/Crash_Wall.ogg", kOnce),
      // The announcer: the countdown, the status calls and the pick-ups.
      Frame(30),
      Voice(NAMED(snd_1), "Media/Sounds/Voice/1.ogg"),
      Voice(NAMED(snd_2), "Media/Sounds/Voice/2.ogg"),
      Voice(NAMED(snd_3), "Media/Sounds/Voice/3.ogg"),
      Voice(NAMED(snd_go), "Media/Sounds/Voice/go.ogg"),
      Voice(NAMED(snd_damagecritical), "Media/Sounds/Voice/damagecritical.ogg"),
      Voice(NAMED(snd_newrecord), "Media/Sounds/Voice/newrecord.ogg"),
      Voice(NAMED(snd_finallap), "Media/Sounds/Voice/finallap.ogg"),
      Voice(NAMED(snd_eliminated), "Media/Sounds/Voice/eliminated.ogg"),
      Voice(NAMED(snd_vplasma), "Media/Sounds/Voice/plasma.ogg"),
      Voice(NAMED(snd_vcannon), "Media/Sounds/Voice/cannon.ogg"),
      Voice(NAMED(snd_vlaser), "Media/Sounds/Voice/laser.ogg"),
      Voice(NAMED(snd_vmines), "Media/Sounds/Voice/mines.ogg"),
      Voice(NAMED(snd_vmissile), "Media/Sounds/Voice/missile.ogg"),
      Voice(NAMED(snd_vshield), "Media/Sounds/Voice/shield.ogg"),
      Voice(NAMED(snd_vturbo), "Media/Sounds/Voice/turbo.ogg"),
      Voice(NAMED(snd_vbomb), "Media/Sounds/Voice/bomb.ogg"),
      Frame(60),
      Embedded(NAMED(img_GlowDot), "incbin::Inc/glowing_dot.png"),
      // The ships' baseline, the terrain friction, the damage factors, the computer drivers'
      // bend divisors and the particle limit.
      Frame(70),
      Number(NAMED(CSHIELD_STANDARD), "shield_standard", 0, 10),
      Number(NAMED(CHANDLING_STANDARD), "handling_standard", 0, 10),
      Number(NAMED(CACCEL_STANDARD), "accel_standard", 0, 1),
      Number(NAMED(CTOPSPEED_STANDARD), "topspeed_standard", 5, 15),
      Number(NAMED(CDRIFT), "drift", 0, 1),
      Number(NAMED(CFRIC_TARMAC), "fric_tarmac", 0, 1),
      Number(NAMED(CFRIC_GRAVEL), "fric_gravel", 0, 1),
      Number(NAMED(CFRIC_PITLANE), "fric_pitlane", 0, 1),
      Number(NAMED(CDAMAGE_CARS), "damage_cars", 0.1f, 10),
      Number(NAMED(CDAMAGE_WALL), "damage_wall", 0.1f, 10),
      Number(NAMED(CDAMAGE_TRACK), "damage_track", 0.1f, 10),
      Number(NAMED(CCOMSPEED_EASY), "comspeed_easy", 500, 10000),
      Number(NAMED(CCOMSPEED_NORMAL), "comspeed_normal", 500, 10000),
      Number(NAMED(CCOMSPEED_HARD), "comspeed_hard", 500, 10000),
      Integer(NAMED(CMAX_PARTICLES), "maxparticles", 100, 10000),
      // The shield ring (named with backslashes, which the data folder reads as slashes), the
      // particles, the instructions, the pads and the race display's slot and damage meter.
      Frame(80),
      DataImage(NAMED(img_Shield), "Media\\Weapons\\Shield.png", kCentre),
      Frame(90),
      Call("TParticle::SetUpParticleImage", &TParticle::SetUpParticleImage),
      Embedded(NAMED(img_Instrucs), "incbin::Inc/Instrucs.png"),
      Integer(NAMED(CPADLIFE_BOOST), "padlife_boost", 0, 10000),
      Integer(NAMED(CPADLIFE_WEAPON), "padlife_weapon", 0, 10000),
      DataImage(NAMED(img_Container), "Media/Weapons/Container.png", kCentre),
      DataImage(NAMED(img_DamageMeter), "Media/Weapons/DamageMeter.png"),
      // Laser, plasma, mine and the missile's speed and damage.
      Number(NAMED(CWEAPONSPEED_LASER), "weaponspeed_laser", 0, 1000),
      Number(NAMED(CWEAPONDAMAGE_LASER), "weapondamage_laser", 0, 1000),
      DataImage(NAMED(img_Laser), "Media/Weapons/Laser.png", kCentre),
      DataSound(NAMED(snd_Laser), "Media/Sounds/Laser.ogg", kOnce),
      DataSound(NAMED(snd_Ricochet), "Media/Sounds/Ricochet.ogg", kOnce),
      Number(NAMED(CWEAPONSPEED_PLASMA), "weaponspeed_plasma", 0, 1000),
      Number(NAMED(CWEAPONDAMAGE_PLASMA), "weapondamage_plasma", 0, 1000),
      DataImage(NAMED(img_Plasma), "Media/Weapons/Plasma.png", kCentre),
      DataSound(NAMED(snd_Plasma), "Media/Sounds/Plasma.ogg", kOnce),
      Number(NAMED(CWEAPONSPEED_MINE), "weaponspeed_mine", 0, 1000),
      Number(NAMED(CWEAPONDAMAGE_MINE), "weapondamage_mine", 0, 1000),
      DataImage(NAMED(img_Mine), "Media/Weapons/Mine.png", kCentre),
      DataSound(NAMED(snd_Mine), "Media/Sounds/Mine.ogg", kOnce),
      Number(NAMED(CWEAPONSPEED_MISSILE), "weaponspeed_missile", 0, 1000),
      Number(NAMED(CWEAPONDAMAGE_MISSILE), "weapondamage_missile", 0, 1000),
      // The missile's turn, the cannon, the race display's other icons, the shield and the bomb.
      Number(NAMED(CWEAPONTURN_MISSILE), "weaponturn_missile", 0, 1000),
      DataImage(NAMED(img_Missile), "Media/Weapons/Missile.png", kCentre),
      DataSound(NAMED(snd_Missile), "Media/Sounds/Missile.ogg", kOnce),
      Number(NAMED(CWEAPONSPEED_CANNON), "weaponspeed_cannon", 0, 1000),
      Number(NAMED(CWEAPONDAMAGE_CANNON), "weapondamage_cannon", 0, 1000),
      DataImage(NAMED(img_Cannon), "Media/Weapons/Cannon.png", kCentre),
      DataSound(NAMED(snd_Cannon), "Media/Sounds/Cannon.ogg", kOnce),
      DataImage(NAMED(img_Plasma3), "Media/Weapons/Plasma3.png", kCentre),
      DataImage(NAMED(img_Laser3), "Media/Weapons/Laser3.png", kCentre),
      DataImage(NAMED(img_Turbo), "Media/Weapons/Turbo.png", kCentre),
      DataImage(NAMED(img_ShieldSmall), "Media/Weapons/WeaponShield.png", kCentre),
      DataSound(NAMED(snd_Shield), "Media/Sounds/Shield.ogg", kOnce),
      Number(NAMED(CWEAPONSPEED_BOMB), "weaponspeed_bomb", 0, 1000),
      Number(NAMED(CWEAPONDAMAGE_BOMB), "weapondamage_bomb", 0, 1000),
      Integer(NAMED(CWEAPONLIFE_BOMB), "weaponlife_bomb", 0, 1000),
      Number(NAMED(CWEAPONRADIUS_BOMB), "weaponradius_bomb", 0, 1000),
      DataImage(NAMED(img_Bomb), "Media/Weapons/Bomb.png", kCentre),
      DataSound(NAMED(snd_Bomb), "Media/Sounds/Bomb.ogg", kOnce),
      // The tournament table's icons, hung from the middle of their top edge once all five are
      // in, and the collision-circle view.
      DataImage(NAMED(img_Super), "Media/Interface/Super.png"),
      DataImage(NAMED(img_Gold), "Media/Interface/Gold.png"),
      DataImage(NAMED(img_Silver), "Media/Interface/Silver.png"),
      DataImage(NAMED(img_Bronze), "Media/Interface/Bronze.png"),
      DataImage(NAMED(img_PadLock), "Media/Interface/PadLock.png"),
      Handle(NAMED(img_Super), kTopCentre),
      Handle(NAMED(img_Gold), kTopCentre),
      Handle(NAMED(img_Silver), kTopCentre),
      Handle(NAMED(img_Bronze), kTopCentre),
      Handle(NAMED(img_PadLock), kTopCentre),
      Frame(100),
      Integer(NAMED(gShowCollCircles), "showcollcircles", 0, 1),
  };
}

#undef NAMED

// A null image is left alone, so a failed load does not stop the steps after it. kTopCentre halves
// the width in integers before the float cast: a 33-pixel icon gets its handle at (16, 0).
void SetHandle(const TImage& image, THandleRule rule) {
  if (!image) return;
  switch (rule) {
    case THandleRule::kTopLeft:
      return;
    case THandleRule::kCentre:
      MidHandleImage(image);
      return;
    case THandleRule::kTopCentre:
      SetImageHandle(image, static_cast<float>(ImageWidth(image) / 2), 0);
      return;
  }
}

// Data-folder paths get gAppLoc in front here; embedded "incbin::" names and voice paths pass to
// the loader unchanged.
std::string FilePath(const TResourceStep& step) {
  return step.in_data_folder ? gAppLoc + step.path : step.path;
}

// The tuning file's path is rebuilt from gAppLoc at each step. Each case writes through the
// pointer that the step's builder set for its kind.
void Run(const TResourceStep& step) {
  const std::string tuning = gAppLoc + "Settings/Engine.ini";
  switch (step.kind) {
    case TResourceStep::kFrame:
      DoLoading(step.value);
      return;
    case TResourceStep::kSound:
      *step.sound = LoadMySound(FilePath(step), step.value);
      return;
    case TResourceStep::kImage:
      *step.image = LoadMyImage(FilePath(step));
      // A failed load leaves a null image, which SetHandle skips.
      SetHandle(*step.image, step.handle);
      return;
    case TResourceStep::kHandle:
      // Reads the global as it stands now, so the image's load step must have run first; a range
      // that starts at a handle step acts on whatever the global already holds.
      SetHandle(*step.image, step.handle);
      return;
    case TResourceStep::kNumber:
      *step.number = LoadVariable(tuning, step.path, step.min, step.max);
      return;
    case TResourceStep::kInteger:
      *step.integer = LoadVariableInt(tuning, step.path, step.min, step.max);
      return;
    case TResourceStep::kCall:
      step.call();
      return;
  }
}

}  // namespace

// Built on the first call and kept for the program's life; every call returns the same vector.
const std::vector<TResourceStep>& ResourceSteps() {
  static const std::vector<TResourceStep> steps = MakeSteps();
  return steps;
}

void LoadResources() {
  for (const TResourceStep& step : ResourceSteps()) Run(step);
}

// Skips steps until one is named first, then runs each step and stops after the one named last. A
// last that never comes after first runs to the end of the table, and first equal to last runs one
// step. For example, "DoLoading 80" to "DoLoading 90" runs the frame, img_Shield and the next
// frame, and returns 3.
int LoadResources(const std::string& first, const std::string& last) {
  int run = 0;
  for (const TResourceStep& step : ResourceSteps()) {
    // run stays 0 until first is met, which is what keeps the skipping going.
    if (run == 0 && step.name != first) continue;
    Run(step);
    ++run;
    if (step.name == last) break;
  }
  return run;
}
