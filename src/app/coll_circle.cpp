/*
 * A look-ahead circle held at a distance and angle from a ship. CheckCollision places its centre
 * from the ship's heading, scaled by k, and records whether a point lies inside. Draw then shows
 * that last result, white when clear and red when hit.
 */
#include "app/coll_circle.h"

#include <cmath>

#include "app/geometry.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "track/track_globals.h"

TCollCircle TCollCircle::Create(float distance, float angle, float size) {
  TCollCircle c;
  c.distance = distance;
  c.angle = angle;
  c.size = size;
  return c;
}

int32_t TCollCircle::CheckCollision(float cx, float cy, float px, float py, float k,
                                    float heading) {
  // Both reach and radius grow from fixed minimums: distance 10 and size 5 at k 2 put the centre
  // 24 + 20 = 44 units out, with radius 16 + 10 = 26.
  float reach = static_cast<float>(24.0 + static_cast<double>(distance) * k);
  mysize = static_cast<float>(16.0 + static_cast<double>(size) * k);
  double theta = static_cast<double>(heading) + angle;
  myx = TruncToInt(cx + reach * CosDeg(theta));
  myy = TruncToInt(cy + reach * SinDeg(theta));
  mystate = 0;
  double dx = static_cast<double>(px) - myx, dy = static_cast<double>(py) - myy;
  if (std::sqrt(dx * dx + dy * dy) < mysize) mystate = 1;
  return mystate;
}

int32_t TCollCircle::Draw() const {
  if (mystate == 0)
    SetColor(255, 255, 255);
  else
    SetColor(255, 0, 0);
  SetAlpha(0.1f);
  float scale = track ? track->scale : 1.0f;
  SetScale(scale, scale);
  float sx = static_cast<float>(TruncToInt(originx + myx * scale));
  float sy = static_cast<float>(TruncToInt(originy + myy * scale));
  // The oval's size is scaled from its top-left corner, so the corner lies a radius on screen
  // up and left of the centre.
  float radius = mysize * scale;
  DrawOval(sx - radius, sy - radius, 2 * mysize, 2 * mysize);
  SetAlpha(1);
  SetScale(1, 1);
  SetColor(255, 255, 255);
  return 0;
}
