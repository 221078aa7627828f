// Lap times, positions, points and screen modes must read at a glance in every face and size the
// menus and the race display use. Each glyph is rasterised as the game does it, cropped to its
// ink and scaled into one box; two glyphs count as apart when they differ in enough of the
// pixels that either of them inks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/font_internal.h"
#include "platform/text.h"

namespace {

struct Face {
  const char* file;
  int size;
};
// Every face and size the skin, the settings window and the presentation load.
constexpr Face kFaces[] = {{"trebucbd.ttf", 14}, {"goodtime.ttf", 14}, {"goodtime.ttf", 18},
                           {"goodtime.ttf", 24}, {"goodtime.ttf", 32}, {"goodtime.ttf", 44}};

// A plain sans's closest digits differ in about a fifth of their ink.
constexpr double kLeastDifference = 0.12;
constexpr int kBox = 32;

TImageFont Load(const Face& face) {
  std::vector<uint8_t> bytes;
  if (!ReadAllBytes(std::string(VQ_SOURCE_DIR) + "/data/Inc/" + face.file, bytes)) return nullptr;
  return MakeFreeTypeFont(std::move(bytes), face.size, kSmoothFont);
}

std::string Name(const Face& face) {
  return face.file + std::string(" ") + std::to_string(face.size);
}

// A glyph's coverage cropped to the pixels it inks (half coverage or more).
struct Ink {
  int width = 0, height = 0;
  std::vector<int> coverage;
  int At(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : coverage[y * width + x];
  }
};

Ink InkOf(TImageFontData& font, uint32_t code_point) {
  const TGlyph& g = FontGlyph(font, code_point);
  auto alpha = [&](int x, int y) {
    return int{
        font.atlas[(static_cast<size_t>(g.atlas_y + y) * font.atlas_width + g.atlas_x + x) * 4 +
                   3]};
  };
  int x0 = g.width, y0 = g.height, x1 = -1, y1 = -1;
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      if (alpha(x, y) >= 128) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  Ink ink;
  if (x1 < 0) return ink;
  ink.width = x1 - x0 + 1;
  ink.height = y1 - y0 + 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) ink.coverage.push_back(alpha(x, y));
  return ink;
}

// The ink scaled to width x kBox (bilinear, 4 x 4 samples a pixel), centred in a box `box` wide;
// true where the result is inked.
std::vector<bool> Scaled(const Ink& ink, int width, int box) {
  std::vector<bool> out(static_cast<size_t>(box) * kBox, false);
  const int left = (box - width) / 2;
  for (int y = 0; y < kBox; ++y)
    for (int x = 0; x < width; ++x) {
      double sum = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          double u = (x + (sx + 0.5) / 4) * ink.width / width - 0.5;
          double v = (y + (sy + 0.5) / 4) * ink.height / kBox - 0.5;
          int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
          double fu = u - iu, fv = v - iv;
          sum += (ink.At(iu, iv) * (1 - fu) + ink.At(iu + 1, iv) * fu) * (1 - fv) +
                 (ink.At(iu, iv + 1) * (1 - fu) + ink.At(iu + 1, iv + 1) * fu) * fv;
        }
      out[static_cast<size_t>(y) * box + left + x] = sum / 16 >= 128;
    }
  return out;
}

// The share of the pixels inked by either picture that only one of them inks.
double Difference(const std::vector<bool>& a, const std::vector<bool>& b) {
  int either = 0, one = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  return either ? static_cast<double>(one) / either : 0;
}

// Both stretched to the same square box: digits share one width in a table, so only their shapes
// tell them apart.
double ShapeDifference(const Ink& a, const Ink& b) {
  return Difference(Scaled(a, kBox, kBox), Scaled(b, kBox, kBox));
}

// Both brought to the same height with their proportions kept: a letter beside digits shows its
// width too, as "O" does beside "0".
double FormDifference(const Ink& a, const Ink& b) {
  int wa = std::max(1, static_cast<int>(std::lround(a.width * double{kBox} / a.height)));
  int wb = std::max(1, static_cast<int>(std::lround(b.width * double{kBox} / b.height)));
  int box = std::max(wa, wb);
  return Difference(Scaled(a, wa, box), Scaled(b, wb, box));
}

TEST(FontLegibility, EveryTwoDigitsDifferInEveryFaceAndSize) {
  for (const Face& face : kFaces) {
    TImageFont font = Load(face);
    ASSERT_TRUE(font) << Name(face);
    std::vector<Ink> digits;
    for (char c = '0'; c <= '9'; ++c) {
      digits.push_back(InkOf(*font, static_cast<uint32_t>(c)));
      ASSERT_GT(digits.back().height, face.size / 2) << Name(face) << " '" << c << "'";
    }
    for (int a = 0; a < 10; ++a)
      for (int b = a + 1; b < 10; ++b)
        EXPECT_GE(ShapeDifference(digits[a], digits[b]), kLeastDifference)
            << Name(face) << ": " << a << " and " << b;
  }
}

TEST(FontLegibility, LettersDifferFromTheDigitsAndLettersTheyResemble) {
  const char* pairs[] = {"S5", "B8", "O0", "D0", "I1", "l1", "Z2", "G6", "UV"};
  for (const Face& face : kFaces) {
    TImageFont font = Load(face);
    ASSERT_TRUE(font) << Name(face);
    for (const char* pair : pairs) {
      Ink a = InkOf(*font, static_cast<uint32_t>(pair[0]));
      Ink b = InkOf(*font, static_cast<uint32_t>(pair[1]));
      ASSERT_TRUE(a.height > 0 && b.height > 0) << Name(face) << ": " << pair;
      EXPECT_GE(FormDifference(a, b), kLeastDifference) << Name(face) << ": " << pair;
    }
  }
}

// Every character of the shipped texts, and the German letters a player may type in a name, has
// a glyph of its own rather than the face's replacement box.
TEST(FontLegibility, EveryFaceHasTheCharactersOfTheShippedTexts) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadAllBytes(std::string(VQ_SOURCE_DIR) + "/data/Data/Languages/VQ.blf", bytes));
  std::u32string wanted = Utf8Decode(std::string(bytes.begin(), bytes.end()) + "ÄÖÜäöüß");
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  for (const Face& face : kFaces) {
    TImageFont font = Load(face);
    ASSERT_TRUE(font) << Name(face);
    const TGlyph lacking = FontGlyph(*font, 0x10FFFD);  // a private-use point no face draws
    for (char32_t c : wanted) {
      if (c <= U' ') continue;
      const TGlyph& g = FontGlyph(*font, c);
      EXPECT_TRUE(g.atlas_x != lacking.atlas_x || g.atlas_y != lacking.atlas_y)
          << Name(face) << ": U+" << std::hex << static_cast<uint32_t>(c);
    }
  }
}

}  // namespace
