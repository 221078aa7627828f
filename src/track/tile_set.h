// TTileSet: every picture tracks are built from, the track tiles and the objects, in two lists
// indexed by the ids that track files store, with the editor palette's page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "track/tile.h"

class TTileSet {
 public:
  std::vector<TTile> tracktile_array;   // index = track tile id
  std::vector<TTile> objecttile_array;  // index = object id
  int32_t page = 0;                     // the palette page shown, from 0

  // The palette entry chosen in the editor (a track tile or an object by the edit level).
  static int32_t selectedtile;
  // Palette slots per page, screenH / 64 - 1; 0 until LoadTiles sets it.
  static int32_t tilesperpage;

  // A tile set with the track tiles of "Media/Tiles/Track/" (with their terrain patterns and
  // mini-map pictures) and the objects of "Media/Tiles/Objects/" of the data folder.
  static std::unique_ptr<TTileSet> Create();

  // Fills tiles (empty on entry) from a folder of the data folder ending with "/": one tile per
  // qualifying name, in order (see TileNames); companions 1 also loads each tile's "Pat" pattern
  // and "Mini" picture. A picture that cannot be loaded leaves its field empty and the tile keeps
  // its place.
  static void LoadTiles(const std::string& folder, std::vector<TTile>& tiles, int32_t companions);

  // Draws the editor's palette column and help texts for the edit level.
  void DrawTileSetPanel(int32_t level) const;

  // The names of a folder that take a tile id, in id order: the entries whose names end in
  // exactly ".png" and hold neither "Pat" nor "Mini", sorted by character code. Empty when the
  // folder cannot be listed.
  static std::vector<std::string> TileNames(const std::string& path);
};
