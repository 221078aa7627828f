/*
 * A Lehmer generator with one shared state that every draw advances as state * 48271 mod
 * 2147483647. The modulus is prime, so a state in 1..2147483646 never reaches 0.
 */
#include "platform/random.h"

namespace {
constexpr int64_t kModulus = 2147483647;
constexpr int64_t kMultiplier = 48271;
int64_t g_state = 1;
}  // namespace

void SeedRnd(int32_t seed) {
  // A negative seed is folded into range: -5 becomes 2147483642.
  int64_t s = static_cast<int64_t>(seed) % kModulus;
  if (s < 0) s += kModulus;
  g_state = s == 0 ? 1 : s;
}

int32_t RndSeed() {
  return static_cast<int32_t>(g_state);
}

double RndUniform() {
  g_state = (g_state * kMultiplier) % kModulus;
  return static_cast<double>(g_state) / static_cast<double>(kModulus);
}

int32_t Rand(int32_t min, int32_t max) {
  double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
  return static_cast<int32_t>(static_cast<double>(min) + static_cast<int64_t>(RndUniform() * span));
}

double Rnd(double min, double max) {
  return min + RndUniform() * (max - min);
}
