// The track layer of race and editor frames: background grid, walls, tiles and objects.
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/draw_helpers.h"
#include "app/globals.h"
#include "game/game_globals.h"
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
  if (OpDetail != 0) {
    const uint32_t grid = Packed(t.s_Colour), wall = Packed(CCOLWALL);
    BeginTexturedLines();
    for (int32_t k = 0; kGridStep * k <= screenW + kGridStep; ++k) {
      const float x = static_cast<float>(gx + kGridStep * k);
      DrawTexturedLine(img_GlowDot, 0, x, 0, grid, x, h, grid, kGridGlowWidth, 1, 0);
    }
    for (int32_t k = 0; kGridStep * k <= screenH + kGridStep; ++k) {
      const float y = static_cast<float>(gy + kGridStep * k);
      DrawTexturedLine(img_GlowDot, 0, 0, y, grid, w, y, grid, kGridGlowWidth, 1, 0);
    }
    each_wall([&](float x1, float y1, float x2, float y2) {
      DrawTexturedLine(img_GlowDot, 0, x1, y1, wall, x2, y2, wall, kWallGlowWidth, 1, 0);
    });
    EndTexturedLines();
  } else {
    SetAlpha(0.5f);
    SetHexColour(t.s_Colour);
    for (int32_t k = 0; kGridStep * k <= screenW + kGridStep; ++k) {
      const float x = static_cast<float>(gx + kGridStep * k);
      DrawLine(x, 0, x, h);
    }
    for (int32_t k = 0; kGridStep * k <= screenH + kGridStep; ++k) {
      const float y = static_cast<float>(gy + kGridStep * k);
      DrawLine(0, y, w, y);
    }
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
        if (gRaceType == 3 || gRaceType == 4)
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

int32_t TTrack::Draw(float tween) {
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  SetScale(1, 1);
  const float ox = (1 - tween) * oldoriginx + tween * originx;
  const float oy = (1 - tween) * oldoriginy + tween * originy;
  DrawGridAndWalls(*this, ox, oy);
  if (tileset) {
    DrawTiles(*this, ox, oy);
    DrawObjects(*this, ox, oy, PickedObject(*this));
  }
  if (editlevel == 4 || gDebugMode != 0) DrawCheckPointOverlay(*this, ox, oy);
  if (mode == 1) DrawEditingOverlays(*this, ox, oy);
  return 0;
}
