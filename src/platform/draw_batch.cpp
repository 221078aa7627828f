// The quad batch that every draw call feeds (consecutive quads of one texture and blend mode
// reach the GPU in one call), the primitives drawn from an atlas page's white block, and the
// textured lines.
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>

#include "platform/draw_internal.h"
#include "platform/image_internal.h"

using namespace gfx;

namespace {

// Sets GL's blend state only when it differs from the cached g_gl_blend, which starts at -1 so the
// first call always applies; mask blend uses an alpha test at 0.5 instead of blending, shade
// multiplies the destination by the source colour, and any other value turns both off.
void ApplyBlend(int blend) {
  if (blend == g_gl_blend) return;
  g_gl_blend = blend;
  switch (blend) {
    case kMaskBlend:
      glDisable(GL_BLEND);
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GEQUAL, 0.5f);
      break;
    case kAlphaBlend:
      glDisable(GL_ALPHA_TEST);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case kLightBlend:
      glDisable(GL_ALPHA_TEST);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case kShadeBlend:
      glDisable(GL_ALPHA_TEST);
      glEnable(GL_BLEND);
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
    default:
      glDisable(GL_ALPHA_TEST);
      glDisable(GL_BLEND);
      break;
  }
}

}  // namespace

namespace gfx {

// The pending vertices, four per quad, all drawn with g_batch_texture and g_batch_blend.
std::vector<Vertex> g_vertices;
unsigned g_batch_texture = 0;
int g_batch_blend = -1;
// GL's bound texture as last set here, so that repeated binds are skipped.
unsigned g_bound_texture = 0;
int g_gl_blend = -1;
int g_calls_this_frame = 0;
int g_calls_last_frame = 0;

void BindTexture(unsigned texture) {
  if (texture == g_bound_texture) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  g_bound_texture = texture;
}

// The texture and blend are applied just before drawing because they belong to the batch; while GL
// is not alive the vertices are still cleared, so the batch never grows unbounded.
void Flush() {
  if (g_vertices.empty()) return;
  if (g_gl_alive) {
    BindTexture(g_batch_texture);
    ApplyBlend(g_batch_blend);
    const Vertex* v = g_vertices.data();
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &v->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &v->u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &v->r);
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(g_vertices.size()));
    ++g_calls_this_frame;
  }
  g_vertices.clear();
}

}  // namespace gfx

// ---- primitives ----

void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel) {
  // A recording call only stores the line and draws nothing.
  if (Recording()) {
    TDrawRecord& r = Record(DrawOp::kLine, x1, y1);
    r.x2 = x2;
    r.y2 = y2;
    return;
  }
  if (!Drawing()) return;
  float su, sv;
  UseShapeBatch(su, sv);
  // The line runs between pixel centres as a band one pixel wide, half a pixel past each centre
  // so that both end pixels are covered.
  float ax, ay, bx, by;
  Place(x1, y1, 0, 0, ax, ay);
  // The second point is placed as the offset (x2 - x1, y2 - y1) from the first, so the same
  // transform applies to both ends.
  Place(x1, y1, x2 - x1, y2 - y1, bx, by);
  // Half a pixel moves each end from a pixel's corner to its centre.
  ax += 0.5f;
  ay += 0.5f;
  bx += 0.5f;
  by += 0.5f;
  float dx = bx - ax, dy = by - ay;
  float len = std::sqrt(dx * dx + dy * dy);
  float ux = 1, uy = 0;
  if (len > 0) {
    ux = dx / len;
    uy = dy / len;
  } else if (!last_pixel) {
    return;
  }
  // A line from x 0 to 4 has centres 0.5 and 4.5 and runs from 0 to 5 with the last pixel,
  // covering pixels 0 to 4, or to 4 without it, leaving pixel 4 uncovered.
  float end = last_pixel ? 0.5f : -0.5f;
  float sx = ax - ux * 0.5f, sy = ay - uy * 0.5f;
  float ex = bx + ux * end, ey = by + uy * end;
  // The normal is half a pixel long, so the band is one pixel across.
  float nx = -uy * 0.5f, ny = ux * 0.5f;
  float px[4] = {sx + nx, ex + nx, ex - nx, sx - nx};
  float py[4] = {sy + ny, ey + ny, ey - ny, sy - ny};
  float u[4] = {su, su, su, su};
  float v[4] = {sv, sv, sv, sv};
  Colour c = StateColour();
  Colour cs[4] = {c, c, c, c};
  PushQuad(px, py, u, v, cs);
}

void DrawRect(float x, float y, float width, float height) {
  if (Recording()) {
    Record(DrawOp::kRect, x, y, width, height);
    return;
  }
  if (!Drawing()) return;
  float su, sv;
  UseShapeBatch(su, sv);
  PushLocalQuad(x, y, 0, 0, width, height, su, sv, su, sv);
}

void DrawOval(float x, float y, float width, float height) {
  if (Recording()) {
    Record(DrawOp::kOval, x, y, width, height);
    return;
  }
  if (!Drawing()) return;
  float su, sv;
  UseShapeBatch(su, sv);
  float rx = width / 2, ry = height / 2;
  float screen_r = std::max(std::fabs(rx * g_state.scale_x), std::fabs(ry * g_state.scale_y));
  // About 1.5 segments per screen pixel of radius: a radius of 40 gives 60 segments, kept within
  // 12 to 180.
  int segments = std::clamp(static_cast<int>(screen_r * 1.5f), 12, 180);
  float cx, cy;
  Place(x, y, rx, ry, cx, cy);
  Colour c = StateColour();
  float prev_x = 0, prev_y = 0;
  // Running to i == segments makes the last point meet the first, so the fan closes.
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / segments;
    float px, py;
    Place(x, y, rx + rx * std::cos(a), ry + ry * std::sin(a), px, py);
    if (i > 0) {
      // A quad whose last two corners meet: one triangle of the fan.
      float qx[4] = {cx, prev_x, px, px}, qy[4] = {cy, prev_y, py, py};
      float u[4] = {su, su, su, su}, v[4] = {sv, sv, sv, sv};
      Colour cs[4] = {c, c, c, c};
      PushQuad(qx, qy, u, v, cs);
    }
    prev_x = px;
    prev_y = py;
  }
}

void Plot(float x, float y) {
  if (Recording()) {
    Record(DrawOp::kPlot, x, y);
    return;
  }
  if (!Drawing()) return;
  float su, sv;
  UseShapeBatch(su, sv);
  // Only the origin is applied, so scale does not enlarge the point.
  float ox = g_state.origin_x + x, oy = g_state.origin_y + y;
  float px[4] = {ox, ox + 1, ox + 1, ox};
  float py[4] = {oy, oy, oy + 1, oy + 1};
  float u[4] = {su, su, su, su};
  float v[4] = {sv, sv, sv, sv};
  Colour c = StateColour();
  Colour cs[4] = {c, c, c, c};
  PushQuad(px, py, u, v, cs);
}

// ---- the textured lines ----

void StartTexturedLines() {
  StartDrawLayer();
}

void BeginTexturedLines() {
  // The lines join the running batch; a batch breaks only where texture or blend change.
}

void DrawTexturedLine(const TImage& image, int frame, float x1, float y1, uint32_t argb1, float x2,
                      float y2, uint32_t argb2, float width, int caps, int /*flag*/) {
  // An invalid frame is dropped even while recording.
  if (!ValidFrame(image, frame)) return;
  if (Recording()) {
    TDrawRecord& r = Record(DrawOp::kTexturedLine, x1, y1, width);
    r.x2 = x2;
    r.y2 = y2;
    r.frame = frame;
    r.image = image.get();
    r.argb1 = argb1;
    r.argb2 = argb2;
    return;
  }
  if (!Drawing()) return;
  TImageData& img = *image;
  float u0, v0, u1, v1;
  if (!UseFrameBatch(img, frame, u0, v0, u1, v1)) return;
  // The middle column of the frame is used along the line's body, so the texture varies only
  // across it; the caps use the frame's left and right halves.
  float um = (u0 + u1) / 2;
  float dx = x2 - x1, dy = y2 - y1;
  float len = std::sqrt(dx * dx + dy * dy);
  float ux = len > 0 ? dx / len : 1, uy = len > 0 ? dy / len : 0;
  // The normal is width long on each side, so a width of 2 draws a band 4 pixels across.
  float nx = -uy * width, ny = ux * width;
  float ox = g_state.origin_x, oy = g_state.origin_y;
  // Unpacks 0xAARRGGBB into red, green, blue, alpha.
  auto colour = [](uint32_t argb) {
    return Colour{static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                  static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
  };
  Colour c1 = colour(argb1), c2 = colour(argb2);
  // A band from a to b, with u running ua to ub along it and v across it.
  auto band = [&](float ax, float ay, float bx, float by, float ua, float ub, Colour ca,
                  Colour cb) {
    float px[4] = {ox + ax + nx, ox + bx + nx, ox + bx - nx, ox + ax - nx};
    float py[4] = {oy + ay + ny, oy + by + ny, oy + by - ny, oy + ay - ny};
    float u[4] = {ua, ub, ub, ua};
    float v[4] = {v0, v0, v1, v1};
    Colour cs[4] = {ca, cb, cb, ca};
    PushQuad(px, py, u, v, cs);
  };
  // Caps of 1 extend each end by width along the line, shaded in the end's colour.
  if (caps == 1) band(x1 - ux * width, y1 - uy * width, x1, y1, u0, um, c1, c1);
  band(x1, y1, x2, y2, um, um, c1, c2);
  if (caps == 1) band(x2, y2, x2 + ux * width, y2 + uy * width, um, u1, c2, c2);
}

void EndTexturedLines() {
  // Sends the lines still in the batch to the GPU.
  if (Drawing()) Flush();
}
