// The ground under a point, read from the terrain pattern of the track tile there, turned like the
// tile. Pattern colours, compared exactly: black off the track, grey or red tarmac, green the pit
// lane (tarmac in eliminator and survival races), anything else off the track.
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "track/track_globals.h"

namespace {

// The cell of a world coordinate, truncated toward zero and held within [0, cells - 1].
int32_t CellOf(float v, float size, int32_t cells) {
  float c = v / size;
  if (!(c >= 1)) return 0;  // also NaN
  if (c >= static_cast<float>(cells)) return cells - 1;
  return static_cast<int32_t>(c);
}

float Clamp(float v, float low, float high) {
  if (!(v >= low)) return low;
  if (v > high) return high;
  return v;
}

}  // namespace

int32_t TCar::GetTerrain(int32_t level, float px, float py) const {
  if (!track || !track->tileset || level < 0 || level >= TTrack::kLevels) return kOffTrack;
  const TTrack& t = *track;
  const float s = t.mastertilesize;
  if (!(s > 0)) return kOffTrack;
  int32_t cx = CellOf(px, s, std::min(t.trackw, TTrack::kTrackW));
  int32_t cy = CellOf(py, s, std::min(t.trackh, TTrack::kTrackH));
  const TTileData* cell = &t.tile_level[level][cx][cy];
  if (cell->parentx >= 0) {
    if (cell->parentx >= TTrack::kTrackW || cell->parenty < 0 || cell->parenty >= TTrack::kTrackH)
      return kOffTrack;
    cx = cell->parentx;
    cy = cell->parenty;
    cell = &t.tile_level[level][cx][cy];
  }
  const int32_t id = cell->id;
  const std::vector<TTile>& tiles = t.tileset->tracktile_array;
  if (id < 0 || id >= static_cast<int32_t>(tiles.size())) return kOffTrack;
  const TPixmap& pattern = tiles[id].imgpat;
  if (!pattern) return kOffTrack;
  const float w = static_cast<float>(PixmapWidth(pattern));
  const float h = static_cast<float>(PixmapHeight(pattern));
  if (w < 1 || h < 1) return kOffTrack;

  float u = px - static_cast<float>(static_cast<int32_t>(cx * s));
  float v = py - static_cast<float>(static_cast<int32_t>(cy * s));
  const int32_t turns = (cell->rotation > 0) + (cell->rotation > 90) + (cell->rotation > 180);
  for (int32_t i = 0; i < turns; ++i) {
    float was_u = std::trunc(u);
    u = v;
    v = w - was_u;
  }
  u = Clamp(u, 0, w - 1);
  v = Clamp(v, 0, h - 1);

  uint32_t rgb = ReadPixel(pattern, static_cast<int32_t>(u), static_cast<int32_t>(v)) & 0xFFFFFFu;
  if (rgb == 0x000000u) return kOffTrack;
  if (rgb == 0x808080u || rgb == 0xFF0000u) return kOnTrack;
  if (rgb == 0x00FF00u)
    return gRaceType == kRaceEliminator || gRaceType == kRaceSurvival ? kOnTrack : kInPitLane;
  return kOffTrack;
}

std::string TCar::GetTerrainString(int32_t value) {
  switch (value) {
    case TCar::kOffTrack:
      return "Blank";
    case TCar::kOnTrack:
      return "Tarmac";
    case TCar::kInPitLane:
      return "PitLane";
    default:
      return "";
  }
}
