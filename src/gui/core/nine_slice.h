// Skin images: the files below the skin folder's "/graphics/", and the nine-slice skin that most
// kinds draw. A nine-slice skin cuts the top-left 15 x 15 pixels of its image into nine 5 x 5
// slices (index row * 3 + column) and draws them as a frame of any size: corners at their own
// size, edges stretched along the frame and the centre stretched both ways.
//
// A skin image that is missing gives empty images (size 0, nothing drawn); the first miss of each
// file is written to the application log.
#pragma once

#include <array>
#include <string>

#include "platform/graphics.h"

// The path of a skin file: the skin folder, "/graphics/" and the file.
std::string qel_SkinPath(const std::string& file);

// The skin file as an image with the flags, or none (the miss logged once per path).
TImage qel_LoadSkinImage(const std::string& file, int flags = kDefaultImageFlags);

// The skin file cut into cells of cell_width x cell_height, row by row, count cells from first on
// as frames; none when the file is missing (logged once per path) or holds too few cells.
TImage qel_LoadSkinAnimImage(const std::string& file, int cell_width, int cell_height, int first,
                             int count);

// A new image (default flags) holding a copy of the source's pixels (sx, sy) to
// (sx + width - 1, sy + height - 1); pixels beyond the source are transparent. None for no
// source.
TImage qel_CutImage(const TImage& source, int sx, int sy, int width, int height);

// Draws frame 0 stretched to width x height at (x, y); nothing when either size is not positive.
void qel_DrawStretched(const TImage& image, float x, float y, float width, float height);

class qel_TNineSlice {
 public:
  std::array<TImage, 9> gImage;

  // Loads the skin file and replaces the nine slices with new ones cut from it; with no file the
  // slices become empty.
  void Cut(const std::string& file);

  // Draws the frame at (px, py), w x h, under the current colour and alpha. Stretches that a
  // frame narrower or lower than 10 pixels leaves without room are not drawn.
  void Draw(int px, int py, float w, float h) const;

  // Draws the frame without its centre: the corners, then the top, bottom, left and right edges.
  void DrawBorder(int px, int py, float w, float h) const;

  // Draws the centre slice alone stretched over (x, y, w, h).
  void DrawCentre(float x, float y, float w, float h) const;
};
