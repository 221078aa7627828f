// TParticle: the sparks, smoke and debris of a race.
#pragma once

struct TParticle {
  // Removes every live particle.
  static void ClearAll();
};
