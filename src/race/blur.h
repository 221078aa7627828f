// TBlur: one ghost of a ship's motion blur, standing where it was made while it fades and shrinks.
#pragma once

#include <cstdint>

struct TBlur {
  float x = 0;  // world position, whole units
  float y = 0;
  float a = 0;  // alpha; may be above 1, which draws as 1
  float r = 0;  // rotation in degrees: the ship's heading when the ghost was made
  float s = 0;  // scale, times the zoom when drawn

  // A ghost at (x, y) with the alpha and rotation, at full size.
  static TBlur CreateBlur(int32_t x, int32_t y, float alpha, float rotation);
};
