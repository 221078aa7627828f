// The global draw state: colours, alpha, blend mode, rotation, scale, origin, viewport and font.
#include <algorithm>
#include <cmath>

#include "platform/draw_internal.h"

using namespace gfx;

namespace gfx {

TDrawState g_state;
int g_cls_red = 0, g_cls_green = 0, g_cls_blue = 0;
int g_mask_red = 0, g_mask_green = 0, g_mask_blue = 0;
float g_cos = 1, g_sin = 0;

}  // namespace gfx

void SetColor(int red, int green, int blue) {
  // Each part is clamped to 0..255, since StateColour narrows it to one byte; SetColor(300, -5,
  // 128) keeps 255, 0, 128.
  g_state.red = std::clamp(red, 0, 255);
  g_state.green = std::clamp(green, 0, 255);
  g_state.blue = std::clamp(blue, 0, 255);
}

void GetColor(int& red, int& green, int& blue) {
  red = g_state.red;
  green = g_state.green;
  blue = g_state.blue;
}

void SetClsColor(int red, int green, int blue) {
  g_cls_red = std::clamp(red, 0, 255);
  g_cls_green = std::clamp(green, 0, 255);
  g_cls_blue = std::clamp(blue, 0, 255);
}

void GetClsColor(int& red, int& green, int& blue) {
  red = g_cls_red;
  green = g_cls_green;
  blue = g_cls_blue;
}

void SetAlpha(float alpha) {
  // A NaN fails the test and becomes 0, and 1.5 becomes 1. StateColour later scales by 255 and
  // rounds, so 0.5 gives 128.
  g_state.alpha = alpha >= 0 ? std::min(alpha, 1.0f) : 0.0f;
}

float GetAlpha() {
  return g_state.alpha;
}

void SetBlend(int blend) {
  // Any value is kept here; UseBatch draws any mode outside kMaskBlend..kShadeBlend as solid.
  g_state.blend = blend;
}

int GetBlend() {
  return g_state.blend;
}

void SetRotation(float degrees) {
  g_state.rotation = degrees;
  // The cosine and sine are worked out once per call in double, for Place to reuse. At 90 degrees
  // cos is about 0 and sin is 1, so local (1, 0) lands at (0, 1) before the origin is added.
  double r = static_cast<double>(degrees) * kPi / 180.0;
  g_cos = static_cast<float>(std::cos(r));
  g_sin = static_cast<float>(std::sin(r));
}

float GetRotation() {
  return g_state.rotation;
}

// Place multiplies local coordinates by these before rotating, so a negative scale mirrors the
// drawing and 0 flattens it.
void SetScale(float scale_x, float scale_y) {
  g_state.scale_x = scale_x;
  g_state.scale_y = scale_y;
}

void GetScale(float& scale_x, float& scale_y) {
  scale_x = g_state.scale_x;
  scale_y = g_state.scale_y;
}

void SetOrigin(float x, float y) {
  g_state.origin_x = x;
  g_state.origin_y = y;
}

void GetOrigin(float& x, float& y) {
  x = g_state.origin_x;
  y = g_state.origin_y;
}

void SetViewport(int x, int y, int width, int height) {
  g_state.viewport_x = x;
  g_state.viewport_y = y;
  // A negative width or height is kept as 0. ApplyScissor runs at once, so GL clipping follows
  // every change of the viewport.
  g_state.viewport_w = std::max(0, width);
  g_state.viewport_h = std::max(0, height);
  ApplyScissor();
}

void GetViewport(int& x, int& y, int& width, int& height) {
  x = g_state.viewport_x;
  y = g_state.viewport_y;
  width = g_state.viewport_w;
  height = g_state.viewport_h;
}

void SetMaskColor(int red, int green, int blue) {
  g_mask_red = std::clamp(red, 0, 255);
  g_mask_green = std::clamp(green, 0, 255);
  g_mask_blue = std::clamp(blue, 0, 255);
}

void GetMaskColor(int& red, int& green, int& blue) {
  red = g_mask_red;
  green = g_mask_green;
  blue = g_mask_blue;
}

void SetImageFont(const TImageFont& font) {
  // A font that tests false makes CurrentFont fall back to the built-in font.
  g_state.font = font;
}

TImageFont GetImageFont() {
  return g_state.font;
}
