#include "track/track.h"

namespace {

constexpr const char* kTrackColours[] = {"$FFFF0000", "$FF00FF66", "$FF0066FF", "$FFFFFF00",
                                         "$FF00FFFF", "$FFFF66FF", "$FFFF9900", "$FF6600FF"};

// The first item of the list whose id is n or more, else the first item, else none.
template <typename List>
typename List::value_type FirstFrom(int32_t n, const List& list) {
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

int32_t TTrack::EraseTrack() {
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
  return 0;
}

std::shared_ptr<TWayPoint> TTrack::GetWayPoint(int32_t n, const TWayPointList& list) const {
  return FirstFrom(n, list);
}

std::shared_ptr<TWayLine> TTrack::GetWayLine(int32_t n) const {
  return FirstFrom(n, l_waylines);
}

int32_t TTrack::SetTrackColour(int32_t i) {
  i_Colour = i > 8 ? 1 : i;
  if (i_Colour >= 1) s_Colour = kTrackColours[i_Colour - 1];
  return 0;
}
