// The one random generator of the game: minimal standard (multiplier 48271,
// modulus 2147483647). Seeded once from the clock at start-up; tests seed it themselves.
#pragma once

#include <cstdint>

// Seeds the generator. A seed that would stick the generator at 0 is taken as 1.
void SeedRnd(int32_t seed);

// The generator's current state.
int32_t RndSeed();

// A uniform draw in [0, 1).
double RndUniform();

// An integer in [min, max]: min plus the truncated product of a uniform draw and (max - min + 1).
int32_t Rand(int32_t min, int32_t max);

// A number in [min, max): min plus a uniform draw times (max - min).
double Rnd(double min, double max);
