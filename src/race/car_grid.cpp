// The starting grid: three grid tiles of four slots each hold positions 1-4, 5-8 and 9-12.
#include <algorithm>
#include <string>

#include "common/geometry.h"
#include "platform/log.h"
#include "race/car.h"
#include "track/track_globals.h"

namespace {

struct Slot {
  double x, y;  // from the top-left corner of the unturned cell
};
// Slot s of grid tile k holds position 4k + s + 1. The slots alternate between rows y 81 and 177
// and step 64 pixels to the left each time.
constexpr Slot kSlots[4] = {{208, 81}, {144, 177}, {80, 81}, {16, 177}};
constexpr const char* kGridTiles[3] = {"Track_10.png", "Track_11.png", "Track_12.png"};
constexpr int32_t kTrackLevel = 1;

}  // namespace

void TCar::ResetStartingPositions() {
  AppLog("ResetStartingPositions");
  if (!track || !track->tileset) return;
  const TTrack& t = *track;

  sortby = kByFinish;
  // Sorting by finish order first means the new positions follow the last race's finish, or the
  // old positions for ships that did not finish. The finish times are cleared only after the sort
  // has used them.
  SortList();
  for (const auto& car : list) car->racefinishtime = 0;

  bool usable = false;
  for (const TWayPointList& line : t.l_waypoints) usable = usable || line.size() >= 2;
  // Without a usable line, the ships keep both their positions and their racing lines.
  if (usable) {
    int32_t place = 0;
    for (const auto& car : list) {
      car->GetNewRacingLine();
      car->position = ++place;
    }
  }

  const std::vector<TTile>& tiles = t.tileset->tracktile_array;
  const int32_t size = static_cast<int32_t>(t.mastertilesize);
  for (int32_t cx = 0; cx < std::min(t.trackw, TTrack::kTrackW); ++cx)
    for (int32_t cy = 0; cy < std::min(t.trackh, TTrack::kTrackH); ++cy) {
      const TTileData& cell = t.tile_level[kTrackLevel][cx][cy];
      // A cell whose tile id falls outside the tileset is skipped.
      if (cell.id < 0 || cell.id >= static_cast<int32_t>(tiles.size())) continue;
      for (int32_t k = 0; k < 3; ++k) {
        if (tiles[cell.id].name != kGridTiles[k]) continue;
        for (int32_t s = 0; s < 4; ++s) {
          TCar* car = GetCarByPosition(4 * k + s + 1);
          if (!car) continue;
          car->x = kSlots[s].x;
          car->y = kSlots[s].y;
          // The slot offset is turned with the cell's rotation inside a cell of the master tile
          // size, then shifted to the cell's origin. For example, slot 0 in cell (2, 1) with size
          // 256 and no rotation lands at (720, 337).
          DoXYRotation(car->x, car->y, cell.rotation, size);
          car->x += cx * static_cast<double>(t.mastertilesize);
          car->y += cy * static_cast<double>(t.mastertilesize);
          car->direction = static_cast<float>(cell.rotation);
          // Clearing the target makes DriveAsComputer restart from way-point 1.
          car->nextwp.reset();
        }
      }
    }
}
