// An animation strip: one image cut into cells of equal size, row by row, drawn a frame at a
// time. Each frame keeps its texture rectangle (left, top, right, bottom) as fractions of the
// image padded to powers of two, and is drawn offset by the strip's origin.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/core/object.h"
#include "platform/graphics.h"

class qel_TAnimImage : public qel_TObject {
 public:
  TImage Image;
  // Not used by the strip's operations.
  int width = 0;
  int height = 0;
  std::vector<float> u0, v0, u1, v1;
  // A frame drawn at (x, y) starts at (x - originX, y - originY).
  int originX = 0;
  int originY = 0;

  // A new strip of the whole cells of the image file (or "incbin::" name) loaded with the flags;
  // no frames when the file does not load or a cell size is below 1 pixel. Writes the frame count
  // to the debug output.
  static std::shared_ptr<qel_TAnimImage> Load(const std::string& source, float cell_width,
                                              float cell_height, int origin_x, int origin_y,
                                              int flags);
  // The smallest power of two that is at least n (1 for n of 1 or less).
  static float Pow2Size(int n);
  // Drops the strip's image; 0.
  static int Free(qel_TAnimImage* strip);

  // Draws the frame stretched to width x height at (x, y) less the origin, mirrored along x or y
  // by a flip of 1; a flip other than 0 and 1, or a frame the strip does not have, draws
  // nothing. 0.
  int Draw(float x, float y, float width, float height, int frame, int flip_x, int flip_y);
  int Frames() const { return static_cast<int>(u0.size()); }
};
