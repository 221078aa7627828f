// The track subsystem's globals: the one track and the camera's screen offset.
#pragma once

#include <memory>

#include "track/track.h"

// The one track object, made once at start-up with TTrack::Create and never replaced.
extern std::unique_ptr<TTrack> track;

// The screen position, in pixels, of world point (0, 0): a world point (x, y) is drawn at
// (originx + x * track->scale, originy + y * track->scale).
extern float originx;
extern float originy;
// The offset before the latest UpdateOrigin; a frame drawn with the tween factor t puts the
// camera at oldorigin * (1 - t) + origin * t.
extern float oldoriginx;
extern float oldoriginy;
