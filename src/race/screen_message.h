// TScreenMessage: a timed, fading text on the screen.
#pragma once

#include <cstdint>
#include <string>

struct TScreenMessage {
  // Shows the text at (x, y) with the base scale for duration ms from now.
  static void Create(int32_t x, int32_t y, const std::string& text, int32_t duration, float scale);
};
