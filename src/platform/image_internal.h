// Inside the drawing layer: the image record and the texture pages (the atlas) its frames are
// packed into. Not for use outside src/platform.
#pragma once

#include <vector>

#include "platform/draw_internal.h"
#include "platform/graphics.h"

namespace gfx {

// A GL texture holding the blocks of many small images (shared), or of one large image. Every
// shared page keeps a white block at its top-left corner for shapes, so shapes and images batch.
struct TexturePage {
  unsigned texture = 0;
  int width = 0;
  int height = 0;
  bool filtered = false;
  bool shared = false;
  int live = 0;
  int shelf_x = 0, shelf_y = 0, shelf_height = 0;
  struct Rect {
    int x, y, w, h;
  };
  std::vector<Rect> free_rects;
};

}  // namespace gfx

struct TImageData {
  ~TImageData();

  int width = 0;
  int height = 0;
  float handle_x = 0;
  float handle_y = 0;
  int flags = 0;
  std::vector<TPixmap> frames;

  // The frames lie in one block of a texture page: a grid of cells, each frame framed by a copy
  // of its own edge pixels so that filtering never reaches into a neighbour.
  gfx::TexturePage* page = nullptr;
  int block_x = 0, block_y = 0;  // where the block lies in the page
  int block_w = 0, block_h = 0;  // the room it was given
  int columns = 1;
  bool uploaded = false;
  bool dirty = true;
};

namespace gfx {

// Makes (or refills) a texture of width x height from RGBA rows (nullptr leaves it undefined).
void UploadTexture(unsigned& texture, int width, int height, const uint8_t* rgba, bool filtered,
                   bool mipmapped);

// Gives the image its block in a page and uploads its frames there; false when no room is found.
bool UploadImage(TImageData& image);

// True when the image's frames are in a texture as they are now, uploading them when not.
inline bool ReadyImage(TImageData& image) {
  return (image.page && !image.dirty) || UploadImage(image);
}

// The texture coordinates of the part (sx, sy, sw, sh) of a frame, in its pixels.
inline void FrameUV(const TImageData& image, int frame, float sx, float sy, float sw, float sh,
                    float& u0, float& v0, float& u1, float& v1) {
  int cw = image.width + 2, ch = image.height + 2;
  float ox = static_cast<float>(image.block_x + (frame % image.columns) * cw + 1);
  float oy = static_cast<float>(image.block_y + (frame / image.columns) * ch + 1);
  float pw = static_cast<float>(image.page->width), ph = static_cast<float>(image.page->height);
  u0 = (ox + sx) / pw;
  v0 = (oy + sy) / ph;
  u1 = (ox + sx + sw) / pw;
  v1 = (oy + sy + sh) / ph;
}

// Readies the batch for the image and gives the texture coordinates of a whole frame; false when
// the image cannot be uploaded.
inline bool UseFrameBatch(TImageData& image, int frame, float& u0, float& v0, float& u1,
                          float& v1) {
  if (!ReadyImage(image)) return false;
  UseBatch(image.page->texture, g_state.blend);
  FrameUV(image, frame, 0, 0, static_cast<float>(image.width), static_cast<float>(image.height), u0,
          v0, u1, v1);
  return true;
}

inline bool ValidFrame(const TImage& image, int frame) {
  return image && frame >= 0 && frame < static_cast<int>(image->frames.size());
}

// Readies the batch for shapes, which draw from the white block of a shared page (the current
// batch's when it is one), and gives the block's texture coordinates.
void UseShapeBatch(float& u, float& v);

}  // namespace gfx
