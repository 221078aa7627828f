/*
 * Walks the wall points in list order and tests each segment against the path with
 * Lines_Intersect, stopping at the first one it meets.
 */
#include "track/wall_crossing.h"

#include "common/geometry.h"
#include "track/track.h"

TWallCrossing TWallCrossing::First(const TTrack& track, float ax, float ay, float bx, float by) {
  TWallCrossing hit;
  const TWayPoint* q = nullptr;
  for (const auto& point : track.l_wallpoints) {
    const TWayPoint& p = *point;
    // The list's first point has no point before it, and a point of id 0 starts a new wall, so
    // neither of them closes a segment.
    if (p.id >= 1 && q) {
      hit.at = Lines_Intersect(ax, ay, bx, by, static_cast<float>(p.x), static_cast<float>(p.y),
                               static_cast<float>(q->x), static_cast<float>(q->y));
      if (hit.at.intercept) {
        hit.p = &p;
        hit.q = q;
        return hit;
      }
    }
    // q moves on for every point, so a new wall's first point becomes the earlier end of that
    // wall's first segment.
    q = &p;
  }
  // A fresh value is returned on a miss so that the intercept from the last failed test does not
  // come back with the null points.
  return TWallCrossing{};
}
