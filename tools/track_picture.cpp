// Draws a picture of each built-in track with the game's drawing layer, as the track loader
// reads it: the tiles tinted with the track colour and added onto black (the pit lane green),
// the objects, the walls, the check-point lines with their ids, the racing lines and the pit
// lane's points. Needs a display (xvfb-run -a -s "-screen 0 2048x2048x24").
//
// Usage: track_picture <data folder>/ <output folder>/ [track names]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/embedded_files.h"
#include "common/draw_helpers.h"
#include "common/globals.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

// World units to pixels: a 256-unit cell becomes 64 pixels.
constexpr float kScale = 0.25f;
// Tiles with this id are tinted green instead of the track colour.
constexpr int kPitTile = 17;
// One RGB row per racing line, indexed by line number, so it needs at least kRacingLines rows.
constexpr int kLineColours[10][3] = {
    {255, 255, 255}, {255, 220, 60},  {80, 255, 255}, {255, 110, 230}, {140, 255, 90},
    {255, 150, 60},  {150, 150, 255}, {255, 90, 90},  {200, 200, 200}, {120, 200, 255}};

// Maps world coordinates to screen pixels: with ox 32, world x 256 lands at 32 + 64 = 96.
struct View {
  float ox, oy;  // screen position of world (0, 0)
  float X(float x) const { return ox + x * kScale; }
  float Y(float y) const { return oy + y * kScale; }
};

// The cells a track level's tiles cover, as a box of world units.
void UsedBox(const TTrack& t, int& x0, int& y0, int& x1, int& y1) {
  // Huge minimums and zero maximums let the first used cell replace all four.
  x0 = y0 = 1 << 30;
  x1 = y1 = 0;
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 24; ++y) {
      const TTileData& c = t.tile_level[1][x][y];
      // Skips cells that neither hold a tile nor point to a parent tile; a used cell (3, 4) spans
      // x 768 to 1024 and y 1024 to 1280.
      if (c.id < 0 && c.parentx < 0) continue;
      x0 = std::min(x0, x * 256);
      y0 = std::min(y0, y * 256);
      x1 = std::max(x1, x * 256 + 256);
      y1 = std::max(y1, y * 256 + 256);
    }
}

// The world point is the centre, and radius is in screen pixels, not scaled.
void Dot(const View& v, float x, float y, float radius) {
  DrawOval(v.X(x) - radius, v.Y(y) - radius, 2 * radius, 2 * radius);
}

void DrawTrack(const TTrack& t, const View& v, const TImage& glow) {
  SetClsColor(0, 0, 0);
  Cls();
  // Light blend adds each tinted tile onto the black cleared screen.
  SetBlend(kLightBlend);
  SetAlpha(1);
  int r, g, b;
  // Splits the track's colour text into r, g and b for the tint.
  HexColour(t.s_Colour, r, g, b);
  const std::vector<TTile>& tiles = t.tileset->tracktile_array;
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 24; ++y) {
      const TTileData& c = t.tile_level[1][x][y];
      // Skips cover cells (id -1), ids outside the tile set and tiles without a loaded image.
      if (c.id < 0 || c.id >= static_cast<int>(tiles.size()) || !tiles[c.id].img) continue;
      const TImage& img = tiles[c.id].img;
      // With a middle handle the image rotates about its centre, so it is drawn at the cell corner
      // plus half its size: a 256 by 256 tile in cell (3, 4) is centred at world (896, 1152).
      MidHandleImage(img);
      if (c.id == kPitTile)
        SetColor(0, 255, 0);
      else
        SetColor(r, g, b);
      SetRotation(static_cast<float>(c.rotation));
      SetScale(kScale, kScale);
      DrawImage(img, v.X(x * 256 + ImageWidth(img) / 2.0f), v.Y(y * 256 + ImageHeight(img) / 2.0f));
    }
  const std::vector<TTile>& objects = t.tileset->objecttile_array;
  SetColor(255, 255, 255);
  // Objects keep the kScale set for the tiles; their parentx and parenty hold their world
  // position.
  for (const TTileData& o : t.l_objects) {
    if (o.id < 0 || o.id >= static_cast<int>(objects.size())) continue;
    MidHandleImage(objects[o.id].img);
    SetRotation(static_cast<float>(o.rotation));
    DrawImage(objects[o.id].img, v.X(static_cast<float>(o.parentx)),
              v.Y(static_cast<float>(o.parenty)));
  }
  // Reset so the lines and text below are drawn without rotation or scaling.
  SetRotation(0);
  SetScale(1, 1);

  // Walls as glow lines.
  BeginTexturedLines();
  const TWayPoint* previous = nullptr;
  for (const auto& p : t.l_wallpoints) {
    // Joins each wall point to the one before it; a point with an id below 1 draws no segment, so
    // it starts a new run of wall.
    if (previous && p->id >= 1)
      DrawTexturedLine(glow, 0, v.X(static_cast<float>(previous->x)),
                       v.Y(static_cast<float>(previous->y)), 0xFFFF30C0u,
                       v.X(static_cast<float>(p->x)), v.Y(static_cast<float>(p->y)), 0xFFFF30C0u, 8,
                       1, 0);
    previous = p.get();
  }
  EndTexturedLines();

  SetBlend(kAlphaBlend);
  SetImageFont(nullptr);
  // Each check-point line gets its id centred on its midpoint, so ends (100, 200) and (300, 200)
  // put the id at (200, 200).
  for (const auto& l : t.l_waylines) {
    SetColor(255, 255, 255);
    DrawLine(v.X(static_cast<float>(l->x1)), v.Y(static_cast<float>(l->y1)),
             v.X(static_cast<float>(l->x2)), v.Y(static_cast<float>(l->y2)));
    std::string id = IntToString(l->id);
    DrawText(id, v.X((l->x1 + l->x2) / 2.0f) - TextWidth(id) / 2.0f,
             v.Y((l->y1 + l->y2) / 2.0f) - TextHeight(id) / 2.0f);
  }
  for (int r_line = TTrack::kRacingLines - 1; r_line >= 0; --r_line) {
    const TWayPointList& line = t.l_waypoints[r_line];
    SetColor(kLineColours[r_line][0], kLineColours[r_line][1], kLineColours[r_line][2]);
    SetAlpha(0.8f);
    for (size_t i = 0; i < line.size(); ++i) {
      const TWayPoint& a = *line[i];
      const TWayPoint& b = *line[(i + 1) % line.size()];
      DrawLine(v.X(static_cast<float>(a.x)), v.Y(static_cast<float>(a.y)),
               v.X(static_cast<float>(b.x)), v.Y(static_cast<float>(b.y)));
      Dot(v, static_cast<float>(a.x), static_cast<float>(a.y), i == 0 ? 4.0f : 1.5f);
    }
  }
  // The pit lane is left open, with no segment from its last point back to the first.
  SetColor(0, 255, 0);
  SetAlpha(1);
  for (size_t i = 0; i < t.l_pitwaypoints.size(); ++i) {
    const TWayPoint& a = *t.l_pitwaypoints[i];
    if (i + 1 < t.l_pitwaypoints.size()) {
      const TWayPoint& b = *t.l_pitwaypoints[i + 1];
      DrawLine(v.X(static_cast<float>(a.x)), v.Y(static_cast<float>(a.y)),
               v.X(static_cast<float>(b.x)), v.Y(static_cast<float>(b.y)));
    }
    Dot(v, static_cast<float>(a.x), static_cast<float>(a.y), i == 0 ? 4.0f : 2.0f);
  }
  SetColor(255, 255, 255);
  DrawText(t.name, 12, 10);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: track_picture <data folder>/ <output folder>/ [names]\n");
    return 1;
  }
  std::vector<std::string> names;
  for (int i = 3; i < argc; ++i) names.push_back(argv[i]);
  // With no names given, every listed built-in track is drawn.
  if (names.empty()) names = {"Test_Track", "Devuze", "Vedo", "Rurodu", "Vorezaz"};

  RegisterEmbeddedFiles();
  gAppLoc = argv[1];
  gSaveLoc = argv[2];
  screenW = 800;
  screenH = 600;
  track = TTrack::Create();
  int status = 0;
  for (const std::string& name : names) {
    // A name with no embedded track file is reported and sets status 1, and the other tracks are
    // still drawn.
    if (!IncbinPtr("Inc/Tracks/" + name + ".trk")) {
      std::fprintf(stderr, "track_picture: no built-in track %s\n", name.c_str());
      status = 1;
      continue;
    }
    track->LoadTrack(name, false);
    int x0, y0, x1, y1;
    UsedBox(*track, x0, y0, x1, y1);
    const int margin = 128;
    // The used box plus a 128-unit margin on each side, scaled: cells spanning x 0 to 7680 give
    // (7680 + 256) × 0.25 = 1984 pixels.
    int width = static_cast<int>((x1 - x0 + 2 * margin) * kScale);
    int height = static_cast<int>((y1 - y0 + 2 * margin) * kScale);
    // The window is opened at each track's own size; without a display the tool stops at once.
    if (!Graphics(width, height)) {
      std::fprintf(stderr, "track_picture: no display\n");
      return 1;
    }
    // Loaded after Graphics, again for each track.
    TImage glow = LoadImage("incbin::Inc/glowing_dot.png");
    // This offset puts world x0 at 128 × 0.25 = 32 pixels from the left edge, the scaled margin.
    View v{(margin - x0) * kScale, (margin - y0) * kScale};
    DrawTrack(*track, v, glow);
    // Captures the drawing before Flip shows it.
    TPixmap shot = GrabPixmap(0, 0, width, height);
    std::string path = std::string(argv[2]) + name + ".png";
    if (!SavePixmapPNG(shot, path)) {
      std::fprintf(stderr, "track_picture: cannot write %s\n", path.c_str());
      status = 1;
    } else {
      std::printf("%s: %d x %d\n", path.c_str(), width, height);
    }
    Flip(0);
  }
  EndGraphics();
  return status;
}
