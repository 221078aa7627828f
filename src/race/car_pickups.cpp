// Pads: a boost pad fills the boost store, a weapon pad gives an unarmed ship a weapon drawn at
// random by rules that favour the ships at the back. A used pad rests for a while.
#include "common/geometry.h"
#include "common/globals.h"
#include "platform/audio.h"
#include "platform/locale.h"
#include "platform/random.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "race/screen_message.h"
#include "race/weapon_set.h"
#include "track/track_globals.h"

namespace {

constexpr float kReach = 24;
constexpr double kBoost = 80;
constexpr double kBoostCap = 200;
constexpr int32_t kLockAfterShotMs = 250;
constexpr int32_t kBoostPad = 0, kWeaponPad = 1;
// Far more draws than the rules ever need: at most three of the ten codes are refused at once.
constexpr int32_t kMostDraws = 1000;

struct Pick {
  int32_t charges;
  const TSound* voice;
  const char* name;
  const char* suffix;
};

// Charges, voice and message of a weapon code 1 to 10.
Pick PickOf(int32_t code) {
  switch (code) {
    case TCar::kPlasma:
      return {1, &snd_vplasma, "Plasma", ""};
    case TCar::kPlasma3:
      return {1, &snd_vplasma, "Plasma", " x 3"};
    case TCar::kLaser:
      return {1, &snd_vlaser, "Laser", ""};
    case TCar::kLaser3:
      return {1, &snd_vlaser, "Laser", " x 3"};
    case TCar::kMines:
      return {3, &snd_vmines, "Mines", ""};
    case TCar::kMissile:
      return {1, &snd_vmissile, "Missile", ""};
    case TCar::kTurbo:
      return {1, &snd_vturbo, "Turbo", ""};
    case TCar::kCannon:
      return {12, &snd_vcannon, "Cannon", ""};
    case TCar::kShield:
      return {1, &snd_vshield, "Shield", ""};
    default:
      return {1, &snd_vbomb, "Bomb", ""};
  }
}

// A weapon code for this ship: never the one it had last; in a survival race never the shield;
// else never the turbo for the leader, the shield less often for it, a shield or turbo far more
// often for the last two, and no second shield while one is up.
int32_t DrawWeapon(const TCar& car) {
  const bool shielded = car.weaponshieldalpha > 0;
  const bool leads = car.position == 1;
  auto refused = [&](int32_t code) {
    if (code == car.lastpickup) return true;
    if (gRaceType == kRaceSurvival) return code == TCar::kShield;
    return (leads && code == TCar::kTurbo) || (shielded && code == TCar::kShield);
  };
  for (int32_t tries = 0; tries < kMostDraws; ++tries) {
    int32_t code = Rand(TCar::kPlasma, TCar::kBomb);
    if (gRaceType != kRaceSurvival) {
      if (leads && code == TCar::kShield) code = Rand(TCar::kPlasma, TCar::kBomb);
      if (car.position > 10) {
        int32_t luck = Rand(1, 4);
        if (luck == 1 && !shielded) code = TCar::kShield;
        if (luck == 2) code = TCar::kTurbo;
      }
    }
    if (!refused(code)) return code;
  }
  for (int32_t code = 1;; ++code)
    if (!refused(code)) return code;
}

}  // namespace

void TCar::CheckPickUps() {
  if (RaceIsOver() || !track) return;
  for (TTileData& pad : track->l_objects) {
    if (!(pad.life < gMillisecs)) continue;
    if (!(static_cast<float>(GetDistance(static_cast<float>(x), static_cast<float>(y),
                                         static_cast<float>(pad.parentx),
                                         static_cast<float>(pad.parenty))) < kReach))
      continue;
    const TSound* sound = nullptr;
    if (pad.id == kBoostPad) {
      kers += kBoost;
      if (kers > kBoostCap) kers = kBoostCap;
      pad.life = gMillisecs + CPADLIFE_BOOST;
      sound = &snd_Boost;
    } else if (pad.id == kWeaponPad) {
      // An armed ship, or one that fired a moment ago, takes nothing more in this update.
      if (weapon != kNoWeapon || lastweaponshot > gMillisecs - kLockAfterShotMs) return;
      pad.life = gMillisecs + CPADLIFE_WEAPON;
      weapon = DrawWeapon(*this);
      lastpickup = weapon;
      const Pick pick = PickOf(weapon);
      weaponcount = pick.charges;
      if (controller == 1) {
        TScreenMessage::ClearAll();
        radioqueue.push_back(*pick.voice);
        TScreenMessage::Create(screenW / 2, screenH - 100, LocaleText(pick.name) + pick.suffix,
                               1500, 0.75f);
      }
      sound = &snd_WeaponPickUp;
    }
    if (sound) SetChannelVolume(PlaySound(*sound, chn_MyFX), GetVolume());
  }
}
