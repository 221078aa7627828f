// The mini-map of races and the editor, and the track screen's preview of the chosen track: the
// track level's small pictures, 16 pixels to a cell.
#include "common/draw_helpers.h"
#include "common/globals.h"
#include "common/text_helpers.h"
#include "platform/graphics.h"
#include "platform/locale.h"
#include "race/car.h"
#include "track/track.h"

namespace {

constexpr int32_t kMapCell = 16;
constexpr float kMapAlpha = 0.2f;
constexpr float kPreviewAlpha = 0.75f;

// The name, the lap record and its holder beside the preview, centred on the preview's column.
void DrawPreviewTexts(const TTrack& t) {
  const float x = static_cast<float>(gOffSetX + 555);
  auto line = [&](const std::string& text, int32_t y, float scale) {
    DrawMyText(text, x, static_cast<float>(gOffSetY + y), 1, 0, scale, 1);
  };
  line(t.name, 110, 1.0f);
  line(LocaleText("Lap Record"), 420, 0.5f);
  line(GetStringTime(t.laprecord, 0), 440, 1.0f);
  line(LocaleText("Driver"), 500, 0.5f);
  line(t.lapholder, 520, 1.0f);
}

}  // namespace

void TTrack::DrawMiniMap(bool preview) {
  if (OpMap == 0) return;
  int32_t ox = mapoffsetx, oy = mapoffsety;
  if (preview != 0) {
    ox += gOffSetX + 535 - actualtrackw / 2;
    oy += gOffSetY + 250 - actualtrackh / 2;
    DrawPreviewTexts(*this);
    if (l_waylines.empty()) return;
  }
  SetAlpha(preview != 0 ? kPreviewAlpha : kMapAlpha);
  SetScale(1, 1);
  SetColor(255, 255, 255);
  if (tileset) {
    const std::vector<TTile>& tiles = tileset->tracktile_array;
    const int32_t count = static_cast<int32_t>(tiles.size());
    for (int32_t x = 0; x < trackw && x < kTrackW; ++x)
      for (int32_t y = 0; y < trackh && y < kTrackH; ++y) {
        const TTileData& cell = tile_level[1][x][y];
        if (cell.id < 0 || cell.id >= count) continue;
        const TImage& img = tiles[cell.id].imgmini ? tiles[cell.id].imgmini : tiles[0].imgmini;
        if (!img) continue;
        const int32_t w = ImageWidth(img), h = ImageHeight(img);
        MidHandleImage(img);
        SetRotation(static_cast<float>(cell.rotation));
        DrawImage(img, static_cast<float>(ox + kMapCell * x + w / 2),
                  static_cast<float>(oy + kMapCell * y + h / 2));
        SetImageHandle(img, 0, 0);
      }
  }
  if (preview != 0) return;
  // In the editor the ships only stand where the last race or preview left them, so the map shows
  // the track alone, leaving the drawing state as the markers would.
  if (editing)
    ResetDrawing(255, 255, 255, 1, kLightBlend);
  else
    TCar::DrawAllMini();
}
