// Loading a track readies everything else for a race on it, so it lives with the game's loops.
#include "common/globals.h"
#include "game/music.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "track/track.h"

int32_t TTrack::LoadTrack(const std::string& track_name, int32_t music) {
  if (!ReadTrack(track_name)) return 0;

  TCar::ResetCarsAll(0);
  TCar::ResetStartingPositions();
  MeasureTrack();

  UpdateTrackScale();
  if (music != 0) LoadMusicTrack(0);
  TParticle::ClearAll();
  // Set after the pre-race prompt, so the time spent there never counts.
  racestarttime = gMillisecs;
  gridstarttime = 0;
  FlushKeys();
  FlushMouse();
  AppLog("racestarttime: " + IntToString(racestarttime));
  return 0;
}
