/*
 * Text and geometry helpers: a colour triple as hex through the platform, a float cut to a number
 * of decimal places, and the crossing of two segments worked out in double precision with the
 * parametric form.
 */
#include "gui/util/misc.h"

#include <cmath>

#include "platform/text.h"

std::string qel_ColourToHex(const std::array<int, 3>& rgb) {
  return RgbToHex(rgb[0], rgb[1], rgb[2]);
}

std::string qel_Format_Float(float value, int places) {
  std::string text = FloatToString(value);
  size_t dot = text.find('.');
  // count is the number of characters kept: a text "12.5678" with 2 places has its dot at 2, so 2
  // + 1 + 2 = 5 keeps "12.56".
  long long count = dot == std::string::npos ? places : static_cast<long long>(dot) + 1 + places;
  if (count <= 0) return "";
  if (count >= static_cast<long long>(text.size())) return text;
  return text.substr(0, static_cast<size_t>(count));
}

int qel_LineIntersection(float& x, float& y, float x1, float y1, float x2, float y2, float x3,
                         float y3, float x4, float y4) {
  double dx12 = double{x2} - x1, dy12 = double{y2} - y1;
  double dx34 = double{x4} - x3, dy34 = double{y4} - y3;
  double denominator = dx12 * dy34 - dy12 * dx34;
  if (denominator == 0 || !std::isfinite(denominator)) return 0;
  double ex = double{x3} - x1, ey = double{y3} - y1;
  // t and s are the crossing's fractions along each segment; both must lie in [0, 1] so that the
  // segments themselves meet and not only their lines.
  double t = (ex * dy34 - ey * dx34) / denominator;
  double s = (ex * dy12 - ey * dx12) / denominator;
  if (!(t >= 0 && t <= 1 && s >= 0 && s <= 1)) return 0;
  double px = x1 + dx12 * t, py = y1 + dy12 * t;
  if (!std::isfinite(px) || !std::isfinite(py)) return 0;
  x = static_cast<float>(px);
  y = static_cast<float>(py);
  return 1;
}
