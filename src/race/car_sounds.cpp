// The ships' sounds: a looping sound per ship that tells what it drives on (an engine whose pitch
// rises with speed on the track, a grid hum off it, a recharge in the pit lane), and the volume of
// every sound a ship makes, falling with its distance from the player's ship.
#include <cmath>

#include "common/geometry.h"
#include "common/globals.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "track/track_globals.h"

namespace {

constexpr int32_t kForceRestart = 1000;
constexpr const char* kPitColour = "$FF00FF00";

const TSound& LoopOf(int32_t terrain) {
  if (terrain == TCar::kOnTrack) return snd_Engine;
  if (terrain == TCar::kInPitLane) return snd_Recharge;
  return snd_Grid;
}

void Sparkle(const TCar& car, const std::string& colour) {
  int32_t kind = Rand(1, 2);
  float scale = static_cast<float>(Rnd(1.5, 3));
  int32_t x = TruncToInt(car.x), y = TruncToInt(car.y);
  if (kind == 1)
    TParticle::Energize(x, y, 2, 40, colour, scale);
  else
    TParticle::Energize(x, y, 1, 30, colour, scale);
}

}  // namespace

void TCar::DoEngineSound() {
  if (!track) return;
  if (track->racestatus == 0 && controller == 0) return;
  terrain = GetTerrain(1, static_cast<float>(x), static_cast<float>(y));
  if (terrain != oldterrain) {
    if (chn_MyTerrain) {
      StopChannel(chn_MyTerrain);
      chn_MyTerrain.reset();
    }
    chn_MyTerrain = AllocChannel();
    SetChannelVolume(chn_MyTerrain, GetVolume());
    PlaySound(LoopOf(terrain), chn_MyTerrain);
  }
  if (terrain == kOffTrack) Sparkle(*this, track->s_Colour);
  if (terrain == kInPitLane && gRaceType != kRaceEliminator && gRaceType != kRaceSurvival)
    Sparkle(*this, kPitColour);
  if (chn_MyTerrain) {
    SetChannelRate(chn_MyTerrain, 1);
    if (terrain == kOnTrack && topspeed != 0)
      SetChannelRate(chn_MyTerrain, static_cast<float>(1 + std::fabs(speed / topspeed)));
    if (damage >= 100) SetChannelVolume(chn_MyTerrain, 0);
  }
  oldterrain = terrain;
}

float TCar::GetVolume() const {
  float volume = OpVolumeFX;
  if (controller != 1) volume = OpVolumeFX * 1.0f / (GetDistanceFromHumanCar() / 100.0f);
  // Near the player's ship the formula runs far past full volume.
  if (!(volume > 0)) return 0;
  return volume > 1 ? 1 : volume;
}

float TCar::GetDistanceFromHumanCar() const {
  if (controller == 1) return 1;
  const TCar* player = SelectHumanCar();
  if (!player) return 1;
  float d =
      static_cast<float>(GetDistance(static_cast<float>(x), static_cast<float>(y),
                                     static_cast<float>(player->x), static_cast<float>(player->y)));
  return d < 1 ? 1 : d;
}

void TCar::PauseSound(bool flag) {
  for (const auto& car : list) {
    if (flag == 1) {
      if (car->chn_MyTerrain) SetChannelVolume(car->chn_MyTerrain, 0);
    } else {
      car->oldterrain = kForceRestart;
    }
  }
}
