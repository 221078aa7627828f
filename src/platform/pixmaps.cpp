// Pixmaps: pixels in memory, read from and written to picture files, and grabs of the back
// buffer.
#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>

#include "platform/draw_internal.h"
#include "platform/files.h"
#include "platform/pixmap_internal.h"

using namespace gfx;

TPixmap CreatePixmap(int width, int height) {
  return NewPixmap(width, height);
}

TPixmap LoadPixmapPNG(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadAllBytes(path, bytes)) return nullptr;
  return DecodePNG(bytes);
}

TPixmap LoadPixmap(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadAllBytes(path, bytes)) return nullptr;
  return DecodePicture(bytes);
}

int PixmapWidth(const TPixmap& pixmap) {
  return pixmap ? pixmap->width : 0;
}

int PixmapHeight(const TPixmap& pixmap) {
  return pixmap ? pixmap->height : 0;
}

bool PixmapHasAlpha(const TPixmap& pixmap) {
  return pixmap && pixmap->has_alpha;
}

// The stored bytes R, G, B, A are packed as 0xAARRGGBB: bytes 10, 20, 30, 255 give 0xFF0A141E. An
// empty pixmap or a point outside it gives 0, the same value as a transparent black pixel.
uint32_t ReadPixel(const TPixmap& pixmap, int x, int y) {
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width || y >= pixmap->height) return 0;
  const uint8_t* p = &pixmap->rgba[(static_cast<size_t>(y) * pixmap->width + x) * 4];
  return (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
         (static_cast<uint32_t>(p[1]) << 8) | p[2];
}

// The inverse of ReadPixel: 0xFF0A141E stores 10, 20, 30, 255. A write outside the pixmap is
// dropped without notice.
void WritePixel(const TPixmap& pixmap, int x, int y, uint32_t argb) {
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width || y >= pixmap->height) return;
  uint8_t* p = &pixmap->rgba[(static_cast<size_t>(y) * pixmap->width + x) * 4];
  p[0] = static_cast<uint8_t>(argb >> 16);
  p[1] = static_cast<uint8_t>(argb >> 8);
  p[2] = static_cast<uint8_t>(argb);
  p[3] = static_cast<uint8_t>(argb >> 24);
}

bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path) {
  return pixmap && EncodePNGFile(*pixmap, path);
}

// Clips the rectangle to the display, reads the whole drawable back and samples one drawable pixel
// for each display pixel. Alpha is always set to 255.
TPixmap GrabPixmap(int x, int y, int width, int height) {
  if (!Drawing()) return nullptr;
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(g_display.width, x + width), y1 = std::min(g_display.height, y + height);
  if (x1 <= x0 || y1 <= y0) return nullptr;
  // Flush and glFinish come first so that everything drawn so far is in the buffer that
  // glReadPixels reads.
  Flush();
  glFinish();
  int dw = g_display.drawable_width, dh = g_display.drawable_height;
  std::vector<uint8_t> whole(static_cast<size_t>(dw) * dh * 4);
  glReadPixels(0, 0, dw, dh, GL_RGBA, GL_UNSIGNED_BYTE, whole.data());
  TPixmap out = NewPixmap(x1 - x0, y1 - y0);
  float s = g_display.map_scale;
  for (int j = 0; j < out->height; ++j) {
    // The centre of each display pixel goes through the display's scale and offset and is clamped
    // to the drawable: with map_scale 2 and map_y 0, display row 3 reads drawable row 7. OpenGL
    // counts rows from the bottom, hence dh - 1 - py.
    int py = std::clamp(static_cast<int>(g_display.map_y + (y0 + j + 0.5f) * s), 0, dh - 1);
    const uint8_t* row = &whole[static_cast<size_t>(dh - 1 - py) * dw * 4];
    for (int i = 0; i < out->width; ++i) {
      int px = std::clamp(static_cast<int>(g_display.map_x + (x0 + i + 0.5f) * s), 0, dw - 1);
      uint8_t* p = &out->rgba[(static_cast<size_t>(j) * out->width + i) * 4];
      std::memcpy(p, row + static_cast<size_t>(px) * 4, 3);
      p[3] = 255;
    }
  }
  return out;
}
