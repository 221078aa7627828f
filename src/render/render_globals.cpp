/*
 * Defines the race-start banner's globals with the values of a run's first grid phase.
 */
#include "render/render_globals.h"

int32_t countdownstep = 3;
float bannerfade = 20.0f;
int32_t gridphases = 0;
