// The scene drawing's globals: what the race-start banner keeps from frame to frame (one copy
// for the whole run, not one per track).
#pragma once

#include <cstdint>

// The next countdown step to show: 3 for "3", 2 for "2", 1 for "1", 0 for "GO!".
extern int32_t countdownstep;
// The banner's fade level: its texts show fully while it is above 1. 20 at the first grid phase
// of the run, 10 at every later one.
extern float bannerfade;
// The grid phases begun since the start of the run.
extern int32_t gridphases;
