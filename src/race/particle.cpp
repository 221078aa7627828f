#include "race/particle.h"

// The particles join here with the effects.
void TParticle::ClearAll() {}
