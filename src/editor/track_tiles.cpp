// Tile placement on the edited grid level: a tile is stored in its anchor, the top-left cell of
// its footprint, and each other cell of the footprint points back at the anchor.
#include <algorithm>
#include <string>

#include "common/globals.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "track/camera.h"
#include "track/track.h"

namespace {

constexpr int kKeyLeftControl = 162;

// The footprint of track tile t in cells: its picture's size over the cell size, truncated, as
// it comes (min_one false) or at least 1 each way.
void Footprint(const TTrack& track, int32_t t, int32_t& w, int32_t& h, bool min_one) {
  const TImage& img = track.tileset->tracktile_array[t].img;
  w = TruncToInt(ImageWidth(img) / track.tilesize);
  h = TruncToInt(ImageHeight(img) / track.tilesize);
  if (min_one) {
    w = std::max(w, 1);
    h = std::max(h, 1);
  }
}

bool IsTrackTile(const TTrack& track, int32_t id) {
  return track.tileset && id >= 0 &&
         id < static_cast<int32_t>(track.tileset->tracktile_array.size());
}

// The edited grid level, or -1 for an edit level without one.
int32_t EditedLevel(const TTrack& track) {
  const int32_t level = track.editlevel - 1;
  return level >= 0 && level < TTrack::kLevels ? level : -1;
}

// Calls cell(x, y) over the block of w x h cells from (x0, y0) that lies in the grid, column by
// column and each column from the top.
template <typename Cell>
void ForBlock(const TTrack& track, int32_t x0, int32_t y0, int32_t w, int32_t h, Cell cell) {
  const int64_t x_end = std::min<int64_t>(int64_t{x0} + w, track.trackw);
  const int64_t y_end = std::min<int64_t>(int64_t{y0} + h, track.trackh);
  for (int64_t x = std::max(x0, 0); x < x_end; ++x)
    for (int64_t y = std::max(y0, 0); y < y_end; ++y)
      cell(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

}  // namespace

void TTrack::PlaceTile() {
  const int32_t ax = TruncToInt(PointerWorldX() / tilesize);
  const int32_t ay = TruncToInt(PointerWorldY() / tilesize);
  const int32_t t = TTileSet::selectedtile;
  if (!IsTrackTile(*this, t) || KeyDown(kKeyLeftControl)) {
    DeleteTile(ax, ay);
    return;
  }
  const int32_t level = EditedLevel(*this);
  if (level < 0 || ax < 0 || ay < 0 || ax >= trackw || ay >= trackh) return;

  int32_t w = 0, h = 0;
  Footprint(*this, t, w, h, false);
  AppLog("PLACE EditLevel 2 W:" + IntToString(w) + " H:" + IntToString(h) +
         " id:" + IntToString(t));
  w = std::max(w, 1);
  h = std::max(h, 1);

  // Every tile in the way goes whole, its cells beyond the new footprint too.
  ForBlock(*this, ax, ay, w, h, [this](int32_t x, int32_t y) { DeleteTile(x, y); });
  ForBlock(*this, ax, ay, w, h, [&](int32_t x, int32_t y) {
    TTileData& cell = tile_level[level][x][y];
    if (x == ax && y == ay) {
      cell.id = t;
      cell.rotation = currentrot;
    } else {
      cell.id = -1;
      cell.rotation = 0;
      cell.parentx = ax;
      cell.parenty = ay;
    }
  });
}

void TTrack::DeleteTile(int32_t x, int32_t y) {
  const int32_t level = EditedLevel(*this);
  if (level < 0 || x < 0 || y < 0 || x >= trackw || y >= trackh) return;
  const int32_t d = TruncToInt(mastertilesize / tilesize);
  AppLog("W:" + IntToString(d) + " H:" + IntToString(d));

  int32_t w = d, h = d;
  const int32_t id = tile_level[level][x][y].id;
  if (IsTrackTile(*this, id)) Footprint(*this, id, w, h, false);
  w = std::max(w, 1);
  h = std::max(h, 1);

  ForBlock(*this, x, y, w, h, [&](int32_t cx, int32_t cy) {
    AppLog("Deleting Tile: " + IntToString(cx) + "," + IntToString(cy));
    TTileData& cell = tile_level[level][cx][cy];
    const int32_t px = cell.parentx, py = cell.parenty;
    // The cell is emptied before its anchor is followed, so a chain of references, or one that
    // leads back to where it began, always comes to an end.
    cell.id = -1;
    cell.rotation = 0;
    cell.parentx = -1;
    cell.parenty = -1;
    if (px > -1 || py > -1) {
      AppLog("Delete parent");
      DeleteTile(px, py);
    }
  });
}
