/*
 * Loads an image as a grid of equal cells and draws one cell at a time. Load stores each frame's
 * corners as fractions of the image's size rounded up to powers of two, and Draw multiplies them
 * by the same sizes to get back a pixel rectangle for DrawSubImageRect. Free only empties the
 * image; the frame lists stay, and Draw then returns early because the image is empty.
 */
#include "gui/util/anim_image.h"

#include "gui/core/helpers.h"
#include "platform/text.h"

std::shared_ptr<qel_TAnimImage> qel_TAnimImage::Load(const std::string& source, float cell_width,
                                                     float cell_height, int origin_x, int origin_y,
                                                     int flags) {
  auto strip = std::make_shared<qel_TAnimImage>();
  strip->Image = LoadImage(source, flags);
  strip->originX = origin_x;
  strip->originY = origin_y;
  float w = static_cast<float>(ImageWidth(strip->Image));
  float h = static_cast<float>(ImageHeight(strip->Image));
  // Only whole cells are frames.
  int columns = cell_width >= 1 ? qel_Trunc(w / cell_width) : 0;
  int rows = cell_height >= 1 ? qel_Trunc(h / cell_height) : 0;
  // Frames run row by row: with 3 columns, frame 4 is column 1 of row 1.
  int frames = columns > 0 && rows > 0 ? columns * rows : 0;
  // Example: w 100 pads to 128, so sx = 0.78125 and u0 = column * cell * sx / w = column * cell /
  // 128; column 1 with 32-pixel cells gives u0 0.25 and u1 0.5.
  float sx = frames > 0 ? w / Pow2Size(static_cast<int>(w)) : 0;
  float sy = frames > 0 ? h / Pow2Size(static_cast<int>(h)) : 0;
  for (int i = 0; i < frames; ++i) {
    float column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
    strip->u0.push_back(column * cell_width * sx / w);
    strip->v0.push_back(row * cell_height * sy / h);
    strip->u1.push_back((column * cell_width * sx + cell_width * sx) / w);
    strip->v1.push_back((row * cell_height * sy + cell_height * sy) / h);
  }
  qel_Debug("Loaded in image with " + IntToString(frames) + " frames.");
  return strip;
}

float qel_TAnimImage::Pow2Size(int n) {
  float size = 1;
  while (size < static_cast<float>(n)) size *= 2;
  return size;
}

int qel_TAnimImage::Free(qel_TAnimImage* strip) {
  if (strip) strip->Image = nullptr;
  return 0;
}

int qel_TAnimImage::Draw(float x, float y, float width, float height, int frame, int flip_x,
                         int flip_y) {
  if (frame < 0 || frame >= Frames() || !Image) return 0;
  // Each flip must be exactly 0 or 1.
  if ((flip_x != 0 && flip_x != 1) || (flip_y != 0 && flip_y != 1)) return 0;
  size_t f = static_cast<size_t>(frame);
  // The texture rectangle back in the image's pixels.
  float pw = Pow2Size(ImageWidth(Image)), ph = Pow2Size(ImageHeight(Image));
  // Back to pixels: u0 0.25 and u1 0.5 times 128 give 32 and 64.
  float left = u0[f] * pw, right = u1[f] * pw, top = v0[f] * ph, bottom = v1[f] * ph;
  // A flip starts at the far edge and uses a negative size: the frame above, flipped along x,
  // gives sx 64 and sw -32.
  float sx = flip_x ? right : left, sw = flip_x ? left - right : right - left;
  float sy = flip_y ? bottom : top, sh = flip_y ? top - bottom : bottom - top;
  DrawSubImageRect(Image, x - static_cast<float>(originX), y - static_cast<float>(originY), width,
                   height, sx, sy, sw, sh, 0);
  return 0;
}
