// Inside the drawing layer: image fonts, their glyphs and the atlas they are packed into. Not for
// use outside src/platform.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/graphics.h"

struct FT_FaceRec_;

struct TGlyph {
  int advance = 0;
  // The glyph picture relative to the pen: left edge and top edge below the line's top.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // Where the picture lies in the atlas.
  int atlas_x = 0;
  int atlas_y = 0;
};

struct TImageFontData {
  ~TImageFontData();

  FT_FaceRec_* face = nullptr;
  std::vector<uint8_t> file;  // the font file, which FreeType reads from while the face lives
  int size = 0;
  bool smooth = false;
  int ascent = 0;
  int height = 0;
  std::unordered_map<uint32_t, TGlyph> glyphs;

  // White pixels whose alpha is the glyphs' coverage, row by row.
  int atlas_width = 256;
  int atlas_height = 64;
  std::vector<uint8_t> atlas;
  int shelf_x = 1, shelf_y = 1, shelf_height = 0;

  // The GL texture of the atlas; dirty when the atlas changed since the upload, resized when its
  // size changed.
  unsigned texture = 0;
  bool dirty = true;
  bool resized = true;
};

// The largest pixel size of a TrueType font; larger sizes are made at this one.
inline constexpr int kMaxFontSize = 512;

// Makes a font from a TrueType file's bytes at a pixel size brought into 1 to kMaxFontSize; empty
// when FreeType cannot read it.
TImageFont MakeFreeTypeFont(std::vector<uint8_t> bytes, int size, int style);

// The font used when none is selected.
TImageFontData& BuiltinFont();

// The glyph of a code point, rasterised into the atlas on first use (a missing character gives
// the font's replacement glyph).
const TGlyph& FontGlyph(TImageFontData& font, uint32_t code_point);

// Frees a texture of the drawing layer while its context lives.
void ReleaseTexture(unsigned texture);
