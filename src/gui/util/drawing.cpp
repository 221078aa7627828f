/*
 * Thin wrappers over the platform's graphics calls, each returning 0: a virtual resolution, a
 * rectangle outline made of four lines, and a circle that is either filled as an oval or outlined
 * as a 36-sided polygon. Colour texts are parsed by qel_HexColour into red, green and blue, which
 * then become the drawing or clear colour.
 */
#include "gui/util/drawing.h"

#include <cmath>

#include "gui/core/helpers.h"
#include "platform/graphics.h"

int qel_VirtualGraphics(int width, int height) {
  SetVirtualResolution(width, height);
  return 0;
}

int qel_DrawLineRect(float x, float y, float width, float height) {
  DrawLine(x, y, x + width, y);
  DrawLine(x + width, y, x + width, y + height);
  DrawLine(x + width, y + height, x, y + height);
  DrawLine(x, y + height, x, y);
  return 0;
}

int qel_DrawCircle(float x, float y, float radius, int fill) {
  if (fill != 0) {
    DrawOval(x - radius, y - radius, 2 * radius, 2 * radius);
    return 0;
  }
  // Converts the whole-degree steps to radians for std::cos and std::sin; for example a = 90 gives
  // the point (x, y + radius).
  constexpr double kDegree = 3.14159265358979323846 / 180;
  auto point_x = [&](int a) { return x + radius * static_cast<float>(std::cos(a * kDegree)); };
  auto point_y = [&](int a) { return y + radius * static_cast<float>(std::sin(a * kDegree)); };
  // The point at 360 degrees is the one at 0, so the outline closes exactly.
  for (int a = 0; a < 360; a += 10) {
    int b = a + 10 == 360 ? 0 : a + 10;
    DrawLine(point_x(a), point_y(a), point_x(b), point_y(b));
  }
  return 0;
}

int qel_SetHexColour(const std::string& text) {
  int r = 0, g = 0, b = 0;
  qel_HexColour(text, r, g, b);
  SetColor(r, g, b);
  return 0;
}

int qel_SetHexClsColour(const std::string& text) {
  int r = 0, g = 0, b = 0;
  qel_HexColour(text, r, g, b);
  SetClsColor(r, g, b);
  return 0;
}
