// Image fonts: TrueType glyphs rasterised by FreeType into a white atlas whose alpha is the
// coverage, and the built-in bitmap font.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "platform/font_internal.h"

namespace {

#include "platform/builtin_font.inc"

FT_Library g_library = nullptr;

// The key under which a TrueType font keeps its replacement glyph (beyond every code point).
constexpr uint32_t kLackingGlyph = 0xFFFFFFFFu;

// Starts FreeType on first use; a failed start leaves g_library null, so a later call tries again.
bool Library() {
  if (!g_library && FT_Init_FreeType(&g_library) != 0) g_library = nullptr;
  return g_library != nullptr;
}

// Finds room for a w x h picture (with a one-pixel gap around it), growing the atlas as needed.
void Place(TImageFontData& font, int w, int h, int& x, int& y) {
  if (font.atlas.empty())
    font.atlas.assign(static_cast<size_t>(font.atlas_width) * font.atlas_height * 4, 0);
  // The picture and a gap on each side must fit across. Each doubling copies every old row into
  // the left half of a row twice as long, so glyphs already placed keep their coordinates.
  while (w + 2 > font.atlas_width) {
    std::vector<uint8_t> wider(static_cast<size_t>(font.atlas_width) * 2 * font.atlas_height * 4,
                               0);
    for (int r = 0; r < font.atlas_height; ++r)
      std::memcpy(wider.data() + static_cast<size_t>(r) * font.atlas_width * 8,
                  font.atlas.data() + static_cast<size_t>(r) * font.atlas_width * 4,
                  static_cast<size_t>(font.atlas_width) * 4);
    font.atlas.swap(wider);
    font.atlas_width *= 2;
    font.resized = true;
  }
  // When the picture and its gap overrun the shelf, a new shelf starts one pixel below the tallest
  // picture of the old one.
  if (font.shelf_x + w + 1 > font.atlas_width) {
    font.shelf_y += font.shelf_height + 1;
    font.shelf_x = 1;
    font.shelf_height = 0;
  }
  // Rows are stored top to bottom, so growing the height only appends zero rows.
  while (font.shelf_y + h + 1 > font.atlas_height) {
    font.atlas.resize(font.atlas.size() * 2, 0);
    font.atlas_height *= 2;
    font.resized = true;
  }
  x = font.shelf_x;
  y = font.shelf_y;
  font.shelf_x += w + 1;
  font.shelf_height = std::max(font.shelf_height, h);
  font.dirty = true;
}

void PutCoverage(TImageFontData& font, int x, int y, uint8_t coverage) {
  uint8_t* p = font.atlas.data() + (static_cast<size_t>(y) * font.atlas_width + x) * 4;
  p[0] = p[1] = p[2] = 255;
  p[3] = coverage;
}

// Draws the font's glyph of that index (0 is the replacement glyph) into the atlas.
TGlyph RasteriseFreeType(TImageFontData& font, FT_UInt index) {
  TGlyph glyph;
  FT_Face face = font.face;
  // A glyph that fails to load falls back to glyph 0. If that fails too, or was the one asked for,
  // an empty glyph is returned.
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0 &&
      (index == 0 || FT_Load_Glyph(face, 0, FT_LOAD_RENDER) != 0))
    return glyph;
  FT_GlyphSlot slot = face->glyph;
  // The advance is 26.6 fixed point rounded to pixels: 10.5 px is 672, and (672 + 32) >> 6 = 11.
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  const FT_Bitmap& bm = slot->bitmap;
  // The smooth border is never written, so it keeps the atlas's zero alpha and filtering fades out
  // at the glyph's edge.
  int border = font.smooth ? 1 : 0;
  int bw = static_cast<int>(bm.width), bh = static_cast<int>(bm.rows);
  if (bw == 0 || bh == 0) return glyph;
  glyph.width = bw + 2 * border;
  glyph.height = bh + 2 * border;
  glyph.left = slot->bitmap_left - border;
  // bitmap_top counts up from the baseline, which lies ascent rows below the top of the line.
  glyph.top = font.ascent - slot->bitmap_top - border;
  Place(font, glyph.width, glyph.height, glyph.atlas_x, glyph.atlas_y);
  for (int r = 0; r < bh; ++r) {
    const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
    for (int c = 0; c < bw; ++c) {
      // Mono rows pack 8 pixels per byte, high bit first: column 10 is bit 5 of byte 1.
      uint8_t v =
          bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[c >> 3] >> (7 - (c & 7))) & 1) * 255 : src[c];
      PutCoverage(font, glyph.atlas_x + border + c, glyph.atlas_y + border + r, v);
    }
  }
  return glyph;
}

TGlyph RasteriseBuiltin(TImageFontData& font, uint32_t code_point) {
  if (code_point < kBuiltinFontFirst || code_point > kBuiltinFontLast) code_point = '?';
  TGlyph glyph;
  glyph.advance = font.size;
  glyph.width = kBuiltinFontCellWidth;
  glyph.height = kBuiltinFontCellHeight;
  Place(font, glyph.width, glyph.height, glyph.atlas_x, glyph.atlas_y);
  const unsigned char* rows =
      kBuiltinFontRows + (code_point - kBuiltinFontFirst) * kBuiltinFontCellHeight;
  for (int r = 0; r < kBuiltinFontCellHeight; ++r)
    for (int c = 0; c < kBuiltinFontCellWidth; ++c)
      PutCoverage(font, glyph.atlas_x + c, glyph.atlas_y + r, (rows[r] & (0x80 >> c)) ? 255 : 0);
  return glyph;
}

}  // namespace

TImageFontData::~TImageFontData() {
  ReleaseTexture(texture);
  if (face) FT_Done_Face(face);
}

TImageFont MakeFreeTypeFont(std::vector<uint8_t> bytes, int size, int style) {
  if (bytes.empty() || !Library()) return nullptr;
  size = std::clamp(size, 1, kMaxFontSize);
  auto font = std::make_shared<TImageFontData>();
  // The bytes move into the font first, because a FreeType memory face reads them for as long as
  // it lives.
  font->file = std::move(bytes);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(g_library, font->file.data(), static_cast<FT_Long>(font->file.size()), 0,
                         &face) != 0)
    return nullptr;
  // The face is stored before the size is set, so an early return still frees it through the
  // destructor.
  font->face = face;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return nullptr;
  font->size = size;
  font->smooth = (style & kSmoothFont) != 0;
  // Ascent rounds up and descent rounds down: an ascender of 973 and a descender of -288 (26.6)
  // give 16 and -5, so the height is 21.
  int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
  int descent = static_cast<int>(face->size->metrics.descender >> 6);
  font->ascent = ascent;
  font->height = std::max(1, ascent - descent);
  return font;
}

TImageFontData& BuiltinFont() {
  static TImageFontData font = [] {
    TImageFontData f;
    f.size = 7;  // the advance of every glyph
    f.ascent = 10;
    f.height = kBuiltinFontCellHeight;
    return f;
  }();
  return font;
}

const TGlyph& FontGlyph(TImageFontData& font, uint32_t code_point) {
  auto it = font.glyphs.find(code_point);
  if (it != font.glyphs.end()) return it->second;
  // Every character the font lacks shares one replacement glyph, drawn into the atlas once.
  FT_UInt index = font.face ? FT_Get_Char_Index(font.face, code_point) : 0;
  // A face lacks a character whose index is 0.
  bool lacking =
      font.face ? index == 0 : code_point < kBuiltinFontFirst || code_point > kBuiltinFontLast;
  if (lacking) {
    // A face keeps its shared glyph under kLackingGlyph. The built-in font keeps it under '?'
    // itself, so a later request for '?' finds it.
    uint32_t shared = font.face ? kLackingGlyph : static_cast<uint32_t>('?');
    auto found = font.glyphs.find(shared);
    if (found == font.glyphs.end()) {
      TGlyph glyph = font.face ? RasteriseFreeType(font, 0) : RasteriseBuiltin(font, shared);
      found = font.glyphs.emplace(shared, glyph).first;
    }
    TGlyph glyph = found->second;
    // Each lacking code point gets its own entry copying the shared glyph, so its next lookup hits
    // the cache.
    return font.glyphs.emplace(code_point, glyph).first->second;
  }
  TGlyph glyph = font.face ? RasteriseFreeType(font, index) : RasteriseBuiltin(font, code_point);
  return font.glyphs.emplace(code_point, glyph).first->second;
}

void StartImageFonts() {
  Library();
}
