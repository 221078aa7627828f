/*
 * Builds a new ghost at full size, turning the whole-unit position into floats.
 */
#include "race/blur.h"

TBlur TBlur::CreateBlur(int32_t x, int32_t y, float alpha, float rotation) {
  TBlur ghost;
  ghost.x = static_cast<float>(x);
  ghost.y = static_cast<float>(y);
  ghost.a = alpha;
  ghost.r = rotation;
  ghost.s = 1;
  return ghost;
}
