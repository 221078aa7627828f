// Placing, moving and removing the points of the racing lines, the pit lane and the walls, and
// the check-point lines. New entries take the list's count plus one as their id.
#include <cmath>

#include "platform/input.h"
#include "platform/text.h"
#include "track/camera.h"
#include "track/track.h"
#include "track/track_file.h"
#include "track/track_globals.h"

namespace {

constexpr int kKeyLeftShift = 160, kKeyLeftControl = 162;
constexpr int32_t kPointSnap = 32;

// The most points the list may hold: each of the track's lists has its own cap.
size_t PointCap(const TTrack& t, const TWayPointList& list) {
  if (&list == &t.l_wallpoints) return kMaxWallPoints;
  if (&list == &t.l_pitwaypoints) return kMaxPitLanePoints;
  return kMaxRacingLinePoints;
}

}  // namespace

void TTrack::PlaceWayPoint(TWayPointList& list, bool snap) {
  int32_t x = PointerWorldX(), y = PointerWorldY();
  if (snap) {
    x = x / kPointSnap * kPointSnap;
    y = y / kPointSnap * kPointSnap;
  }
  if (KeyDown(kKeyLeftControl)) {
    // The point nearest the pointer itself, not the snapped position, is the one that moves.
    if (std::shared_ptr<TWayPoint> p = GetNearestWaypoint(MouseX(), MouseY(), list, true)) {
      p->x = x;
      p->y = y;
    }
    return;
  }
  if (list.size() >= PointCap(*this, list)) {
    ShowTrackNotice("CMESSAGE_EDITORWARNING_LIMIT");
    return;
  }
  const int32_t id = KeyDown(kKeyLeftShift) ? 0 : static_cast<int32_t>(list.size()) + 1;
  list.push_back(TWayPoint::Create(id, x, y));
}

void TTrack::DeleteWayPoint(TWayPointList& list) {
  if (!list.empty()) list.pop_back();
}

void TTrack::MoveNearestWayLineXY(int32_t x, int32_t y) {
  const float qx = static_cast<float>(x) + std::fabs(originx);
  const float qy = static_cast<float>(y) + std::fabs(originy);
  const TWayLineEnd best = NearestWayLineEnd(l_waylines, qx, qy);
  if (best.end == 0) return;
  const int32_t id = l_waylines[best.line]->id;
  const int32_t to_x = TruncToInt(qx), to_y = TruncToInt(qy);
  for (const auto& line : l_waylines) {
    if (!line || line->id != id) continue;
    if (best.end == 1) {
      line->x1 = to_x;
      line->y1 = to_y;
    } else {
      line->x2 = to_x;
      line->y2 = to_y;
    }
  }
}

void TTrack::PlaceWayline() {
  if (KeyDown(kKeyLeftControl)) {
    MoveNearestWayLineXY(MouseX(), MouseY());
    return;
  }
  const int32_t x = PointerWorldX(), y = PointerWorldY();
  if (!l_waylines.empty() && l_waylines.back() && l_waylines.back()->x2 <= -1) {
    l_waylines.back()->x2 = x;
    l_waylines.back()->y2 = y;
    return;
  }
  if (l_waylines.size() >= kMaxCheckPointLines) {
    ShowTrackNotice("CMESSAGE_EDITORWARNING_LIMIT");
    return;
  }
  l_waylines.push_back(TWayLine::Create(static_cast<int32_t>(l_waylines.size()) + 1, x, y));
}

void TTrack::DeleteWayline() {
  if (!l_waylines.empty()) l_waylines.pop_back();
}
