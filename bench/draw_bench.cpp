// Draws a race-like frame many times in an 800x600 window and prints the median time per frame.
// Run it under a display (xvfb-run -a build/bench/bench_draw [frames]).
//
// One frame: 720 track tiles (30 x 24 cells of rotated 256-pixel tiles, eight tile pictures, the
// whole track in view), 12 rotated ships, 2,000 additive particles, 200 glow-line segments (the
// 47 grid lines of an 800x600 screen and 153 wall segments of width 50 around the track) and 50
// lines of text in two fonts.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/embedded_files.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace {

// Each particle's place, rotation, scale, alpha (0.3 to 1) and colour channels (100 to 255) are
// set once before the loop; only the drawn rotation changes, advancing one degree a frame.
struct Particle {
  float x, y, rotation, scale, alpha;
  int r, g, b;
};

// The seed shifts the road stripes sideways by 32 pixels and down by 16 a step, so the eight seeds
// give eight different pictures; for seed 1 at x = 96, (96 + 32) % 256 - 128 is 0, inside the
// 48-pixel road.
TImage TileImage(int seed) {
  TImage tile = CreateImage(256, 256);
  TPixmap p = LockImage(tile);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      bool road = std::abs(((x + seed * 32) % 256) - 128) < 48 || (y + seed * 16) % 128 < 8;
      // Road shades run 120 to 159 and the rest 20 to 39; blue gets 20 more, at most 179, so no
      // channel passes 255.
      uint32_t v = road ? 120 + (x ^ y ^ seed) % 40 : 20 + (x * y + seed) % 20;
      WritePixel(p, x, y, 0xFF000000u | (v << 16) | (v << 8) | (v + 20));
    }
  UnlockImage(tile);
  return tile;
}

TImage ShipImage() {
  TImage ship = CreateImage(64, 64);
  TPixmap p = LockImage(ship);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // The half-width (64 - y) / 3 narrows the body downward (17 at y = 10, 2 at y = 57); every
      // other pixel is 0, fully transparent.
      bool body = std::abs(x - 32) < (64 - y) / 3 && y > 6 && y < 58;
      WritePixel(p, x, y, body ? 0xFF40E0FFu : 0u);
    }
  UnlockImage(ship);
  MidHandleImage(ship);
  return ship;
}

}  // namespace

int main(int argc, char** argv) {
  // A count below 10, or a word that atoi reads as 0, becomes 10.
  int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
  RegisterEmbeddedFiles();
  if (!Graphics(800, 600, 0, 0)) {
    std::fprintf(stderr, "draw_bench: no display could be opened\n");
    return 1;
  }
  std::vector<TImage> tiles;
  for (int i = 0; i < 8; ++i) {
    tiles.push_back(TileImage(i));
    MidHandleImage(tiles.back());
  }
  TImage ship = ShipImage();
  TImage flare = LoadImage("incbin::Inc/Flare.png");
  TImage dot = LoadImage("incbin::Inc/glowing_dot.png");
  TImageFont small = LoadImageFont("incbin::Inc/trebucbd.ttf", 14);
  TImageFont medium = LoadImageFont("incbin::Inc/goodtime.ttf", 32);
  MidHandleImage(flare);

  SeedRnd(4660);
  std::vector<Particle> particles(2000);
  for (Particle& p : particles)
    p = {static_cast<float>(Rnd(0, 800)),
         static_cast<float>(Rnd(0, 600)),
         static_cast<float>(Rnd(0, 360)),
         static_cast<float>(Rnd(0.5, 1.5)),
         static_cast<float>(Rnd(0.3, 1.0)),
         Rand(100, 255),
         Rand(100, 255),
         Rand(100, 255)};
  std::vector<int> cells(30 * 24);
  for (int& c : cells) c = Rand(0, 7);

  std::vector<double> ms;
  // The first 20 frames warm up and go unrecorded, so frames + 20 are drawn.
  for (int f = 0; f < frames + 20; ++f) {
    auto start = std::chrono::steady_clock::now();
    SetClsColor(0, 0, 0);
    Cls();
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetBlend(kLightBlend);
    SetRotation(0);
    SetScale(1, 1);

    // Glow grid and walls in one batch.
    BeginTexturedLines();
    // The grid scrolls one pixel a frame and wraps every 32; k stops at 26, so 27 vertical lines
    // and 20 horizontal ones make the 47.
    int gx = f % 32;
    for (int k = 0; 32 * k <= 800 + 32 && k < 27; ++k)
      DrawTexturedLine(dot, 0, static_cast<float>(gx + 32 * k), 0, 0xFFFF0066u,
                       static_cast<float>(gx + 32 * k), 600, 0xFFFF0066u, 13, 1, 0);
    for (int k = 0; k < 20; ++k)
      DrawTexturedLine(dot, 0, 0, static_cast<float>(32 * k), 0xFFFF0066u, 800,
                       static_cast<float>(32 * k), 0xFFFF0066u, 13, 1, 0);
    for (int k = 0; k < 153; ++k) {
      // The walls follow an ellipse of radii 600 and 450 about the screen centre, so much of it
      // lies off screen.
      float a0 = 6.2831853f * k / 153, a1 = 6.2831853f * (k + 1) / 153;
      DrawTexturedLine(dot, 0, 400 + 600 * std::cos(a0), 300 + 450 * std::sin(a0), 0xFF30E0FFu,
                       400 + 600 * std::cos(a1), 300 + 450 * std::sin(a1), 0xFF30E0FFu, 50, 1, 0);
    }
    EndTexturedLines();

    // The track, all of it in view.
    float s = 800.0f / (30 * 256);
    // s = 800 / 7680, about 0.104, so a tile is about 26.7 pixels: 30 columns fill 800 pixels, 24
    // rows about 640.
    SetScale(s, s);
    for (int i = 0; i < 30; ++i)
      for (int j = 0; j < 24; ++j) {
        // Quarter turns by (i + j) % 4 vary the look of neighbouring cells.
        SetRotation(static_cast<float>(((i + j) % 4) * 90));
        // Cells are read as column i, row j, 24 to a column.
        DrawImage(tiles[cells[i * 24 + j]], (i + 0.5f) * 256 * s, (j + 0.5f) * 256 * s);
      }

    // Particles.
    for (const Particle& p : particles) {
      SetColor(p.r, p.g, p.b);
      SetAlpha(p.alpha);
      SetRotation(p.rotation + f);
      SetScale(p.scale, p.scale);
      DrawImage(flare, p.x, p.y);
    }

    // Ships.
    SetAlpha(1);
    for (int i = 0; i < 12; ++i) {
      SetColor(255, 255, 255);
      SetRotation(static_cast<float>(i * 30 + f));
      SetScale(0.75f, 0.75f);
      // Twelve ships in two rows of six, 120 pixels apart and 200 between rows.
      DrawImage(ship, 100.0f + (i % 6) * 120, 200.0f + (i / 6) * 200);
    }

    // The head-up display's and messages' texts.
    SetRotation(0);
    SetScale(1, 1);
    SetBlend(kAlphaBlend);
    SetColor(255, 255, 255);
    for (int i = 0; i < 50; ++i) {
      SetImageFont(i % 5 == 0 ? medium : small);
      DrawText("Lap 2/5   01:05:042   Best 00:59:981", 10.0f + (i % 2) * 400, 10.0f + i * 11);
    }
    Flip(0);
    double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (f >= 20) ms.push_back(elapsed);
  }
  // This counts only the last frame drawn, not an average.
  int calls = DrawCallsLastFrame();
  std::sort(ms.begin(), ms.end());
  // With an even count this takes the upper of the two middle times.
  double median = ms[ms.size() / 2];
  std::printf(
      "draw_bench: 800x600 race-like frame, median of %d frames: %.2f ms/frame (%.0f fps), "
      "%d draw calls a frame\n",
      frames, median, 1000.0 / median, calls);
  EndGraphics();
  return 0;
}
