#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/font_internal.h"

namespace {
TImageFont Trebuchet(int size) {
  std::vector<uint8_t> bytes;
  if (!ReadAllBytes(std::string(VQ_SOURCE_DIR) + "/data/Inc/trebucbd.ttf", bytes)) return nullptr;
  return MakeFreeTypeFont(std::move(bytes), size, kSmoothFont);
}
}  // namespace

TEST(ImageFont, SizesOutsideTheRangeAreBroughtIntoIt) {
  struct Case {
    int asked;
    int made;
  } cases[] = {{14, 14}, {512, 512}, {513, 512}, {1 << 30, 512}, {1, 1}, {0, 1}, {-5, 1}};
  for (const Case& c : cases) {
    TImageFont font = Trebuchet(c.asked);
    ASSERT_TRUE(font) << c.asked;
    EXPECT_EQ(font->size, c.made) << c.asked;
  }
}

// Characters a font lacks all draw its one replacement glyph, placed in the atlas once, so a
// text in another script does not fill the atlas (and upload it again) glyph by glyph.
TEST(ImageFont, LackingCharactersShareOneReplacementGlyph) {
  TImageFont font = Trebuchet(14);
  ASSERT_TRUE(font);
  for (TImageFontData* data : {font.get(), &BuiltinFont()}) {
    const TGlyph first = FontGlyph(*data, 0x4E00);  // CJK, in neither font
    const int shelf_x = data->shelf_x, shelf_y = data->shelf_y;
    const size_t atlas = data->atlas.size();
    for (uint32_t c = 0x4E01; c < 0x4E01 + 500; ++c) {
      const TGlyph& g = FontGlyph(*data, c);
      EXPECT_EQ(g.atlas_x, first.atlas_x);
      EXPECT_EQ(g.atlas_y, first.atlas_y);
      EXPECT_EQ(g.advance, first.advance);
    }
    EXPECT_EQ(data->shelf_x, shelf_x);
    EXPECT_EQ(data->shelf_y, shelf_y);
    EXPECT_EQ(data->atlas.size(), atlas);
    // A character the font has gets its own place.
    const TGlyph& a = FontGlyph(*data, 'a');
    EXPECT_TRUE(a.atlas_x != first.atlas_x || a.atlas_y != first.atlas_y);
  }
}
