// TCollCircle's debug picture lives with the scene, since it reads the track's camera.
#include "common/coll_circle.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "track/track_globals.h"

void TCollCircle::Draw() const {
  if (!mystate)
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
}
