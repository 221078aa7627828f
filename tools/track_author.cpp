// Writes a built-in track file from its layout (tools/tracks/<Name>.layout, made by
// tools/gen_tracks.py) through the game's own track writer, after the checks the editor's save
// makes, and reads it back to be sure it loads as it was written.
//
// Usage: track_author <data folder>/ <layout> <track file>
//
// A layout holds one item a line: "colour I", "tile X Y FILE ROTATION", "cover X Y AX AY",
// "object FILE ROTATION X Y", "checkpoint ID X1 Y1 X2 Y2", "racing LINE ID X Y", "pit ID X Y",
// "wall ID X Y"; tiles and objects are named by their files and get the ids the game gives them.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_file.h"

namespace {

int Fail(const std::string& text) {
  std::fprintf(stderr, "track_author: %s\n", text.c_str());
  return 1;
}

// The ids of a tile folder's pictures, by file name.
std::map<std::string, int> Ids(const std::vector<std::string>& names) {
  std::map<std::string, int> ids;
  for (size_t i = 0; i < names.size(); ++i) ids[names[i]] = static_cast<int>(i);
  return ids;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: track_author <data folder>/ <layout> <track file>");
  std::string data = argv[1];
  std::vector<std::string> tile_names = TTileSet::TileNames(data + "Media/Tiles/Track/");
  std::vector<std::string> object_names = TTileSet::TileNames(data + "Media/Tiles/Objects/");
  std::map<std::string, int> tile_ids = Ids(tile_names), object_ids = Ids(object_names);

  TTrack t;
  t.tileset = std::make_unique<TTileSet>();
  for (size_t i = 0; i < tile_names.size(); ++i) {
    TTile tile;
    tile.id = static_cast<int>(i);
    tile.name = tile_names[i];
    t.tileset->tracktile_array.push_back(tile);
  }

  std::ifstream in(argv[2]);
  if (!in) return Fail(std::string("cannot read ") + argv[2]);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::istringstream line(text);
    std::string what;
    if (!(line >> what) || what[0] == '#') continue;
    auto bad = [&] {
      return Fail(std::string(argv[2]) + ":" + std::to_string(number) + ": " + text);
    };
    if (what == "colour") {
      int colour;
      if (!(line >> colour)) return bad();
      t.SetTrackColour(colour);
    } else if (what == "tile") {
      int x, y, rotation;
      std::string file;
      if (!(line >> x >> y >> file >> rotation) || !tile_ids.count(file) || x < 0 || x >= 30 ||
          y < 0 || y >= 24)
        return bad();
      t.tile_level[1][x][y] = {tile_ids[file], rotation, -1, -1, 0};
    } else if (what == "cover") {
      int x, y, ax, ay;
      if (!(line >> x >> y >> ax >> ay) || x < 0 || x >= 30 || y < 0 || y >= 24) return bad();
      t.tile_level[1][x][y] = {-1, 0, ax, ay, 0};
    } else if (what == "object") {
      int rotation, x, y;
      std::string file;
      if (!(line >> file >> rotation >> x >> y) || !object_ids.count(file)) return bad();
      t.l_objects.push_back({object_ids[file], rotation, x, y, 0});
    } else if (what == "checkpoint") {
      int id, x1, y1, x2, y2;
      if (!(line >> id >> x1 >> y1 >> x2 >> y2)) return bad();
      auto l = TWayLine::Create(id, x1, y1);
      l->x2 = x2;
      l->y2 = y2;
      t.l_waylines.push_back(l);
    } else if (what == "racing") {
      int r, id, x, y;
      if (!(line >> r >> id >> x >> y) || r < 0 || r >= TTrack::kRacingLines) return bad();
      t.l_waypoints[r].push_back(TWayPoint::Create(id, x, y));
    } else if (what == "pit" || what == "wall") {
      int id, x, y;
      if (!(line >> id >> x >> y)) return bad();
      (what == "pit" ? t.l_pitwaypoints : t.l_wallpoints).push_back(TWayPoint::Create(id, x, y));
    } else {
      return bad();
    }
  }

  if (!HasStartingGrid(t)) return Fail(std::string(argv[2]) + ": the starting grid is not whole");
  if (t.l_waylines.empty() || t.l_pitwaypoints.empty())
    return Fail(std::string(argv[2]) + ": no check-point lines or no pit lane");
  if (!WriteTrackFile(t, argv[3])) return Fail(std::string("cannot write ") + argv[3]);

  std::vector<uint8_t> bytes;
  TTrack back;
  if (!ReadAllBytes(argv[3], bytes) || !DecodeTrack(back, bytes.data(), bytes.size()) ||
      EncodeTrack(back) != bytes)
    return Fail(std::string(argv[3]) + " does not read back as written");
  std::printf("%s: %zu bytes\n", argv[3], bytes.size());
  return 0;
}
