// TWallCrossing: where a path first crosses the walls of a track. A wall segment joins a wall
// point of id 1 or more to the point just before it in the list; a point of id 0 starts a new
// wall.
#pragma once

#include "common/intercept_point.h"
#include "track/way_point.h"

class TTrack;

struct TWallCrossing {
  TInterceptPoint at;            // where the path meets the segment
  const TWayPoint* p = nullptr;  // the segment's later point, none when no segment is crossed
  const TWayPoint* q = nullptr;  // the point before it

  // The first segment in the order of the wall points (not the nearest along the path) that the
  // path from a to b crosses, touching included; no points when it crosses none.
  static TWallCrossing First(const TTrack& track, float ax, float ay, float bx, float by);
};
