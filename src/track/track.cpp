/*
 * Holds the track model's basic operations: creating a track with its tile set, erasing it, and
 * the lookups the editor and races use to find a way point, a check-point line, an object or a
 * line end near a point.
 */
#include "track/track.h"

#include <cmath>

#include "common/geometry.h"
#include "track/track_globals.h"

namespace {

// Indexed by i_Colour - 1, so colour index 1 picks the first entry; SetTrackColour reads it only
// for an index of 1 or more.
constexpr const char* kTrackColours[] = {"$FFFF0000", "$FF00FF66", "$FF0066FF", "$FFFFFF00",
                                         "$FF00FFFF", "$FFFF66FF", "$FFFF9900", "$FF6600FF"};

// The first item of the list whose id is n or more, else the first item, else none.
template <typename List>
typename List::value_type FirstFrom(int32_t n, const List& list) {
  // The scan takes the first match in list order, not the smallest id of n or more.
  for (const auto& item : list)
    if (item->id >= n) return item;
  return list.empty() ? nullptr : list.front();
}

}  // namespace

std::unique_ptr<TTrack> TTrack::Create() {
  auto t = std::make_unique<TTrack>();
  t->tileset = TTileSet::Create();
  t->totallaps = 10;
  return t;
}

// Only id, rotation and parents are reset; each cell's life stays as it was.
void TTrack::EraseTrack() {
  for (auto& level : tile_level)
    for (auto& column : level)
      for (TTileData& cell : column) {
        cell.id = -1;
        cell.rotation = 0;
        cell.parentx = -1;
        cell.parenty = -1;
      }
  l_objects.clear();
  l_waylines.clear();
  for (TWayPointList& line : l_waypoints) line.clear();
  l_pitwaypoints.clear();
  l_wallpoints.clear();
  currentracingline = 0;
}

std::shared_ptr<TWayPoint> TTrack::GetWayPoint(int32_t n, const TWayPointList& list) const {
  return FirstFrom(n, list);
}

std::shared_ptr<TWayPoint> TTrack::GetNearestWaypoint(int32_t x, int32_t y,
                                                      const TWayPointList& list,
                                                      bool add_origin) const {
  float qx = static_cast<float>(x), qy = static_cast<float>(y);
  // originx and originy hold the world offset negated, as MeasureTrack sets them, so fabs gives
  // the world point at the screen's top left.
  if (add_origin == 1) {
    qx += std::fabs(originx);
    qy += std::fabs(originy);
  }
  std::shared_ptr<TWayPoint> best;
  // A point 100000000 units or more away is never chosen.
  float best_distance = 100000000.0f;
  for (const auto& p : list) {
    float d =
        static_cast<float>(GetDistance(qx, qy, static_cast<float>(p->x), static_cast<float>(p->y)));
    // Strict comparison keeps the earlier point on a tie.
    if (d < best_distance) {
      best_distance = d;
      best = p;
    }
  }
  return best;
}

std::shared_ptr<TWayLine> TTrack::GetWayLine(int32_t n) const {
  return FirstFrom(n, l_waylines);
}

int32_t TTrack::GetClosestOb(int32_t x, int32_t y) const {
  float best = 9999999.0f;
  // count is raised before the distance test, so the result counts from 1: when the second of
  // three objects is nearest, the result is 2.
  int32_t result = -1, count = 0;
  for (const TTileData& o : l_objects) {
    ++count;
    float d = static_cast<float>(GetDistance(static_cast<float>(x), static_cast<float>(y),
                                             static_cast<float>(o.parentx),
                                             static_cast<float>(o.parenty)));
    if (d < best) {
      best = d;
      result = count;
    }
  }
  return result;
}

void TTrack::GetNearestWayLineXY(int32_t x, int32_t y, int32_t& out_x, int32_t& out_y,
                                 bool add_origin) const {
  float qx = static_cast<float>(x), qy = static_cast<float>(y);
  if (add_origin != 0) {
    qx += std::fabs(originx);
    qy += std::fabs(originy);
  }
  TWayLineEnd best = NearestWayLineEnd(l_waylines, qx, qy);
  // end 0 means no line end was found, and the outputs stay as they were.
  if (best.end == 0) return;
  const TWayLine& line = *l_waylines[best.line];
  out_x = best.end == 1 ? line.x1 : line.x2;
  out_y = best.end == 1 ? line.y1 : line.y2;
}

void TTrack::SetTrackColour(int32_t i) {
  // Index 9 becomes 1 and picks the first entry; index 3 picks the third; 0 is stored but never
  // reads the table.
  i_Colour = i > 8 ? 1 : i;
  if (i_Colour >= 1) s_Colour = kTrackColours[i_Colour - 1];
}
