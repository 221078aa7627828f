// Saved drawing states: a stack of the 2D layer's colour, clear colour, alpha, origin, clip
// rectangle, blend mode, font, rotation and scale. Routines that change them for a while push the
// state first and pop it before they return, on every path.
#pragma once

#include <array>

#include "platform/graphics.h"

class qel_State {
 public:
  std::array<int, 3> gColour{};
  std::array<int, 3> gClsColour{};
  float gAlpha = 0;
  std::array<float, 2> gOrigin{};
  std::array<int, 4> gViewport{};
  int gBlend = 0;
  TImageFont gFont;
  float gRotation = 0;
  float gXScale = 0, gYScale = 0;

  // Saves the 2D layer's state on top of the stack; 0.
  static int Push();
  // Puts the 2D layer back to the state on top of the stack and removes it; nothing on an empty
  // stack. 0.
  static int Pop();
};
