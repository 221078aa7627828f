/*
 * Places a ship's look-ahead circle from its heading and factor, then tests one point against it,
 * keeping the placement for drawing.
 */
#include "common/coll_circle.h"

#include <cmath>

#include "common/geometry.h"
#include "platform/text.h"

TCollCircle TCollCircle::Create(float distance, float angle, float size) {
  TCollCircle c;
  c.distance = distance;
  c.angle = angle;
  c.size = size;
  return c;
}

bool TCollCircle::CheckCollision(float cx, float cy, float px, float py, float k, float heading) {
  // With distance 2 and k 3 the reach is 24 + 6 = 30; the centre is then cut to whole track units
  // by TruncToInt.
  float reach = static_cast<float>(24.0 + static_cast<double>(distance) * k);
  mysize = static_cast<float>(16.0 + static_cast<double>(size) * k);
  double theta = static_cast<double>(heading) + angle;
  myx = TruncToInt(cx + reach * CosDeg(theta));
  myy = TruncToInt(cy + reach * SinDeg(theta));
  mystate = false;
  double dx = static_cast<double>(px) - myx, dy = static_cast<double>(py) - myy;
  if (std::sqrt(dx * dx + dy * dy) < mysize) mystate = true;
  return mystate;
}
