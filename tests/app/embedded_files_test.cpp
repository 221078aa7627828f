// Checks the embedded pictures and fonts against what the game loads from them.
#include "app/embedded_files.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/files.h"
#include "platform/graphics.h"

namespace {

// Registers the embedded files once for the whole suite, before any test reads them through the
// incbin prefix.
class EmbeddedFiles : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterEmbeddedFiles(); }
};

TEST_F(EmbeddedFiles, PicturesHaveTheirFormatAndSize) {
  struct Case {
    const char* name;
    const char* magic;
    int width, height;
    bool alpha;
  };
  // Each entry gives the leading signature bytes of its format, the size in pixels and whether the
  // picture has an alpha channel.
  const Case cases[] = {
      {"Inc/Splash1.jpg", "\xff\xd8\xff", 800, 600, false},
      {"Inc/Flare.png", "\x89PNG", 21, 21, false},
      {"Inc/glowing_dot.png", "\x89PNG", 128, 128, true},
      {"Inc/Instrucs.png", "\x89PNG", 800, 600, true},
  };
  for (const Case& c : cases) {
    std::string path = std::string(kIncbinPrefix) + c.name;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadAllBytes(path, bytes)) << c.name;
    // Only the first strlen(magic) bytes are compared with the signature.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::strlen(c.magic)), c.magic);
    TPixmap p = LoadPixmap(path);
    ASSERT_TRUE(p) << c.name;
    EXPECT_EQ(PixmapWidth(p), c.width) << c.name;
    EXPECT_EQ(PixmapHeight(p), c.height) << c.name;
    // Alpha must match both ways: pictures listed without alpha must also load without it.
    EXPECT_EQ(PixmapHasAlpha(p), c.alpha) << c.name;
  }
}

TEST_F(EmbeddedFiles, FlareIsBrightInTheMiddleAndBlackAtTheRim) {
  TPixmap p = LoadPixmap("incbin::Inc/Flare.png");
  ASSERT_TRUE(p);
  // Pixels are read as 32-bit words with blue in the low byte, red in bits 16 to 23 and alpha in
  // the top byte.
  uint32_t centre = ReadPixel(p, 10, 10);
  EXPECT_GT(centre & 0xFF, 200u);                   // blue
  EXPECT_GE(centre & 0xFF, (centre >> 16) & 0xFF);  // bluer than red
  // The corners and the edge midpoints must be near black, with each channel at most 3.
  for (auto [x, y] : {std::pair{0, 0}, {20, 0}, {0, 20}, {20, 20}, {10, 0}, {0, 10}})
    EXPECT_LE(ReadPixel(p, x, y) & 0xFFFFFF, 0x030303u) << x << "," << y;
}

TEST_F(EmbeddedFiles, GlowDotIsWhiteWithAlphaFallingFromTheCentre) {
  TPixmap p = LoadPixmap("incbin::Inc/glowing_dot.png");
  ASSERT_TRUE(p);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) ASSERT_EQ(ReadPixel(p, x, y) & 0xFFFFFF, 0xFFFFFFu);
  auto alpha = [&](int x, int y) { return static_cast<int>(ReadPixel(p, x, y) >> 24); };
  EXPECT_EQ(alpha(63, 63), 255);
  EXPECT_EQ(alpha(64, 64), 255);
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(127, 127), 0);
  // Along row 63 the alpha must never rise moving right from the centre.
  int last = 255;
  for (int x = 64; x < 128; ++x) {
    EXPECT_LE(alpha(x, 63), last) << x;
    last = alpha(x, 63);
  }
  // The distances are measured from the centre at 63.5, so x = 74 lies 10.5 from it.
  EXPECT_NEAR(alpha(74, 63), 27, 3);  // 10.5 from the centre
  EXPECT_NEAR(alpha(95, 63), 15, 3);  // 31.5
  EXPECT_NEAR(alpha(127, 63), 1, 1);  // 63.5
}

TEST_F(EmbeddedFiles, FontsLoadAtTheSizesTheGameUses) {
  for (auto [name, size] : {std::pair{"incbin::Inc/trebucbd.ttf", 14},
                            {"incbin::Inc/goodtime.ttf", 14},
                            {"incbin::Inc/goodtime.ttf", 24},
                            {"incbin::Inc/goodtime.ttf", 32}}) {
    TImageFont font = LoadImageFont(name, size, kSmoothFont);
    ASSERT_TRUE(font) << name;
    SetImageFont(font);
    // These are loose checks: the 18-character string must be wider than five times the size, and
    // a capital must be at least the size tall.
    EXPECT_GT(TextWidth("VELQUOR 0123456789"), size * 5) << name << " " << size;
    EXPECT_GE(TextHeight("A"), size) << name << " " << size;
  }
  // Deselects the font, so the one loaded here is no longer current.
  SetImageFont(nullptr);
}

}  // namespace
