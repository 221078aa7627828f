// TWayPoint: one point of a racing line, of the pit lane or of a wall.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct TWayPoint {
  int32_t id = 0;  // position in its list from 1; 0 for a point placed to start afresh
  int32_t x = -1;  // world units
  int32_t y = -1;

  // A new point with these values.
  static std::shared_ptr<TWayPoint> Create(int32_t id, int32_t x, int32_t y);

  // 1 when this point's id is greater than the other's, else -1 (never 0).
  int32_t Compare(const TWayPoint& other) const;
};

// A list of points in placement order. Ships keep the point they head for, so a point outlives
// the list it was taken from.
using TWayPointList = std::vector<std::shared_ptr<TWayPoint>>;
