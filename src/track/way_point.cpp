/*
 * Makes way points and orders them by id, with equal ids giving -1.
 */
#include "track/way_point.h"

std::shared_ptr<TWayPoint> TWayPoint::Create(int32_t id, int32_t x, int32_t y) {
  auto point = std::make_shared<TWayPoint>();
  point->id = id;
  point->x = x;
  point->y = y;
  return point;
}

int32_t TWayPoint::Compare(const TWayPoint& other) const {
  return id > other.id ? 1 : -1;
}
