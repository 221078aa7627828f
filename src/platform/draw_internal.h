// Inside the drawing layer: the open display, the draw state, the quad batch and the recording
// display, shared by the drawing layer's files. Not for use outside src/platform.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/graphics.h"

namespace gfx {

inline constexpr float kPi = 3.14159265358979f;

// ---- the display and the GL context (graphics.cpp) ----

struct DisplayState {
  bool open = false;
  bool headless = false;
  int width = 0;
  int height = 0;
  int hertz = 0;
  // Where the display lies in the window's drawable, in drawable pixels.
  int drawable_width = 0;
  int drawable_height = 0;
  float map_scale = 1;
  int map_x = 0;
  int map_y = 0;
};

extern DisplayState g_display;
// False before the context exists and once the process is ending.
extern bool g_gl_alive;

// Clips GL drawing to the viewport of the draw state, in drawable pixels.
void ApplyScissor();

// ---- the draw state (draw_state.cpp) ----

extern TDrawState g_state;
extern int g_cls_red, g_cls_green, g_cls_blue;
extern int g_mask_red, g_mask_green, g_mask_blue;
// The cosine and sine of the rotation.
extern float g_cos, g_sin;

// True while a window's display is open and its context lives.
inline bool Drawing() {
  return g_display.open && !g_display.headless && g_gl_alive;
}

// True while the display without a window is open.
inline bool Recording() {
  return g_display.open && g_display.headless;
}

// ---- the recording display (draw_records.cpp) ----

// Keeps a draw call made on the display without a window, with the draw state of now, and gives
// its record for the call's other values.
TDrawRecord& Record(DrawOp op, float x = 0, float y = 0, float width = 0, float height = 0);

// ---- the quad batch (draw_batch.cpp) ----

struct Vertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};

struct Colour {
  uint8_t r, g, b, a;
};

extern std::vector<Vertex> g_vertices;
extern unsigned g_batch_texture;
extern int g_batch_blend;
// What the GL context has bound and blends with (-1 and 0 when unknown).
extern unsigned g_bound_texture;
extern int g_gl_blend;
extern int g_calls_this_frame;
extern int g_calls_last_frame;

void BindTexture(unsigned texture);

// Sends the queued quads to the GPU (drops them when the context is gone).
void Flush();

// Makes the batch draw with the texture and blend mode (any unknown mode as solid), sending what
// was queued under others first.
inline void UseBatch(unsigned texture, int blend) {
  if (blend < kMaskBlend || blend > kShadeBlend) blend = kSolidBlend;
  if (texture != g_batch_texture || blend != g_batch_blend) {
    Flush();
    g_batch_texture = texture;
    g_batch_blend = blend;
  }
}

// A quad with corners p[0..3] (in order around it), texture coordinates and colours.
inline void PushQuad(const float* px, const float* py, const float* u, const float* v,
                     const Colour* c) {
  for (int i = 0; i < 4; ++i)
    g_vertices.push_back({px[i], py[i], u[i], v[i], c[i].r, c[i].g, c[i].b, c[i].a});
}

inline Colour StateColour() {
  return {static_cast<uint8_t>(g_state.red), static_cast<uint8_t>(g_state.green),
          static_cast<uint8_t>(g_state.blue),
          static_cast<uint8_t>(std::lround(g_state.alpha * 255.0f))};
}

// The screen position of a point given relative to (x, y): scaled, rotated, moved by the origin.
inline void Place(float x, float y, float lx, float ly, float& out_x, float& out_y) {
  float sx = lx * g_state.scale_x, sy = ly * g_state.scale_y;
  out_x = g_state.origin_x + x + sx * g_cos - sy * g_sin;
  out_y = g_state.origin_y + y + sx * g_sin + sy * g_cos;
}

// Pushes a quad spanning local (x0, y0)-(x1, y1) about (x, y), in the colour of the draw state.
inline void PushLocalQuad(float x, float y, float x0, float y0, float x1, float y1, float u0,
                          float v0, float u1, float v1) {
  float px[4], py[4];
  Place(x, y, x0, y0, px[0], py[0]);
  Place(x, y, x1, y0, px[1], py[1]);
  Place(x, y, x1, y1, px[2], py[2]);
  Place(x, y, x0, y1, px[3], py[3]);
  float u[4] = {u0, u1, u1, u0};
  float v[4] = {v0, v0, v1, v1};
  Colour c = StateColour();
  Colour cs[4] = {c, c, c, c};
  PushQuad(px, py, u, v, cs);
}

}  // namespace gfx
