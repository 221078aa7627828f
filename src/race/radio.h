// The announcer: the voice samples of radioqueue (race_globals.h) play one after another on
// chn_Radio, in the order they were queued, never over each other.
#pragma once

// Once per update step: when the announcer channel is idle, starts the oldest queued sample at
// the effects volume and nine tenths of its speed and takes it off the queue. An entry whose
// sample failed to load is dropped without a sound and without holding up the ones behind it.
void UpdateRadio();
