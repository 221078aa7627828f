// Text: UTF-8 drawn in the current image font from the font's glyph atlas, and its measures.
#include "platform/draw_internal.h"
#include "platform/files.h"
#include "platform/font_internal.h"
#include "platform/image_internal.h"
#include "platform/text.h"

using namespace gfx;

namespace {

void ReadyFont(TImageFontData& font) {
  // The atlas is sent only when the font has no texture yet or is marked dirty. Clearing resized
  // along with dirty means the next upload waits for a new change.
  if (font.texture && !font.dirty) return;
  UploadTexture(font.texture, font.atlas_width, font.atlas_height, font.atlas.data(), font.smooth,
                font.smooth);
  font.dirty = false;
  font.resized = false;
}

TImageFontData& CurrentFont() {
  return g_state.font ? *g_state.font : BuiltinFont();
}

}  // namespace

TImageFont LoadImageFont(const std::string& path, int size, int style) {
  StartImageFonts();
  std::vector<uint8_t> bytes;
  // An unreadable file gives nullptr, and no FreeType font is made.
  if (!ReadAllBytes(path, bytes)) return nullptr;
  return MakeFreeTypeFont(std::move(bytes), size, style);
}

void DrawText(const std::string& text, float x, float y) {
  if (Recording()) {
    // On the display without a window, only the text is kept, and no glyph is looked up.
    Record(DrawOp::kText, x, y).text = text;
    return;
  }
  if (!Drawing() || text.empty()) return;
  TImageFontData& font = CurrentFont();
  std::u32string codes = Utf8Decode(text);
  // Every glyph is looked up before ReadyFont uploads the atlas, so the second loop reads from the
  // texture it sent.
  for (char32_t c : codes) FontGlyph(font, c);
  ReadyFont(font);
  UseBatch(font.texture, g_state.blend);
  float aw = static_cast<float>(font.atlas_width), ah = static_cast<float>(font.atlas_height);
  int pen = 0;
  for (char32_t c : codes) {
    const TGlyph& g = FontGlyph(font, c);
    // A glyph with no width pushes no quad but still moves the pen.
    if (g.width > 0) {
      // With advance 8 and left 1, the second glyph starts at local x 9. Dividing by the atlas
      // size gives u, so atlas_x 64 in a 256-wide atlas is 0.25.
      float x0 = static_cast<float>(pen + g.left), y0 = static_cast<float>(g.top);
      PushLocalQuad(x, y, x0, y0, x0 + g.width, y0 + g.height, g.atlas_x / aw, g.atlas_y / ah,
                    (g.atlas_x + g.width) / aw, (g.atlas_y + g.height) / ah);
    }
    pen += g.advance;
  }
}

int TextWidth(const std::string& text) {
  TImageFontData& font = CurrentFont();
  int width = 0;
  // The advances are summed in font pixels, with no scale or rotation, and no drawing check is
  // made.
  for (char32_t c : Utf8Decode(text)) width += FontGlyph(font, c).advance;
  return width;
}

int TextHeight(const std::string& /*text*/) {
  // The font's height is returned whatever the text, line breaks included.
  return CurrentFont().height;
}
