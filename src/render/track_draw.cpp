// The track layer of race and editor frames: background grid, walls, tiles and objects.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "render/editor_overlays.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

constexpr int32_t kGridStep = 32;
constexpr float kGridGlowWidth = 13;
constexpr float kWallGlowWidth = 50;
constexpr float kCullMargin = 512;
constexpr int32_t kPitTile = 17;  // the pit-lane tile: green, grey where pits give nothing

// A colour text read as one packed number, alpha in the highest byte.
uint32_t Packed(const std::string& colour) {
  return static_cast<uint32_t>(StringToInt(colour));
}

// True when a sprite centred at (x, y) lies near enough to the screen to be drawn.
bool NearScreen(float x, float y) {
  return x > -kCullMargin && x < screenW + kCullMargin && y > -kCullMargin &&
         y < screenH + kCullMargin;
}

// The glowing grid is the costliest layer of a frame: its 13-pixel bands cover the screen
// almost twice over. Every line has the same colour and width and they stand 32 pixels apart, so
// the sum of the bands repeats every 32 pixels; it is worked out once per colour into one
// picture of several periods, drawn as a few screen-filling quads, each pixel touched once.
constexpr int32_t kGridPeriods = 8;
constexpr int32_t kGridPicture = kGridStep * kGridPeriods;
constexpr int32_t kGridLineAt = kGridStep / 2;  // where the lines stand within a period

// What one band adds to a pixel's channel (0-255, unrounded) at offset d pixels from its line,
// for a band colour channel c and alpha a (0-255), sampled as the drawing layer samples the glow
// dot's centre column across the band.
double BandLight(const TPixmap& dot, int dot_h, int centre, double d, int c, int a) {
  const double span = 2 * kGridGlowWidth;
  const double v = (d + kGridGlowWidth) / span;  // 0 at one edge, 1 at the other
  if (v < 0 || v > 1) return 0;
  const double texel = v * dot_h - 0.5;
  const int t0 = std::clamp(static_cast<int>(std::floor(texel)), 0, dot_h - 1);
  const int t1 = std::clamp(t0 + 1, 0, dot_h - 1);
  const double f = std::clamp(texel - std::floor(texel), 0.0, 1.0);
  auto alpha_at = [&](int row) {
    // The centre column lies between two texel columns of an even-sized dot.
    const double left = (ReadPixel(dot, centre - 1, row) >> 24) & 255;
    const double right = (ReadPixel(dot, centre, row) >> 24) & 255;
    return (left + right) / 2;
  };
  const double texel_alpha = alpha_at(t0) * (1 - f) + alpha_at(t1) * f;
  return c * (texel_alpha / 255) * (a / 255.0);
}

// Which bands a grid picture holds: a region of the screen may lie beyond the first column or
// row of lines and then shows only the other direction's bands.
enum GridBands { kBothBands, kColumnBands, kRowBands, kBandKinds };

struct GridPicture {
  TImage img;
  uint32_t colour = 0;
  const void* dot = nullptr;
};

const TImage& GridPictureFor(uint32_t colour, GridBands bands) {
  static GridPicture cache[kBandKinds];
  GridPicture& cached = cache[bands];
  if (cached.img && cached.colour == colour && cached.dot == img_GlowDot.get()) return cached.img;
  cached = GridPicture{};
  TPixmap dot = LockImage(img_GlowDot);
  const int dot_w = ImageWidth(img_GlowDot), dot_h = ImageHeight(img_GlowDot);
  if (!dot || dot_w < 2 || dot_h < 2) return cached.img;
  const int a = static_cast<int>(colour >> 24);
  const int c[3] = {static_cast<int>((colour >> 16) & 255), static_cast<int>((colour >> 8) & 255),
                    static_cast<int>(colour & 255)};
  // One period of a vertical and of a horizontal line's band, each rounded as the screen rounds
  // each band it adds; a horizontal band meets the dot the other way round.
  int across[kGridStep][3] = {}, down[kGridStep][3] = {};
  for (int i = 0; i < kGridStep; ++i)
    for (int ch = 0; ch < 3; ++ch) {
      const double d = i + 0.5 - kGridLineAt;
      if (bands != kRowBands)
        across[i][ch] =
            static_cast<int>(std::lround(BandLight(dot, dot_h, dot_w / 2, d, c[ch], a)));
      if (bands != kColumnBands)
        down[i][ch] = static_cast<int>(std::lround(BandLight(dot, dot_h, dot_w / 2, -d, c[ch], a)));
    }
  UnlockImage(img_GlowDot);
  cached.img = CreateImage(kGridPicture, kGridPicture, 1, 0);
  TPixmap p = LockImage(cached.img);
  for (int y = 0; y < kGridPicture; ++y)
    for (int x = 0; x < kGridPicture; ++x) {
      const int* v = across[x % kGridStep];
      const int* h = down[y % kGridStep];
      uint32_t argb = 0xFF000000u;
      for (int ch = 0; ch < 3; ++ch)
        argb |= static_cast<uint32_t>(std::min(255, v[ch] + h[ch])) << (16 - 8 * ch);
      WritePixel(p, x, y, argb);
    }
  UnlockImage(cached.img);
  cached.colour = colour;
  cached.dot = img_GlowDot.get();
  return cached.img;
}

// Fills the screen rectangle (x0, y0)-(x1, y1) with copies of the picture laid edge to edge from
// its corner at (px, py), each copy cut to the rectangle.
void TileRect(const TImage& picture, int32_t px, int32_t py, int32_t x0, int32_t y0, int32_t x1,
              int32_t y1) {
  auto first = [](int32_t from, int32_t at) {
    const int32_t k = (at - from) / kGridPicture - ((at - from) % kGridPicture < 0 ? 1 : 0);
    return from + k * kGridPicture;
  };
  for (int32_t ty = first(py, y0); ty < y1; ty += kGridPicture)
    for (int32_t tx = first(px, x0); tx < x1; tx += kGridPicture) {
      const int32_t sx = std::max(tx, x0), sy = std::max(ty, y0);
      const int32_t ex = std::min(tx + kGridPicture, x1), ey = std::min(ty + kGridPicture, y1);
      if (ex <= sx || ey <= sy) continue;
      const auto f = [](int32_t v) { return static_cast<float>(v); };
      DrawSubImageRect(picture, f(sx), f(sy), f(ex - sx), f(ey - sy), f(sx - tx), f(sy - ty),
                       f(ex - sx), f(ey - sy));
    }
}

// Draws the glowing grid with lines at gx + 32k and gy + 32k (k from 0) as repeating pictures.
// Each line's band covers the 32-pixel period about it, so left of the first column's period
// only the rows' bands show, above the first row's only the columns', and the corner stays dark.
// The band past the last line must lie off the screen (the last line stands at least 32 past the
// edge); false otherwise, and then nothing is drawn.
bool DrawGlowGridTiled(uint32_t colour, int32_t gx, int32_t gy) {
  const int32_t last_x = gx + kGridStep * ((screenW + kGridStep) / kGridStep);
  const int32_t last_y = gy + kGridStep * ((screenH + kGridStep) / kGridStep);
  if (last_x + kGridStep - kGridGlowWidth < screenW ||
      last_y + kGridStep - kGridGlowWidth < screenH)
    return false;
  if (!img_GlowDot) return false;
  const TImage* pictures[kBandKinds];
  for (int b = 0; b < kBandKinds; ++b) {
    pictures[b] = &GridPictureFor(colour, static_cast<GridBands>(b));
    if (!*pictures[b]) return false;
  }
  // The picture's lines stand 16 pixels into each period.
  const int32_t px = gx - kGridLineAt, py = gy - kGridLineAt;
  const int32_t cx = std::clamp(px, 0, screenW), cy = std::clamp(py, 0, screenH);
  SetColor(255, 255, 255);
  SetAlpha(1);
  SetRotation(0);
  SetScale(1, 1);
  TileRect(*pictures[kBothBands], px, py, cx, cy, screenW, screenH);
  TileRect(*pictures[kColumnBands], px, py, cx, 0, screenW, cy);
  TileRect(*pictures[kRowBands], px, py, 0, cy, cx, screenH);
  return true;
}

// The screen-fixed grid, which slides with the camera by whole pixels modulo 32, and the walls:
// a point of id 2 or more is joined to the point before it.
void DrawGridAndWalls(const TTrack& t, float ox, float oy) {
  const float s = t.scale;
  const int32_t gx = TruncToInt(std::fmod(ox, static_cast<float>(kGridStep)));
  const int32_t gy = TruncToInt(std::fmod(oy, static_cast<float>(kGridStep)));
  const float w = static_cast<float>(screenW), h = static_cast<float>(screenH);
  auto each_wall = [&](auto&& segment) {
    const TWayPoint* previous = nullptr;
    for (const auto& p : t.l_wallpoints) {
      if (!p) continue;
      if (p->id > 1 && previous)
        segment(ox + previous->x * s, oy + previous->y * s, ox + p->x * s, oy + p->y * s);
      previous = p.get();
    }
  };
  // Columns at gx + 32k, then rows at gy + 32k, the last at least 32 past the screen's edge.
  auto each_grid_line = [&](auto&& line) {
    for (int32_t k = 0; kGridStep * k <= screenW + kGridStep; ++k) {
      const float x = static_cast<float>(gx + kGridStep * k);
      line(x, 0.0f, x, h);
    }
    for (int32_t k = 0; kGridStep * k <= screenH + kGridStep; ++k) {
      const float y = static_cast<float>(gy + kGridStep * k);
      line(0.0f, y, w, y);
    }
  };
  if (OpDetail != 0) {
    const uint32_t grid = Packed(t.s_Colour), wall = Packed(CCOLWALL);
    BeginTexturedLines();
    if (!DrawGlowGridTiled(grid, gx, gy))
      each_grid_line([&](float x1, float y1, float x2, float y2) {
        DrawTexturedLine(img_GlowDot, 0, x1, y1, grid, x2, y2, grid, kGridGlowWidth, 1, 0);
      });
    each_wall([&](float x1, float y1, float x2, float y2) {
      DrawTexturedLine(img_GlowDot, 0, x1, y1, wall, x2, y2, wall, kWallGlowWidth, 1, 0);
    });
    EndTexturedLines();
  } else {
    SetAlpha(0.5f);
    SetHexColour(t.s_Colour);
    each_grid_line([](float x1, float y1, float x2, float y2) { DrawLine(x1, y1, x2, y2); });
    SetAlpha(1);
    SetColor(255, 255, 255);
    each_wall([](float x1, float y1, float x2, float y2) { DrawLine(x1, y1, x2, y2); });
  }
}

// The track level's tiles, each from its anchor cell, turned about the centre of its footprint.
void DrawTiles(const TTrack& t, float ox, float oy) {
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  const float s = t.scale;
  SetScale(s, s);
  const std::vector<TTile>& tiles = t.tileset->tracktile_array;
  const int32_t count = static_cast<int32_t>(tiles.size());
  int tr = 0, tg = 0, tb = 0;
  HexColour(t.s_Colour, tr, tg, tb);
  for (int32_t i = 0; i < t.trackw && i < TTrack::kTrackW; ++i)
    for (int32_t j = 0; j < t.trackh && j < TTrack::kTrackH; ++j) {
      const TTileData& cell = t.tile_level[1][i][j];
      if (cell.id < 0 || cell.id >= count) continue;
      const TImage& img = tiles[cell.id].img;
      if (!img) continue;
      const float cx = ox + i * t.tilesize + ImageWidth(img) * s / 2;
      const float cy = oy + j * t.tilesize + ImageHeight(img) * s / 2;
      if (!NearScreen(cx, cy)) continue;
      MidHandleImage(img);
      SetRotation(static_cast<float>(cell.rotation));
      if (cell.id == kPitTile) {
        if (gRaceType == kRaceEliminator || gRaceType == kRaceSurvival)
          SetColor(128, 128, 128);
        else
          SetColor(0, 255, 0);
      } else {
        SetColor(tr, tg, tb);
      }
      DrawImage(img, cx, cy);
      SetImageHandle(img, 0, 0);
    }
}

// The placed objects in list order, a resting pad faint; the picked one tinted, with its line.
void DrawObjects(const TTrack& t, float ox, float oy, int32_t picked) {
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  const float s = t.scale;
  const std::vector<TTile>& images = t.tileset->objecttile_array;
  const int32_t count = static_cast<int32_t>(images.size());
  int32_t n = 0;
  for (const TTileData& o : t.l_objects) {
    if (o.id < 0) continue;
    ++n;
    if (o.id >= count) continue;
    SetRotation(static_cast<float>(o.rotation));
    const float x = ox + o.parentx * s, y = oy + o.parenty * s;
    if (NearScreen(x, y)) {
      const TImage& img = images[o.id].img;
      MidHandleImage(img);
      if (n == picked)
        SetColor(255, 90, 90);
      else
        SetColor(255, 255, 255);
      SetAlpha(o.life > gMillisecs ? 0.5f : 1.0f);
      DrawImage(img, x, y);
    }
    if (n == picked) DrawPickLine(o, ox, oy);
  }
}

}  // namespace

void TTrack::Draw(float tween) {
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  SetScale(1, 1);
  const float ox = (1 - tween) * oldoriginx + tween * originx;
  const float oy = (1 - tween) * oldoriginy + tween * originy;
  DrawGridAndWalls(*this, ox, oy);
  if (tileset) {
    DrawTiles(*this, ox, oy);
    DrawObjects(*this, ox, oy, PickedObject(*this));
  }
  if (editlevel == TTrack::kEditCheckPoints || gDebugMode != 0)
    DrawCheckPointOverlay(*this, ox, oy);
  if (mode == TTrack::kEditing) DrawEditingOverlays(*this, ox, oy);
}
