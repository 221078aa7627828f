// The drawing layer on a real OpenGL display (Mesa under Xvfb), checked by reading pixels back.
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "app/embedded_files.h"
#include "platform/files.h"
#include "platform/input.h"
#include "support/test_support.h"

namespace {

// A colour as 0..255 channels; the defaulted equality lets EXPECT_EQ compare pixels directly.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Lets gtest print a failing pixel as (r, g, b) instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Each test gets a fresh 320 x 240 display with default drawing state and a black back buffer; the
// display is closed again after every test.
class DrawTest : public testing::Test {
 protected:
  // Runs once per suite so the "incbin::" paths the tests load resolve to the embedded data.
  static void SetUpTestSuite() { RegisterEmbeddedFiles(); }
  void SetUp() override {
    ASSERT_TRUE(Graphics(320, 240, 0, 0));
    ResetState();
    Cls();
  }
  void TearDown() override { EndGraphics(); }

  // Puts every piece of drawing state back to its default. Tests that switch display mode call it
  // again, because the viewport must cover the new size.
  static void ResetState() {
    SetViewport(0, 0, GraphicsWidth(), GraphicsHeight());
    SetOrigin(0, 0);
    SetRotation(0);
    SetScale(1, 1);
    SetAlpha(1);
    SetColor(255, 255, 255);
    SetBlend(kSolidBlend);
    SetClsColor(0, 0, 0);
    SetMaskColor(0, 0, 0);
    SetImageFont(nullptr);
  }

  // The back buffer's pixel at (x, y).
  static Rgb Pixel(int x, int y) {
    // Grabs a 1 x 1 pixmap; ReadPixel gives packed ARGB, from which the shifts take red, green and
    // blue and drop alpha.
    uint32_t p = ReadPixel(GrabPixmap(x, y, 1, 1), 0, 0);
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
            static_cast<int>(p & 255)};
  }

  // Forces solid blend and alpha 1 so the filled colour lands exactly, whatever state the test
  // set. Blend, alpha and colour stay changed afterwards.
  static void Fill(int x, int y, int w, int h, Rgb c) {
    SetBlend(kSolidBlend);
    SetAlpha(1);
    SetColor(c.r, c.g, c.b);
    DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
             static_cast<float>(h));
  }

  // A one-frame image whose pixels come from a function of (x, y) giving ARGB.
  template <typename F>
  static TImage MakeImage(int w, int h, F argb, int flags = 0) {
    // A single frame; writes happen between LockImage and UnlockImage so they reach the image
    // before it is drawn.
    TImage image = CreateImage(w, h, 1, flags);
    TPixmap p = LockImage(image);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) WritePixel(p, x, y, argb(x, y));
    UnlockImage(image);
    return image;
  }
};

// Allows two levels per channel for rounding in blended results.
bool Near(const Rgb& a, const Rgb& b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Each case paints its destination colour into its own 10-pixel-wide column, then draws the source
// over it with the case's blend and alpha. All columns are read back at their centres afterwards.
// For example, alpha 0.5 mixes (0,0,200) and (200,100,0) into (100,50,100). Light adds the source
// scaled by alpha, so 50+100·0.5 gives 100. Shade multiplies, so 200·128/255 gives about 100.
// Solid ignores the 0.25 alpha, and blend 9 is expected to act like solid.
TEST_F(DrawTest, BlendModesCombineSourceAndDestination) {
  struct Case {
    const char* name;
    int blend;
    Rgb dst, src;
    float alpha;
    Rgb expected;
  };
  const Case cases[] = {
      {"alpha mixes", kAlphaBlend, {0, 0, 200}, {200, 100, 0}, 0.5f, {100, 50, 100}},
      {"light adds", kLightBlend, {50, 60, 70}, {100, 100, 100}, 0.5f, {100, 110, 120}},
      {"light saturates", kLightBlend, {200, 200, 200}, {255, 255, 255}, 1.0f, {255, 255, 255}},
      {"shade multiplies", kShadeBlend, {200, 100, 50}, {128, 255, 0}, 1.0f, {100, 100, 0}},
      {"solid replaces", kSolidBlend, {10, 20, 30}, {200, 100, 0}, 0.25f, {200, 100, 0}},
      {"unknown acts as solid", 9, {10, 20, 30}, {200, 100, 0}, 0.25f, {200, 100, 0}},
  };
  int x = 0;
  for (const Case& c : cases) {
    Fill(x, 0, 10, 10, c.dst);
    SetBlend(c.blend);
    SetAlpha(c.alpha);
    SetColor(c.src.r, c.src.g, c.src.b);
    DrawRect(static_cast<float>(x), 0, 10, 10);
    x += 10;
  }
  x = 0;
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Pixel(x + 5, 5), c.expected)) << c.name << ": " << Pixel(x + 5, 5);
    x += 10;
  }
}

TEST_F(DrawTest, MaskBlendDrawsOnlyPixelsOfAlphaHalfOrMore) {
  // Left column alpha 100, middle 127, right 128, all white.
  TImage image = MakeImage(3, 1, [](int x, int) {
    // 127 and 128 straddle the half-way point, so only the right column should pass the mask test.
    const uint32_t alpha[3] = {100, 127, 128};
    return (alpha[x] << 24) | 0xFFFFFF;
  });
  // A blue background shows through wherever the mask rejects a pixel.
  Fill(0, 0, 20, 20, {0, 0, 255});
  SetBlend(kMaskBlend);
  SetColor(255, 255, 255);
  DrawImage(image, 5, 5);
  EXPECT_EQ(Pixel(5, 5), (Rgb{0, 0, 255}));
  EXPECT_EQ(Pixel(6, 5), (Rgb{0, 0, 255}));
  EXPECT_EQ(Pixel(7, 5), (Rgb{255, 255, 255}));
}

TEST_F(DrawTest, RotatedScaledImageTurnsAboutItsHandle) {
  // 10 x 4: red left half, green right half; handle at the centre.
  TImage image = MakeImage(10, 4, [](int x, int) { return x < 5 ? 0xFFFF0000u : 0xFF00FF00u; });
  // The handle of a 10 x 4 image is its centre, (5, 2).
  MidHandleImage(image);
  EXPECT_FLOAT_EQ(ImageXHandle(image), 5.0f);
  // Scaled by 2 the image is 20 x 8. Turned 90 degrees it covers 8 pixels across (96..103) and 20
  // down (90..109), so x 104 and y 110 lie just outside.
  SetRotation(90);
  SetScale(2, 2);
  DrawImage(image, 100, 100);
  // Turned clockwise a quarter: the left half points up, the image spans x 96..104, y 90..110.
  EXPECT_EQ(Pixel(100, 92), (Rgb{255, 0, 0}));
  EXPECT_EQ(Pixel(100, 108), (Rgb{0, 255, 0}));
  // Row 100 is where the red and green halves meet, so either colour is accepted, but it must be a
  // full, unmixed one.
  EXPECT_EQ(Pixel(96, 100).r + Pixel(96, 100).g, 255);
  EXPECT_EQ(Pixel(95, 100), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(104, 100), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(100, 89), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(100, 110), (Rgb{0, 0, 0}));
}

TEST_F(DrawTest, DrawImageRectFillsExactlyItsRectangle) {
  // A filtered all-white image, so any sampling at its border would show as grey at the corners.
  TImage image = MakeImage(
      4, 4, [](int, int) { return 0xFFFFFFFFu; }, kFilteredImage);
  // With origin (3, 2), the 37 x 23 rect at (10, 20) should cover x 13..49 and y 22..44 inclusive.
  // Each corner must be white and the pixel just beyond each edge black.
  SetOrigin(3, 2);
  DrawImageRect(image, 10, 20, 37, 23);
  const int left = 13, top = 22, right = 13 + 36, bottom = 22 + 22;
  for (auto [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}})
    EXPECT_EQ(Pixel(x, y), (Rgb{255, 255, 255})) << x << "," << y;
  for (auto [x, y] :
       {std::pair{left - 1, top}, {right + 1, top}, {left, top - 1}, {left, bottom + 1}})
    EXPECT_EQ(Pixel(x, y), (Rgb{0, 0, 0})) << x << "," << y;
}

TEST_F(DrawTest, MaskColourIsTransparentInAnImageWithoutAlpha) {
  // The mask colour is set before loading, so it applies as the images are loaded.
  SetMaskColor(255, 0, 255);
  TImage masked = LoadImage(vqtest::Fixture("magenta_rgb.png"));
  TImage plain = LoadImage(vqtest::Fixture("magenta_rgb.png"), kFilteredImage);
  ASSERT_TRUE(masked && plain);
  Fill(0, 0, 40, 10, {0, 0, 80});
  SetBlend(kAlphaBlend);
  SetColor(255, 255, 255);
  // Loaded with default flags, magenta pixels become transparent, so (0,0) keeps the background.
  // Loaded with kFilteredImage, the magenta at (10,0) stays visible.
  DrawImage(masked, 0, 0);
  DrawImage(plain, 10, 0);
  EXPECT_EQ(Pixel(0, 0), (Rgb{0, 0, 80}));
  EXPECT_EQ(Pixel(3, 1), (Rgb{255, 255, 255}));
  EXPECT_EQ(Pixel(10, 0), (Rgb{255, 0, 255}));
}

// Both end points are drawn unless the fifth argument is false, which stops at 49. A zero-length
// line still draws its one pixel, as Plot does.
TEST_F(DrawTest, LinesIncludeTheirLastPixel) {
  SetColor(255, 255, 255);
  DrawLine(10, 10, 20, 10);
  DrawLine(30, 10, 30, 20);
  DrawLine(40, 10, 50, 10, false);
  DrawLine(60, 10, 60, 10);
  Plot(70, 10);
  EXPECT_EQ(Pixel(10, 10).r, 255);
  EXPECT_EQ(Pixel(20, 10).r, 255);
  EXPECT_EQ(Pixel(21, 10).r, 0);
  EXPECT_EQ(Pixel(15, 11).r, 0);
  EXPECT_EQ(Pixel(30, 20).r, 255);
  EXPECT_EQ(Pixel(30, 21).r, 0);
  EXPECT_EQ(Pixel(49, 10).r, 255);
  EXPECT_EQ(Pixel(50, 10).r, 0);
  EXPECT_EQ(Pixel(60, 10).r, 255);
  EXPECT_EQ(Pixel(70, 10).r, 255);
  EXPECT_EQ(Pixel(71, 10).r, 0);
}

TEST_F(DrawTest, ViewportClipsDrawingAndClearing) {
  Fill(0, 0, 100, 100, {0, 0, 255});
  // The viewport covers 10..29 on both axes. Cls clears only that square, and the rect from 25 is
  // cut off at 29.
  SetViewport(10, 10, 20, 20);
  SetClsColor(255, 0, 0);
  Cls();
  SetColor(0, 255, 0);
  DrawRect(25, 25, 100, 100);
  EXPECT_EQ(Pixel(9, 9), (Rgb{0, 0, 255}));
  EXPECT_EQ(Pixel(10, 10), (Rgb{255, 0, 0}));
  EXPECT_EQ(Pixel(29, 29), (Rgb{0, 255, 0}));
  EXPECT_EQ(Pixel(30, 30), (Rgb{0, 0, 255}));
}

TEST_F(DrawTest, TextHasTheWidthItReports) {
  TImageFont font = LoadImageFont("incbin::Inc/trebucbd.ttf", 14);
  ASSERT_TRUE(font);
  SetImageFont(font);
  const std::string text = "Velquor 1234";
  int w = TextWidth(text), h = TextHeight(text);
  EXPECT_GT(w, 60);
  EXPECT_GE(h, 14);
  SetBlend(kAlphaBlend);
  DrawText(text, 50, 50);
  TPixmap shot = GrabPixmap(0, 0, 320, 240);
  // Bounding box of every non-black pixel on the whole screen, i.e. the ink of the text.
  int min_x = 1000, max_x = -1, min_y = 1000, max_y = -1;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x)
      if ((ReadPixel(shot, x, y) & 0xFFFFFF) != 0) {
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
      }
  // Ink may start up to 2 pixels right of the pen and end within the last 3 pixels of the reported
  // width. It must stay inside the reported height.
  EXPECT_GE(min_x, 50);
  EXPECT_LE(min_x, 52);
  EXPECT_LT(max_x, 50 + w);
  EXPECT_GE(max_x, 50 + w - 3);
  EXPECT_GE(min_y, 50);
  EXPECT_LT(max_y, 50 + h);
}

TEST_F(DrawTest, TexturedLineGlowsAlongTheSegmentAndOverItsCaps) {
  TImage dot = LoadImage("incbin::Inc/glowing_dot.png");
  ASSERT_TRUE(dot);
  SetBlend(kLightBlend);
  SetColor(0, 0, 0);  // neither colour nor alpha of the state applies
  SetAlpha(0);
  // The per-vertex ARGB values give the red tint. The glow must reach a little before x 100 but
  // not to 88, and must fade out by 12 pixels above and below the segment.
  BeginTexturedLines();
  DrawTexturedLine(dot, 0, 100, 100, 0xFFFF0000u, 200, 100, 0xFFFF0000u, 10, 1, 0);
  EndTexturedLines();
  // Tinted red only, brightest along the segment (the glow dot's alpha falls off fast).
  Rgb centre = Pixel(150, 100);
  EXPECT_GT(centre.r, 20);
  EXPECT_EQ(centre.g + centre.b, 0);
  EXPECT_GT(centre.r, Pixel(150, 107).r);
  EXPECT_EQ(Pixel(150, 112), (Rgb{0, 0, 0}));
  EXPECT_GT(Pixel(96, 100).r, 0);  // the cap reaches past the start
  EXPECT_EQ(Pixel(88, 100), (Rgb{0, 0, 0}));
  EXPECT_EQ(Pixel(212, 100), (Rgb{0, 0, 0}));
}

TEST_F(DrawTest, QuadsOfOneTextureAndBlendGoInOneCall) {
  // Small images and shapes share a texture; a large image has one of its own.
  TImage a = MakeImage(2, 2, [](int, int) { return 0xFFFFFFFFu; });
  TImage b = MakeImage(2, 2, [](int, int) { return 0xFFFF0000u; });
  TImage large = MakeImage(600, 4, [](int, int) { return 0xFF00FF00u; });
  // Two small images and the rects share one texture and one blend, so the whole frame is one draw
  // call.
  for (int i = 0; i < 100; ++i) {
    DrawImage(i % 2 ? a : b, static_cast<float>(i), 0);
    DrawRect(static_cast<float>(i), 10, 1, 1);
  }
  // Flip ends the frame, which is what DrawCallsLastFrame counts.
  Flip(0);
  EXPECT_EQ(DrawCallsLastFrame(), 1);
  for (int i = 0; i < 10; ++i) {
    // Switching blend on every quad breaks the batch each time: 10 draws, 10 calls.
    SetBlend(i % 2 ? kAlphaBlend : kLightBlend);
    DrawImage(a, static_cast<float>(i), 0);
  }
  Flip(0);
  EXPECT_EQ(DrawCallsLastFrame(), 10);
  // The 600-wide image has its own texture, so alternating with it also costs a call per draw.
  for (int i = 0; i < 10; ++i) DrawImage(i % 2 ? a : large, static_cast<float>(i), 0);
  Flip(0);
  EXPECT_EQ(DrawCallsLastFrame(), 10);
}

TEST_F(DrawTest, ImagesKeepTheirPixelsWhileOthersComeAndGo) {
  // Enough 120 x 120 images to fill more than one shared texture; then every other one is freed
  // and its place taken by a new one.
  auto colour = [](int i, int generation) {
    // Red is the low 8 bits of i and blue is 100 per 256 images, so images 0..299 all get distinct
    // colours. Green 0x32 or 0xC8 marks which generation an image belongs to.
    return 0xFF000000u | (static_cast<uint32_t>(i & 255) << 16) | (generation ? 0xC800u : 0x3200u) |
           static_cast<uint32_t>((i >> 8) * 100);
  };
  std::vector<TImage> images;
  for (int i = 0; i < 300; ++i)
    images.push_back(MakeImage(120, 120, [&](int, int) { return colour(i, 0); }));
  // Each image is shrunk to 4 x 4 on a 5-pixel grid, 60 per row and 5 rows, inside 300 x 25. The
  // sample is taken at each cell's centre.
  auto draw_and_check = [&](const std::vector<int>& generation) {
    Cls();
    for (int i = 0; i < 300; ++i)
      DrawImageRect(images[i], static_cast<float>((i % 60) * 5), static_cast<float>((i / 60) * 5),
                    4, 4);
    TPixmap shot = GrabPixmap(0, 0, 300, 25);
    for (int i = 0; i < 300; ++i)
      ASSERT_EQ(ReadPixel(shot, (i % 60) * 5 + 2, (i / 60) * 5 + 2), colour(i, generation[i]))
          << "image " << i;
  };
  std::vector<int> generation(300, 0);
  for (int i = 0; i < 300; ++i) DrawImage(images[i], -200, -200);  // placed in order
  draw_and_check(generation);
  // Dropping the handles frees every even image before its replacement is made, so new images can
  // reuse the freed places.
  for (int i = 0; i < 300; i += 2) images[i] = nullptr;
  for (int i = 0; i < 300; i += 2) {
    images[i] = MakeImage(120, 120, [&](int, int) { return colour(i, 1); });
    generation[i] = 1;
  }
  draw_and_check(generation);
  // A drawn image that is changed shows its new pixels from the next draw on.
  WritePixel(LockImage(images[1]), 0, 0, 0xFFFFFFFFu);
  UnlockImage(images[1]);
  DrawImage(images[1], 0, 100);
  EXPECT_EQ(Pixel(0, 100), (Rgb{255, 255, 255}));
  // Image 1 is red 1, green 0x32, blue 0, so its second pixel keeps that colour next to the
  // rewritten white one.
  EXPECT_EQ(Pixel(1, 100), (Rgb{1, 0x32, 0}));
}

TEST_F(DrawTest, ChangingTheDisplayKeepsImagesAndFonts) {
  // The image and font are created on a 600 x 400 display and must still draw after the switch to
  // 800 x 600.
  ASSERT_TRUE(Graphics(600, 400));
  TImage image = MakeImage(8, 8, [](int, int) { return 0xFF00FF00u; });
  TImageFont font = LoadImageFont("incbin::Inc/goodtime.ttf", 24);
  SetImageFont(font);
  DrawImage(image, 0, 0);
  DrawText("A", 20, 0);
  Flip(0);
  ASSERT_TRUE(Graphics(800, 600));
  EXPECT_EQ(GraphicsWidth(), 800);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  // The new display's viewport already spans 800 x 600. The state is reset anyway, and the font
  // set again, before drawing.
  ResetState();
  SetImageFont(font);
  Cls();
  DrawImage(image, 700, 500);
  DrawText("A", 720, 500);
  EXPECT_EQ(Pixel(704, 504), (Rgb{0, 255, 0}));
  TPixmap text = GrabPixmap(720, 500, 30, 30);
  int lit = 0;
  for (int j = 0; j < 30; ++j)
    for (int i = 0; i < 30; ++i) lit += (ReadPixel(text, i, j) & 0xFFFFFF) != 0;
  // More than 20 lit pixels in the 30 x 30 box shows the glyph "A" was drawn.
  EXPECT_GT(lit, 20);
}

// When the system resizes the window, the display is fitted into the new size at once, so the
// mouse maps onto the letterboxed display.
TEST_F(DrawTest, AResizedWindowMapsTheDisplayAgain) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  ASSERT_TRUE(window);
  // The window is resized, then polled up to 50 times, 10 ms apart, until the drawable is 640
  // wide.
  SDL_SetWindowSize(window, 640, 240);  // twice as wide: bars of 160 pixels left and right
  for (int i = 0; i < 50; ++i) {
    PollSystem();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    if (w == 640) break;
    SDL_Delay(10);
  }
  PollSystem();
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  // The 320-wide display sits centred in 640, (640-320)/2 = 160 from the left, so window x 192
  // should map to display x 32.
  e.motion.x = 160 + 32;
  e.motion.y = 120;
  SDL_PushEvent(&e);
  PollSystem();
  EXPECT_EQ(MouseX(), 32);
  EXPECT_EQ(MouseY(), 120);
}

TEST_F(DrawTest, FullScreenDrawsTheWholeDisplayOnALargerScreen) {
  std::vector<TGraphicsMode> modes = GraphicsModes();
  ASSERT_FALSE(modes.empty());
  // A second call must return as many modes as the first.
  EXPECT_GE(modes[0].depth, 24);
  EXPECT_EQ(GraphicsModes().size(), modes.size());
  // The virtual screen keeps its own size, so the display is fitted into it.
  ASSERT_TRUE(Graphics(400, 300, 32, 60));
  EXPECT_EQ(GraphicsWidth(), 400);
  ResetState();
  Cls();
  Fill(0, 0, 4, 4, {255, 0, 0});
  Fill(396, 296, 4, 4, {0, 255, 0});
  EXPECT_EQ(Pixel(1, 1), (Rgb{255, 0, 0}));
  EXPECT_EQ(Pixel(398, 298), (Rgb{0, 255, 0}));
  EXPECT_EQ(Pixel(200, 150), (Rgb{0, 0, 0}));
  // Returning to a 320 x 240 display must leave drawing working again.
  ASSERT_TRUE(Graphics(320, 240));
  ResetState();
  Fill(0, 0, 4, 4, {0, 0, 255});
  EXPECT_EQ(Pixel(1, 1), (Rgb{0, 0, 255}));
}

}  // namespace
