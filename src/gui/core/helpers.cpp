/*
 * Geometry, colour, text and debug helpers that the gadgets share. Sums of coordinates are done in
 * 64 bits, so edges near the int range do not overflow, and are held back into the int range where
 * they are stored.
 */
#include "gui/core/helpers.h"

#include <cmath>
#include <cstdlib>

#include "gui/core/context.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/text.h"

int qel_Trunc(double value) {
  return TruncToInt(value);
}

int qel_SaturateInt(int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int>(value);
}

int qel_SetViewport(int x, int y, int width, int height) {
  int cx, cy, cw, ch;
  GetViewport(cx, cy, cw, ch);
  // Widened so x + width cannot overflow. With the current clip (0, 0, 100, 100), the request (80,
  // 10, 50, 50) gives (80, 10, 20, 50); (120, 10, 50, 50) is moved to the edge 100 and gets width
  // 0.
  int64_t vx = cx, vy = cy, vw = cw, vh = ch;
  int64_t nx = x, ny = y, nw = width, nh = height;
  if (nx < vx) nx = vx;
  if (nx > vx + vw) nx = vx + vw;
  if (nx + nw > vx + vw) nw = vx + vw - nx;
  if (ny < vy) ny = vy;
  if (ny > vy + vh) ny = vy + vh;
  if (ny + nh > vy + vh) nh = vy + vh - ny;
  SetViewport(qel_SaturateInt(nx), qel_SaturateInt(ny), qel_SaturateInt(nw), qel_SaturateInt(nh));
  return 0;
}

int qel_MouseIn(int x, int y, int width, int height) {
  int mx = MouseX(), my = MouseY();
  // 64-bit sums keep the far edges from overflowing for rectangles near the int range.
  return (mx >= x && mx <= int64_t{x} + width && my >= y && my <= int64_t{y} + height) ? 1 : 0;
}

int qel_MouseInCircle(int centre_x, int centre_y, int radius) {
  double dx = std::abs(centre_x - MouseX());
  double dy = std::abs(centre_y - MouseY());
  return std::sqrt(dx * dx + dy * dy) < radius ? 1 : 0;
}

int qel_IsInViewport(int x, int y, int width, int height) {
  int vx, vy, vw, vh;
  GetViewport(vx, vy, vw, vh);
  // Either the rectangle starts before the clip and reaches its near edge, or it starts inside the
  // clip, the far edge included.
  bool in_x = (x < vx && int64_t{x} + width >= vx) || (x >= vx && x <= int64_t{vx} + vw);
  bool in_y = (y < vy && int64_t{y} + height >= vy) || (y >= vy && y <= int64_t{vy} + vh);
  return in_x && in_y ? 1 : 0;
}

int qel_HexColour(const std::string& text, int& r, int& g, int& b) {
  if (text.size() != 6) return 0;
  // Each pair is read as a hexadecimal number through StringToInt with the "$" prefix; the result
  // is 0 whether or not the text was accepted.
  r = StringToInt("$" + text.substr(0, 2));
  g = StringToInt("$" + text.substr(2, 2));
  b = StringToInt("$" + text.substr(4, 2));
  return 0;
}

std::vector<std::string> qel_SplitString(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts(1);
  if (separator.empty()) {
    parts[0] = text;
    return parts;
  }
  size_t start = 0;
  while (start < text.size()) {
    // Only the first character of the separator is used. "a,,b" gives "a", "" and "b"; "a," gives
    // "a" and "", because the part opened for the trailing separator is never filled.
    size_t found = text.find(separator[0], start);
    if (found == std::string::npos) {
      parts.back() = text.substr(start);
      return parts;
    }
    parts.back() = text.substr(start, found - start);
    parts.emplace_back();
    start = found + 1;
  }
  return parts;
}

void qel_Debug(const std::string& line) {
  auto& receiver = qel_Context().debug_output;
  // With no receiver set the line is dropped.
  if (receiver) receiver(line);
}

void qel_SetDebugOutput(std::function<void(const std::string&)> receiver) {
  qel_Context().debug_output = std::move(receiver);
}
