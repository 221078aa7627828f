// TBlur: one ghost image of a ship's motion blur.
#pragma once

struct TBlur {
  float x = 0;  // where the ghost stands
  float y = 0;
  float a = 0;  // alpha
  float r = 0;  // rotation in degrees
  float s = 1;  // scale
};
