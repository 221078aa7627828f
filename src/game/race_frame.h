// One logic step and one drawn frame of a race, as the race loop runs them; the headless races
// of the tests and the benchmarks run the very same pieces.
#pragma once

#include <functional>

// The race world's share of a logic step: the track's own step (its camera and zoom), every
// ship, every projectile and every particle, in that order. after_ships, when given, runs
// between the ships and the projectiles (the tests count hits there).
void RaceWorldStep(const std::function<void()>& after_ships = nullptr);

// The world's share of a logic step by the track's mode: racing, RaceWorldStep; editing, paused
// or in the editor menu, the track's own step alone; after a run, nothing.
void RaceModeStep();

// What ends every logic step after the GUI's events: the race and editor keys of the track's
// mode with the on-screen cell size (TTrack::CheckInput), then the announcer's next queued sample
// once its channel is free.
void RaceStepTail();

// Draws a racing frame between the last two steps by tween (0 the older, 1 the newer), back to
// front: the star field (at high detail), the track, the particles, the ships, the projectiles,
// the mini-map, the race display, then the on-screen messages. Does not present it.
void RenderRaceFrame(float tween);
