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

namespace {

// Readies a track just read for a race, the preview or the editor; true when it has a starting
// grid.
bool ReadyLoadedTrack(TTrack& t, bool music) {
  TCar::ResetCarsAll(false);
  TCar::ResetStartingPositions();
  t.MeasureTrack();

  t.UpdateTrackScale();
  // Without a grid the ships have nowhere to start, so no race is announced.
  const bool grid = HasStartingGrid(t);
  if (music && grid) LoadMusicTrack(0);
  TParticle::ClearAll();
  // Set after the pre-race prompt, so the time spent there never counts.
  t.racestarttime = gMillisecs;
  t.gridstarttime = 0;
  FlushKeys();
  FlushMouse();
  AppLog("racestarttime: " + IntToString(t.racestarttime));
  return grid;
}

}  // namespace

bool TTrack::LoadTrack(const std::string& track_name, bool music) {
  if (!ReadTrack(track_name)) return false;
  return ReadyLoadedTrack(*this, music);
}

bool TTrack::LoadTrackForEditor(const std::string& track_name) {
  if (!ReadTrack(track_name, true)) return false;
  ReadyLoadedTrack(*this, false);
  return true;
}
