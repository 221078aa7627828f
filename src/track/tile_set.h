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

  // The names of a folder that take a tile id, in id order: the entries whose names end in
  // exactly ".png" and hold neither "Pat" nor "Mini", sorted by character code. Empty when the
  // folder cannot be listed.
  static std::vector<std::string> TileNames(const std::string& path);

  // What the palette offers at an edit level: the track tiles at 2, the objects at 3, nothing at
  // any other.
  const std::vector<TTile>& PaletteOf(int32_t level) const;

  // ---- the palette's input (src/editor) ----

  // Takes the clicks that fall on the palette column at the right edge of the screen, at every
  // edit level: a right click anywhere in it, or a left click on its top square, turns to the
  // next page (after the last page comes the first); a left click on a square of the page selects
  // its entry, and a square without one takes the click and selects nothing.
  void Update(int32_t level);

  // ---- drawing (src/render) ----

  // Draws the edit level's name, the key help and, for the levels of tiles and objects while the
  // pointer is over the column, the palette with the current page, the chosen entry framed in
  // red and the one under the pointer in yellow. Leaves white, alpha 1 and additive blending.
  void DrawTileSetPanel(int32_t level) const;
};
