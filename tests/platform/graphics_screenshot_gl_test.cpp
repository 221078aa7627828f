// Opens the window, draws one frame with every primitive of the drawing layer and writes it as a
// PNG through the layer's own back-buffer grab: <build>/drawing_layer.png.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/embedded_files.h"
#include "platform/files.h"
#include "platform/graphics.h"

namespace {

// Sets the font, alpha blend, a light blue colour and full alpha on every call, so a caption looks
// the same whatever was drawn before it. That state stays set when it returns.
void Label(const TImageFont& font, const std::string& text, float x, float y) {
  SetImageFont(font);
  SetBlend(kAlphaBlend);
  SetColor(120, 220, 255);
  SetAlpha(1);
  DrawText(text, x, y);
}

// Outlines the rectangle with four lines running clockwise from (x, y). Only alpha is put back to
// 1 afterwards; blend and colour stay as set here.
void Frame(float x, float y, float w, float h) {
  SetBlend(kAlphaBlend);
  SetColor(80, 90, 160);
  SetAlpha(0.8f);
  DrawLine(x, y, x + w, y);
  DrawLine(x + w, y, x + w, y + h);
  DrawLine(x + w, y + h, x, y + h);
  DrawLine(x, y + h, x, y);
  SetAlpha(1);
}

// Every asset comes from the embedded files through "incbin::" paths. An ASSERT_TRUE failure
// returns from this helper only: the failure is recorded, and the test goes on to grab a frame
// with nothing drawn.
void DrawEverything() {
  TImage splash = LoadImage("incbin::Inc/Splash1.jpg");
  TImage flare = LoadImage("incbin::Inc/Flare.png");
  TImage dot = LoadImage("incbin::Inc/glowing_dot.png");
  TImageFont small = LoadImageFont("incbin::Inc/trebucbd.ttf", 14);
  TImageFont medium = LoadImageFont("incbin::Inc/goodtime.ttf", 24);
  TImageFont large = LoadImageFont("incbin::Inc/goodtime.ttf", 32);
  ASSERT_TRUE(splash && flare && dot && small && medium && large);

  // The clear colour is global state. It is set again before the second Cls inside the viewport
  // panel.
  SetClsColor(6, 6, 20);
  Cls();

  // The background grid and a wall, as glow lines.
  SetBlend(kLightBlend);
  // Textured lines are drawn between BeginTexturedLines and EndTexturedLines. Each line takes the
  // dot image, frame 0, a start point with its colour, an end point with its colour, and a width.
  // Stepping by 40 gives 21 vertical lines (x 0..800) and 16 horizontal ones (y 0..600). All of
  // them share one colour whose top byte is FF.
  BeginTexturedLines();
  for (int x = 0; x <= 800; x += 40)
    DrawTexturedLine(dot, 0, static_cast<float>(x), 0, 0xFF3040A0u, static_cast<float>(x), 600,
                     0xFF3040A0u, 13, 1, 0);
  for (int y = 0; y <= 600; y += 40)
    DrawTexturedLine(dot, 0, 0, static_cast<float>(y), 0xFF3040A0u, 800, static_cast<float>(y),
                     0xFF3040A0u, 13, 1, 0);
  // Four points make three segments, because i + 1 < 4 stops at i = 2. Each segment starts in one
  // colour and ends in another, and is 50 wide against the grid's 13.
  const float wall[][2] = {{430, 520}, {520, 470}, {640, 500}, {760, 440}};
  for (int i = 0; i + 1 < 4; ++i)
    DrawTexturedLine(dot, 0, wall[i][0], wall[i][1], 0xFFFF30C0u, wall[i + 1][0], wall[i + 1][1],
                     0xFF30E0FFu, 50, 1, 0);
  EndTexturedLines();

  Label(large, "VELQUOR DRAWING LAYER", 20, 16);

  // Images: whole, stretched, a sub-rectangle mirrored, and rotated and scaled about the handle.
  Frame(20, 70, 360, 200);
  Label(small, "images: rect, sub-rect mirrored, rotated and scaled", 28, 74);
  SetBlend(kAlphaBlend);
  SetColor(255, 255, 255);
  DrawImageRect(splash, 30, 96, 200, 150);
  // The source starts at x 400 with width -400, so it runs back to 0. This is the "sub-rect
  // mirrored" of the caption, drawn into a 130 x 80 box.
  DrawSubImageRect(splash, 240, 96, 130, 80, 400, 0, -400, 250);
  SetBlend(kLightBlend);
  // Moves the handle to the centre, so the rotation and scale below turn and stretch each flare
  // about its middle.
  MidHandleImage(flare);
  const int colours[][3] = {
      {255, 80, 80}, {80, 255, 120}, {80, 160, 255}, {255, 220, 60}, {255, 90, 255}};
  // Five flares step through rotation and scale. For example, i = 4 gives rotation 80, scale 2.6 x
  // 1.4, drawn at x 359.
  for (int i = 0; i < 5; ++i) {
    SetColor(colours[i][0], colours[i][1], colours[i][2]);
    SetRotation(static_cast<float>(i * 20));
    SetScale(1.0f + i * 0.4f, 0.6f + i * 0.2f);
    DrawImage(flare, 255.0f + i * 26, 225);
  }
  // Rotation and scale are global and also apply to images and text drawn later, so both are reset
  // here.
  SetRotation(0);
  SetScale(1, 1);

  // Blend modes over a chequer board.
  Frame(400, 70, 380, 200);
  Label(small, "blends: mask, solid, alpha, light, shade", 408, 74);
  // A 34 x 8 board of 10-pixel cells covers 340 x 80 from (410, 110). The parity of cx + cy
  // alternates grey 200 and 90.
  for (int cy = 0; cy < 8; ++cy)
    for (int cx = 0; cx < 34; ++cx) {
      SetBlend(kSolidBlend);
      int v = (cx + cy) % 2 ? 200 : 90;
      SetColor(v, v, v);
      DrawRect(410.0f + cx * 10, 110.0f + cy * 10, 10, 10);
    }
  // Builds a disc whose alpha falls with the square of its distance from the centre (29.5, 29.5),
  // scaled by 30. Pixel (29, 0) has r ≈ 0.9835, so a = 255 × 0.033 ≈ 8. Pixels at r ≥ 1 are fully
  // transparent. The colour 0xFF8020 fills the low 24 bits and the alpha goes in the top byte.
  TImage disc = CreateImage(60, 60);
  TPixmap pixels = LockImage(disc);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      float r = std::hypot(x - 29.5f, y - 29.5f) / 30.0f;
      uint32_t a = r >= 1 ? 0 : static_cast<uint32_t>(255 * (1 - r * r));
      WritePixel(pixels, x, y, (a << 24) | 0xFF8020u);
    }
  // The pixels are written while the image is locked, and it is unlocked before any draw uses it.
  UnlockImage(disc);
  // Draws one disc per blend mode, 72 pixels apart from x 414 to 702, each at alpha 0.7 over the
  // chequer board.
  const int blends[] = {kMaskBlend, kSolidBlend, kAlphaBlend, kLightBlend, kShadeBlend};
  for (int i = 0; i < 5; ++i) {
    SetBlend(blends[i]);
    SetColor(255, 255, 255);
    SetAlpha(0.7f);
    DrawImage(disc, 414.0f + i * 72, 105);
  }
  SetAlpha(1);
  Label(small, "rectangles, lines, ovals, points", 408, 192);
  SetBlend(kAlphaBlend);
  for (int i = 0; i < 6; ++i) {
    SetColor(60 + i * 35, 255 - i * 30, 120);
    SetAlpha(0.4f + i * 0.1f);
    DrawRect(410.0f + i * 14, 212.0f + i * 4, 40, 40 - i * 4.0f);
  }
  SetAlpha(1);
  // Draws 13 lines at angles i·π/24, from 0 up to π/2 at i = 12, fanning a quarter circle of
  // radius 48 from (520, 262). The y offset is subtracted because y grows downward.
  for (int i = 0; i <= 12; ++i) {
    SetColor(255, 120 + i * 10, 60);
    float a = static_cast<float>(i) * 3.14159f / 24.0f;
    DrawLine(520, 262, 520 + 48 * std::cos(a), 262 - 48 * std::sin(a));
  }
  SetColor(120, 255, 200);
  DrawOval(610, 206, 70, 50);
  SetColor(255, 255, 255);
  // Plots 36 points, π/18 (10°) apart, on a circle of radius 26 about (740, 232).
  for (int i = 0; i < 36; ++i) {
    float a = static_cast<float>(i) * 3.14159f / 18.0f;
    Plot(740 + 26 * std::cos(a), 232 + 26 * std::sin(a));
  }

  // Text in every font, scaled and turned, and the viewport clipping a shape.
  Frame(20, 290, 360, 180);
  Label(small, "text: image fonts, built-in font, scale, rotation", 28, 294);
  SetBlend(kAlphaBlend);
  SetImageFont(medium);
  SetColor(255, 80, 200);
  DrawText("Anti-gravity racing", 30, 320);
  SetImageFont(small);
  SetColor(230, 230, 230);
  DrawText("Liberation Sans Bold 14: lap 01:05:042", 30, 352);
  // nullptr selects the built-in font.
  SetImageFont(nullptr);
  SetColor(255, 255, 120);
  DrawText("Built-in font: 0123456789 ABC xyz", 30, 374);
  SetImageFont(medium);
  SetColor(120, 255, 160);
  SetScale(1.5f, 1.5f);
  DrawText("GO!", 30, 396);
  SetScale(1, 1);
  SetRotation(-12);
  SetColor(255, 170, 60);
  DrawText("Final Lap", 200, 430);
  SetRotation(0);

  Frame(400, 290, 380, 130);
  Label(small, "viewport clipping and the clear colour", 408, 294);
  // The oval spans x 470..650 and y 300..450. The viewport is 420..580 by 318..408, so only the
  // part inside it shows, over the viewport's own clear colour.
  SetViewport(420, 318, 160, 90);
  SetClsColor(40, 10, 60);
  Cls();
  SetColor(255, 60, 160);
  DrawOval(470, 300, 180, 150);
  // Restores the full-screen viewport so the closing text is not clipped.
  SetViewport(0, 0, 800, 600);
  SetImageFont(small);
  SetColor(200, 200, 255);
  DrawText("glow lines: the grid and a wall", 430, 560);
}

// Embedded files must be registered before any "incbin::" load. The grab comes before Flip because
// it reads the back buffer being drawn.
TEST(Screenshot, EveryPrimitiveInOneFrameWrittenAsPNG) {
  RegisterEmbeddedFiles();
  ASSERT_TRUE(Graphics(800, 600));
  DrawEverything();
  TPixmap shot = GrabPixmap(0, 0, 800, 600);
  ASSERT_TRUE(shot);
  const std::string path = std::string(VQ_BINARY_DIR) + "/drawing_layer.png";
  ASSERT_TRUE(SavePixmapPNG(shot, path));
  Flip(0);
  EndGraphics();

  // Reloads the PNG to check it from disk. Sampling every third pixel gives 267 × 200 = 53,400
  // samples, of which over 2000 must be distinct colours. The top byte of pixel (0, 0) must be an
  // opaque 255.
  TPixmap back = LoadPixmapPNG(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(PixmapWidth(back), 800);
  EXPECT_EQ(PixmapHeight(back), 600);
  std::set<uint32_t> colours;
  for (int y = 0; y < 600; y += 3)
    for (int x = 0; x < 800; x += 3) colours.insert(ReadPixel(back, x, y));
  EXPECT_GT(colours.size(), 2000u);
  EXPECT_EQ(ReadPixel(back, 0, 0) >> 24, 255u);
}

}  // namespace
