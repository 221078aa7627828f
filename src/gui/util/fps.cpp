/*
 * Counts frames and, once each second has passed, stores the count in FPS.
 */
#include "gui/util/fps.h"

#include "platform/clock.h"

int qel_FPS::Update() {
  ++counter;
  ++frames;
  int now = MilliSecs();
  if (timer < now) {
    FPS = counter;
    timer = now + 1000;
    counter = 0;
  }
  return 0;
}
