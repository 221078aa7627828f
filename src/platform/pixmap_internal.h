// Inside the drawing layer: the pixmap record and the picture codecs. Not for use outside
// src/platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"

struct TPixmapData {
  int width = 0;
  int height = 0;
  // Row by row from the top, four bytes per pixel in the order red, green, blue, alpha.
  std::vector<uint8_t> rgba;
  bool has_alpha = true;
};

// A pixmap of the given size, transparent black.
TPixmap NewPixmap(int width, int height);

// Decodes a PNG, JPEG or BMP picture (told apart by their first bytes); empty when it cannot.
TPixmap DecodePicture(const std::vector<uint8_t>& bytes);

// Decodes a PNG picture only; empty for anything else.
TPixmap DecodePNG(const std::vector<uint8_t>& bytes);

// Writes the pixmap as an RGBA PNG file; false when it cannot.
bool EncodePNGFile(const TPixmapData& pixmap, const std::string& path);
