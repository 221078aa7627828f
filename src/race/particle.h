// TParticle: the sparks, smoke and debris of a race.
#pragma once

#include <cstdint>
#include <string>

struct TParticle {
  // Removes every live particle.
  static void ClearAll();

  // One flare at (x, y) in the colour ("" a random one) moving in the direction at the speed.
  // Always 0.
  static int32_t Smoke(int32_t x, int32_t y, const std::string& colour, float direction,
                       float speed, float alpha);

  // A burst of debris at (x, y) in the colour, flying off around the direction.
  static void Collision(int32_t x, int32_t y, float direction, float speed,
                        const std::string& colour);

  // One particle of the kind and scale appearing at the distance from (x, y) and drawn back
  // toward it. Always 0.
  static int32_t Energize(int32_t x, int32_t y, int32_t kind, float distance,
                          const std::string& colour, float scale);
};
