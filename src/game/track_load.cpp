// Loading a track readies everything else for a race on it, so it lives with the game's loops.
#include "common/globals.h"
#include "game/music.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "track/track.h"
#include "track/track_file.h"

bool TTrack::LoadTrack(const std::string& track_name, bool music) {
  if (!ReadTrack(track_name)) return false;

  TCar::ResetCarsAll(false);
  TCar::ResetStartingPositions();
  MeasureTrack();

  UpdateTrackScale();
  // Without a grid the ships have nowhere to start, so no race is announced.
  const bool grid = HasStartingGrid(*this);
  if (music && grid) LoadMusicTrack(0);
  TParticle::ClearAll();
  // Set after the pre-race prompt, so the time spent there never counts.
  racestarttime = gMillisecs;
  gridstarttime = 0;
  FlushKeys();
  FlushMouse();
  AppLog("racestarttime: " + IntToString(racestarttime));
  return grid;
}
