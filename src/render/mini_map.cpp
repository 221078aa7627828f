// The mini-map of races and the editor, and the track screen's preview of the chosen track: the
// track level's small pictures, 16 pixels to a cell.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
constexpr float kPi = 3.14159265358979f;
constexpr float kTextGap = 6;         // between the preview's map and the texts above and below it
constexpr float kLayoutMargin = 10;   // the preview's texts keep this far inside the layout
constexpr float kSecondLine = 20;     // a heading's text stands this far below the heading
constexpr int32_t kTextColumn = 555;  // the texts are centred on this column of the layout

// Calls f(picture, rotation, x, y) for every cell of the track level that shows a picture, with
// the picture's centre at (x, y) for the grid origin (ox, oy).
template <typename F>
void ForEachMapPicture(const TTrack& t, int32_t ox, int32_t oy, F&& f) {
  if (!t.tileset) return;
  const std::vector<TTile>& tiles = t.tileset->tracktile_array;
  const int32_t count = static_cast<int32_t>(tiles.size());
  for (int32_t x = 0; x < t.trackw && x < TTrack::kTrackW; ++x)
    for (int32_t y = 0; y < t.trackh && y < TTrack::kTrackH; ++y) {
      const TTileData& cell = t.tile_level[1][x][y];
      if (cell.id < 0 || cell.id >= count) continue;
      const TImage& img = tiles[cell.id].imgmini ? tiles[cell.id].imgmini : tiles[0].imgmini;
      if (!img) continue;
      const int32_t w = ImageWidth(img), h = ImageHeight(img);
      f(img, cell.rotation, static_cast<float>(ox + kMapCell * x + w / 2),
        static_cast<float>(oy + kMapCell * y + h / 2));
    }
}

// The screen rows from top to bottom that the map's pictures cover, turned as they are drawn;
// top above bottom when there are none.
struct MapRows {
  float top = 1e9f, bottom = -1e9f;
};
MapRows MapRowsOf(const TTrack& t, int32_t ox, int32_t oy) {
  MapRows rows;
  ForEachMapPicture(t, ox, oy, [&](const TImage& img, int32_t rotation, float, float y) {
    const float a = static_cast<float>(rotation) * kPi / 180;
    const float half = 0.5f * (static_cast<float>(ImageWidth(img)) * std::abs(std::sin(a)) +
                               static_cast<float>(ImageHeight(img)) * std::abs(std::cos(a)));
    rows.top = std::min(rows.top, y - half);
    rows.bottom = std::max(rows.bottom, y + half);
  });
  return rows;
}

// The name, the lap record and its holder beside the preview, centred on the preview's column.
// Where the map reaches their places they stand clear of it, the name above, the record and its
// holder below; a text too wide for the column is drawn smaller.
void DrawPreviewTexts(const TTrack& t, const MapRows& map) {
  const std::string heading = LocaleText("Lap Record"), time = GetStringTime(t.laprecord, 0);
  const std::string driver = LocaleText("Driver");
  float name_y = static_cast<float>(gOffSetY + 110);
  float record_y = static_cast<float>(gOffSetY + 420);
  float driver_y = static_cast<float>(gOffSetY + 500);
  if (map.top <= map.bottom) {
    name_y = std::min(name_y, map.top - kTextGap - static_cast<float>(TextHeight(t.name)));
    const float down = std::max(0.0f, map.bottom + kTextGap - record_y);
    record_y += down;
    driver_y += down;
    // Short of room at the layout's foot, the holder closes up to the record's time.
    const float foot = static_cast<float>(gOffSetY + 600) - kLayoutMargin;
    const float over = driver_y + kSecondLine + static_cast<float>(TextHeight(t.lapholder)) - foot;
    const float slack =
        driver_y - (record_y + kSecondLine + static_cast<float>(TextHeight(time)) + kTextGap);
    driver_y -= std::clamp(over, 0.0f, std::max(slack, 0.0f));
  }
  // The column's room reaches as far to its left as the layout's edge lies to its right.
  const float room = 2 * (800 - kTextColumn - kLayoutMargin);
  auto line = [&](const std::string& text, float y, float scale) {
    const float width = static_cast<float>(TextWidth(text)) * scale;
    if (width > room) scale *= room / width;
    DrawMyText(text, static_cast<float>(gOffSetX + kTextColumn), y, 1, 0, scale, 1);
  };
  line(t.name, name_y, 1.0f);
  line(heading, record_y, 0.5f);
  line(time, record_y + kSecondLine, 1.0f);
  line(driver, driver_y, 0.5f);
  line(t.lapholder, driver_y + kSecondLine, 1.0f);
}

}  // namespace

void TTrack::DrawMiniMap(bool preview) {
  if (OpMap == 0) return;
  int32_t ox = mapoffsetx, oy = mapoffsety;
  if (preview != 0) {
    ox += gOffSetX + 535 - actualtrackw / 2;
    oy += gOffSetY + 250 - actualtrackh / 2;
    DrawPreviewTexts(*this, l_waylines.empty() ? MapRows{} : MapRowsOf(*this, ox, oy));
    if (l_waylines.empty()) return;
  }
  SetAlpha(preview != 0 ? kPreviewAlpha : kMapAlpha);
  SetScale(1, 1);
  SetColor(255, 255, 255);
  ForEachMapPicture(*this, ox, oy, [](const TImage& img, int32_t rotation, float x, float y) {
    MidHandleImage(img);
    SetRotation(static_cast<float>(rotation));
    DrawImage(img, x, y);
    SetImageHandle(img, 0, 0);
  });
  if (preview != 0) return;
  // In the editor the ships only stand where the last race or preview left them, so the map shows
  // the track alone, leaving the drawing state as the markers would.
  if (editing)
    ResetDrawing(255, 255, 255, 1, kLightBlend);
  else
    TCar::DrawAllMini();
}
