// The rankings of the ships: one comparison with three keys (finish order, race order, points
// order) and the list sort that uses it. The race-order comparison is not a consistent ordering
// (it looks at some things of the other ship only), so its result is that of this particular
// merge sort, which no library sort reproduces.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "common/geometry.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/race_info_table.h"
#include "track/track_globals.h"

namespace {

std::function<void()> g_race_info_table;

constexpr int32_t kThisFirst = -1, kOtherFirst = 1;

int64_t FinishKey(const TCar& car) {
  if (car.racefinishtime >= 1) return car.racefinishtime;
  return static_cast<int64_t>(car.position) + 999999999;
}

int32_t CompareFinish(const TCar& me, const TCar& other) {
  int64_t a = FinishKey(me), b = FinishKey(other);
  if (a != b) return a < b ? kThisFirst : kOtherFirst;
  return other.randno > me.randno ? kOtherFirst : kThisFirst;
}

float DistanceTo(const TCar& car, const TWayPoint& p) {
  return static_cast<float>(GetDistance(static_cast<float>(car.x), static_cast<float>(car.y),
                                        static_cast<float>(p.x), static_cast<float>(p.y)));
}

int32_t CompareRace(const TCar& me, const TCar& other) {
  if (other.lapscomplete == -1) return kThisFirst;
  if (other.damage >= 100) return kThisFirst;
  if (me.lapscomplete != other.lapscomplete)
    return me.lapscomplete > other.lapscomplete ? kThisFirst : kOtherFirst;
  if (!track) return kThisFirst;
  const TTrack& t = *track;
  std::shared_ptr<TWayLine> my_line = t.GetWayLine(me.lastwayline);
  std::shared_ptr<TWayLine> other_line = t.GetWayLine(other.lastwayline);
  if (!my_line || !other_line) return kThisFirst;
  if (my_line->id != other_line->id) return my_line->id > other_line->id ? kThisFirst : kOtherFirst;

  // Along this ship's racing line; a ship without one keeps its place.
  if (me.myracingline < 0 || me.myracingline >= TTrack::kRacingLines) return kThisFirst;
  const TWayPointList& line = t.l_waypoints[me.myracingline];
  std::shared_ptr<TWayPoint> my_point =
      t.GetNearestWaypoint(TruncToInt(me.x), TruncToInt(me.y), line, 0);
  std::shared_ptr<TWayPoint> other_point =
      t.GetNearestWaypoint(TruncToInt(other.x), TruncToInt(other.y), line, 0);
  if (!my_point || !other_point) return kThisFirst;
  // Near way-point 1 after line 2 or later, a ship is on the last stretch of its lap.
  if (other_point->id == 1 && other.lastwayline > 1) return kOtherFirst;
  if (my_point->id == 1 && me.lastwayline > 1) return kThisFirst;
  if (my_point->id != other_point->id)
    return my_point->id > other_point->id ? kThisFirst : kOtherFirst;
  std::shared_ptr<TWayPoint> target = t.GetWayPoint(my_point->id + 1, line);
  if (!target) return kThisFirst;
  return DistanceTo(other, *target) <= DistanceTo(me, *target) ? kOtherFirst : kThisFirst;
}

}  // namespace

int32_t TCar::Compare(const TCar& other) const {
  switch (sortby) {
    case kByFinish:
      return CompareFinish(*this, other);
    case kByRace:
      return CompareRace(*this, other);
    case kByPoints:
      return pts < other.pts ? kOtherFirst : kThisFirst;
    default:
      return 0;
  }
}

void TCar::SortList() {
  // Bottom-up merge sort: runs of 1, 2, 4 ... merged pair by pair from the front; a merge takes
  // the earlier run's ship whenever Compare(earlier, later) is 0 or less.
  const size_t count = list.size();
  List merged(count);
  for (size_t width = 1; width < count; width *= 2) {
    size_t out = 0;
    for (size_t start = 0; start < count; start += 2 * width) {
      size_t mid = std::min(start + width, count), end = std::min(start + 2 * width, count);
      size_t i = start, j = mid;
      while (i < mid && j < end)
        merged[out++] = list[i]->Compare(*list[j]) <= 0 ? list[i++] : list[j++];
      while (i < mid) merged[out++] = list[i++];
      while (j < end) merged[out++] = list[j++];
    }
    list.swap(merged);
  }
}

void SetRaceInfoTableHandler(std::function<void()> handler) {
  g_race_info_table = std::move(handler);
}

void TTrack::UpdateRaceInfoTable() {
  TCar::sortby = TCar::kByFinish;
  TCar::SortList();
  int32_t place = 0;
  for (const auto& car : TCar::list) car->position = ++place;
  if (g_race_info_table) g_race_info_table();
}
