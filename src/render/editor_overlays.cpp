/*
 * Draws the track editor's overlays over the scene: the edited level's points, a faint tile grid,
 * the tile palette with its key help, a preview of what a click would place, the check lines and
 * the line to a picked object. A world point becomes a screen point as the origin plus the point
 * times the track's scale; the grid and the palette ignore the scale. Holding left Control
 * switches several overlays to their adjust or delete view: a cyan line from the nearest point to
 * the pointer, and no placement preview. Colour, alpha, scale, rotation and handles are shared
 * drawing state, and each routine sets what it needs before it draws.
 */
#include "render/editor_overlays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/text.h"
#include "race/car.h"
#include "track/camera.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

// Key code of the left Control key, tested with KeyDown.
constexpr int kKeyLeftControl = 162;
// Width of the palette strip at the screen's right edge, and the side of each palette square.
constexpr int32_t kPaletteWidth = 64;
constexpr int32_t kLevelNameColumn = 74;  // the level's name starts this far from the right edge
constexpr int32_t kHelpMargin = 10;       // the key help's distance from the left edge
// Grid lines run from the screen's top or left edge to these fixed pixel ends, whatever the grid's
// size.
constexpr float kGridLineEndY = 6000;
constexpr float kGridLineEndX = 8000;

float PointerX() {
  return static_cast<float>(MouseX());
}
float PointerY() {
  return static_cast<float>(MouseY());
}

// A 4 x 4 square centred on the point.
void Marker(float x, float y) {
  DrawRect(x - 2, y - 2, 4, 4);
}

// The id beside the point.
void Label(int32_t id, float x, float y) {
  DrawMyText(IntToString(id), x + 4, y - 2, 0, 0, 1, 1);
}

// The edit level's point list and its colour, or none.
const TWayPointList* EditedList(const TTrack& t, int& r, int& g, int& b) {
  // The object and wall levels both show the wall points in dark grey. The racing line level shows
  // the current line in blue, or nothing when its index lies outside 0 to kRacingLines - 1. The
  // pit lane level shows the pit lane in yellow.
  switch (t.editlevel) {
    case TTrack::kEditObjects:
    case TTrack::kEditWalls:
      r = g = b = 64;
      return &t.l_wallpoints;
    case TTrack::kEditRacingLine:
      r = g = 0;
      b = 255;
      if (t.currentracingline < 0 || t.currentracingline >= TTrack::kRacingLines) return nullptr;
      return &t.l_waypoints[t.currentracingline];
    case TTrack::kEditPitLane:
      r = g = 255;
      b = 0;
      return &t.l_pitwaypoints;
    default:
      return nullptr;
  }
}

// Each point of the edited list gets a marker and its id, joined by a line to the point drawn
// before it. The colour is never set back, so the human ship's next waypoint and every point after
// it are drawn white.
void DrawPointList(const TTrack& t, float ox, float oy) {
  int r = 0, g = 0, b = 0;
  const TWayPointList* list = EditedList(t, r, g, b);
  if (!list) return;
  const float s = t.scale;
  SetColor(r, g, b);
  const TCar* human = TCar::SelectHumanCar();
  const TWayPoint* target = human ? human->nextwp.get() : nullptr;
  const TWayPoint* previous = nullptr;
  for (const auto& p : *list) {
    // An empty entry is skipped without breaking the chain, so the next point still joins the last
    // one drawn.
    if (!p) continue;
    if (target && target->id == p->id) SetColor(255, 255, 255);
    const float x = ox + p->x * s, y = oy + p->y * s;
    Marker(x, y);
    Label(p->id, x, y);
    // A point numbered 1 starts a new chain, and no line joins it to the point before.
    if (p->id > 1 && previous) DrawLine(ox + previous->x * s, oy + previous->y * s, x, y);
    previous = p.get();
  }
  // With Control held, at any level but objects, a cyan line runs from the list's nearest point to
  // the pointer, marking the point a Control-click adjusts.
  if (t.editlevel != TTrack::kEditObjects && KeyDown(kKeyLeftControl)) {
    std::shared_ptr<TWayPoint> q = t.GetNearestWaypoint(MouseX(), MouseY(), *list, 1);
    if (q) {
      SetColor(0, 255, 255);
      DrawLine(ox + q->x * s, oy + q->y * s, PointerX(), PointerY());
    }
  }
}

// One faint line is drawn at each tile's left edge and one at each tile's top edge, starting from
// the origin, so the grid's right and bottom borders get no line.
void DrawEditingGrid(const TTrack& t, float ox, float oy) {
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  SetAlpha(0.25f);
  SetColor(255, 255, 255);
  for (int32_t i = 0; i < t.trackw; ++i) {
    const float x = ox + i * t.tilesize;
    DrawLine(x, 0, x, kGridLineEndY);
  }
  for (int32_t j = 0; j < t.trackh; ++j) {
    const float y = oy + j * t.tilesize;
    DrawLine(0, y, kGridLineEndX, y);
  }
}

// The chosen tile under the pointer with its footprint, or the chosen object on the snap grid.
void DrawPlacementPreview(const TTrack& t, float ox, float oy) {
  // Nothing is previewed over the palette strip, when no tile is chosen, or while Control is held
  // for deleting or adjusting.
  if (MouseX() >= screenW - kPaletteWidth || TTileSet::selectedtile < 0 || KeyDown(kKeyLeftControl))
    return;
  // Only the track and object levels place pictures.
  if (t.editlevel != TTrack::kEditTrack && t.editlevel != TTrack::kEditObjects) return;
  const std::vector<TTile>& images =
      t.editlevel == TTrack::kEditTrack ? t.tileset->tracktile_array : t.tileset->objecttile_array;
  // A choice beyond the level's pictures (an empty object folder, say) has nothing to show.
  if (TTileSet::selectedtile >= static_cast<int32_t>(images.size())) return;
  const TImage& img = images[TTileSet::selectedtile].img;
  if (!img) return;
  const float s = t.scale;
  // The snap grid is obgrid when it is positive, else 32 pixels: a pointer at world x 100 with a
  // grid of 32 snaps to 96.
  const int32_t grid = t.obgrid > 0 ? t.obgrid : 32;
  const int32_t sx = PointerWorldX() / grid * grid, sy = PointerWorldY() / grid * grid;
  // The master-tile cell under the snapped point: with 64-pixel master tiles, 96 falls in cell 1.
  const int32_t cx = TruncToInt(sx / t.mastertilesize), cy = TruncToInt(sy / t.mastertilesize);
  const float w = ImageWidth(img) * s, h = ImageHeight(img) * s;
  // For a track tile, one half-transparent yellow box marks the footprint at its cell, and a
  // second, one pixel larger all round, frames the picture at the pointer.
  if (t.editlevel == TTrack::kEditTrack) {
    SetAlpha(0.5f);
    SetColor(255, 255, 0);
    DrawRect(ox + t.mastertilesize * cx, oy + t.mastertilesize * cy, w, h);
    SetAlpha(0.5f);
    SetColor(255, 255, 0);
    DrawRect(PointerX() - w / 2 - 1, PointerY() - h / 2 - 1, w + 2, h + 2);
  }
  SetAlpha(1);
  SetColor(255, 255, 255);
  // The picture is drawn centred and turned to the current rotation; afterwards its handle goes
  // back to the top-left corner and the rotation back to 0.
  MidHandleImage(img);
  SetRotation(static_cast<float>(t.currentrot));
  // A track tile follows the pointer freely. An object is drawn at its snapped world point less
  // the origin's size, which is its screen point because MoveOrigin keeps the origin at or below 0
  // while editing.
  if (t.editlevel == TTrack::kEditTrack)
    DrawImage(img, PointerX(), PointerY());
  else
    DrawImage(img, sx - std::fabs(originx), sy - std::fabs(originy));
  SetImageHandle(img, 0, 0);
  SetRotation(0);
}

// The edit level's name and its lines of key help, below "Escape: Options".
struct LevelHelp {
  const char* name;
  // Up to four lines of help; an empty line leaves its row blank.
  std::array<const char*, 4> lines;
};

// Edit levels 1 to 7 take their help in the order base, track, objects, check points, racing line,
// pit lane, walls; any other level gets the tile help with an empty name.
const LevelHelp& HelpOf(int32_t level) {
  static const LevelHelp kTileHelp = {"",
                                      {"Left Button:Place Tile", "Right Button: Rotate Tile Right",
                                       "Ctrl + Left Button: Delete tile", ""}};
  static const std::array<LevelHelp, 7> kHelp = {{
      {"Base Level", kTileHelp.lines},
      {"Track Level", kTileHelp.lines},
      {"Objects",
       {"Left Button:Place Tile", "Right Button: Rotate Tile Right",
        "Shift + Right Button: Rotate Left", "Ctrl + Left Button: Delete tile"}},
      {"CheckPoints",
       {"Left Button: Place check point", "Right Button: Remove check point",
        "Ctrl + Left Button: Adjust check point", ""}},
      {"Racing Line",
       {"Left Button: Place way-point", "Right Button: Remove way-point",
        "Ctrl + Left Button: Adjust way-point", "Keys 1 - 9: Change racing line"}},
      {"Pit Lane",
       {"Left Button: Place way-point", "Right Button: Remove way-point",
        "Ctrl + Left Button: Adjust way-point", ""}},
      {"Walls",
       {"Left Button: Place wall point", "Right Button: Remove wall point",
        "Ctrl + Left Button: Adjust wall point", "Shift + Left Button: Start new wall"}},
  }};
  if (level >= 1 && level <= static_cast<int32_t>(kHelp.size())) return kHelp[level - 1];
  return kTileHelp;
}

// A fixed text of the panel, left- and top-aligned; an empty one is no text at all.
void PanelText(const char* text, float x, float y) {
  if (*text != 0) DrawMyText(text, x, y, 0, 0, 1, 1);
}

// A one-pixel frame around the palette square at (x, y).
void SquareOutline(float x, float y) {
  // The square is 64 pixels wide, so its far edges lie 63 pixels from its corner.
  DrawLine(x, y, x + 63, y);
  DrawLine(x + 63, y, x + 63, y + 63);
  DrawLine(x + 63, y + 63, x, y + 63);
  DrawLine(x, y + 63, x, y);
}

}  // namespace

// The object nearest the pointer's world point, while Control is held at the objects level in
// editing mode; otherwise -1.
int32_t PickedObject(const TTrack& t) {
  if (t.mode != TTrack::kEditing || t.editlevel != TTrack::kEditObjects ||
      !KeyDown(kKeyLeftControl))
    return -1;
  return t.GetClosestOb(PointerWorldX(), PointerWorldY());
}

// A red line from the object's parent point to the pointer; the parent point is added to the
// origin unscaled. The drawing state is reset afterwards.
void DrawPickLine(const TTileData& object, float ox, float oy) {
  SetColor(255, 0, 0);
  SetRotation(0);
  DrawLine(ox + object.parentx, oy + object.parenty, PointerX(), PointerY());
  ResetDrawing(255, 255, 255, 1, kLightBlend);
}

// For each check line, its first point gets a marker and its id; its second point gets a marker
// and a joining line once it is placed. Lines the human ship has passed are drawn black during a
// race, and all others magenta.
void DrawCheckPointOverlay(const TTrack& t, float ox, float oy) {
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  // Markers and labels keep their pixel sizes at every zoom.
  SetScale(1, 1);
  const float s = t.scale;
  const TCar* human = TCar::SelectHumanCar();
  for (const auto& line : t.l_waylines) {
    if (!line) continue;
    const bool passed = t.mode == TTrack::kRacing && human && human->lastwayline >= line->id;
    if (passed)
      SetColor(0, 0, 0);
    else
      SetColor(255, 0, 255);
    const float x1 = ox + line->x1 * s, y1 = oy + line->y1 * s;
    Marker(x1, y1);
    Label(line->id, x1, y1);
    // An x2 of -1 or less marks a line whose second point is not yet placed.
    if (line->x2 > -1) {
      const float x2 = ox + line->x2 * s, y2 = oy + line->y2 * s;
      Marker(x2, y2);
      DrawLine(x1, y1, x2, y2);
    }
  }
  // With Control held and at least one check line, a cyan line runs from the nearest check-line
  // point, found from the pointer's screen position, to the pointer.
  if (KeyDown(kKeyLeftControl) && !t.l_waylines.empty()) {
    int32_t vx = 0, vy = 0;
    t.GetNearestWayLineXY(MouseX(), MouseY(), vx, vy, 1);
    SetColor(0, 255, 255);
    DrawLine(ox + vx * s, oy + vy * s, PointerX(), PointerY());
  }
}

// The order sets the layering: the point list first, the grid over it, then the panel and the
// placement preview on top. Without a tile set, only the first two are drawn.
void DrawEditingOverlays(const TTrack& t, float ox, float oy) {
  SetScale(1, 1);
  DrawPointList(t, ox, oy);
  DrawEditingGrid(t, ox, oy);
  if (t.tileset) {
    t.tileset->DrawTileSetPanel(t.editlevel);
    DrawPlacementPreview(t, ox, oy);
  }
}

// Draws the level's name at the top right and its key help at the bottom left. While the pointer
// is in the right-hand strip at a tile level, it also draws the current palette page, outlining
// the chosen square and the hovered one.
void TTileSet::DrawTileSetPanel(int32_t level) const {
  const float w = static_cast<float>(screenW), h = static_cast<float>(screenH);
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  const LevelHelp& help = HelpOf(level);
  // A name too long for its column moves left until it keeps the help's margin to the edge.
  const int32_t name_x =
      std::min(screenW - kLevelNameColumn, screenW - kHelpMargin - TextWidth(help.name));
  // With screenW 800 and a name 100 pixels wide, name_x is min(726, 690) = 690.
  PanelText(help.name, static_cast<float>(name_x), 10);
  PanelText("Escape: Options", kHelpMargin, h - 130);
  // The help lines start 110 pixels above the bottom, 20 pixels apart, under "Escape: Options" at
  // 130.
  for (size_t i = 0; i < help.lines.size(); ++i)
    PanelText(help.lines[i], kHelpMargin, h - 110 + 20 * static_cast<float>(i));

  // The palette shows only at levels below the check-point level, and only while the pointer lies
  // strictly right of screenW - 64.
  if (MouseX() > screenW - kPaletteWidth && level < TTrack::kEditCheckPoints) {
    SetColor(64, 64, 64);
    DrawLine(w - 65, 0, w - 65, h);
    SetAlpha(0.5f);
    SetColor(128, 128, 128);
    DrawRect(w - kPaletteWidth, 0, kPaletteWidth, h);
    ResetDrawing(255, 255, 255, 1, kLightBlend);
    // The page number is shown from 1 upward, and only at kEditBase and above.
    if (level >= TTrack::kEditBase)
      DrawMyText("Page " + IntToString(page + 1), w - 62, 0, 0, 0, 1, 1);

    const std::vector<TTile>& entries = PaletteOf(level);
    // A page covers entries page * tilesperpage up to the next page's first: page 2 at 10 a page
    // shows entries 20 to 29. The bounds are computed in 64 bits so the product cannot wrap, and a
    // negative start is raised to 0.
    const int64_t first = int64_t{page} * tilesperpage, end = first + tilesperpage;
    const int32_t mx = MouseX(), my = MouseY();
    for (int64_t i = std::max<int64_t>(first, 0);
         i < end && i < static_cast<int64_t>(entries.size()); ++i) {
      const TTile& entry = entries[static_cast<size_t>(i)];
      const float x = static_cast<float>(entry.setPosX), y = static_cast<float>(entry.setPosY);
      SetColor(255, 255, 255);
      SetImageHandle(entry.img, 0, 0);
      // An entry without a picture keeps its square empty and can still be chosen.
      DrawImageRect(entry.img, x, y, kPaletteWidth, kPaletteWidth);
      // The chosen entry gets a red frame; the hovered entry's yellow frame is drawn after it, so
      // yellow shows where both apply.
      if (i == selectedtile) {
        SetColor(255, 0, 0);
        SquareOutline(x, y);
      }
      // An entry counts as hovered while the pointer lies between its corner and the screen's
      // right edge, and within 64 pixels below its top.
      if (mx >= entry.setPosX && mx < screenW && my >= entry.setPosY &&
          my < entry.setPosY + kPaletteWidth) {
        SetColor(255, 255, 0);
        SquareOutline(x, y);
      }
    }
  }
  // Leaves alpha 1 and white for whatever draws next.
  SetAlpha(1);
  SetColor(255, 255, 255);
}
