#include "race/particle.h"

// The particles join here with the effects; until then none is made.
void TParticle::ClearAll() {}

int32_t TParticle::Smoke(int32_t, int32_t, const std::string&, float, float, float) {
  return 0;
}

void TParticle::Collision(int32_t, int32_t, float, float, const std::string&) {}

int32_t TParticle::Energize(int32_t, int32_t, int32_t, float, const std::string&, float) {
  return 0;
}
