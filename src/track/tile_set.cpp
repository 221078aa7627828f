/*
 * Builds the tile set from two folders of PNG pictures: Create loads the track tiles with their
 * pattern and mini-map companions, then the objects without them. TileNames picks and orders the
 * files so that each tile's id is its place in the sorted list, and LoadTiles gives each tile its
 * palette slot from the static tilesperpage.
 */
#include "track/tile_set.h"

#include <algorithm>

#include "common/globals.h"
#include "common/loaders.h"
#include "platform/files.h"
#include "platform/log.h"
#include "track/track.h"

int32_t TTileSet::selectedtile = 0;
int32_t TTileSet::tilesperpage = 0;

std::unique_ptr<TTileSet> TTileSet::Create() {
  AppLog("CreateTileSet");
  auto set = std::make_unique<TTileSet>();
  LoadTiles("Media/Tiles/Track/", set->tracktile_array, 1);
  LoadTiles("Media/Tiles/Objects/", set->objecttile_array, 0);
  return set;
}

std::vector<std::string> TTileSet::TileNames(const std::string& path) {
  std::vector<std::string> names = ReadDir(path);
  std::sort(names.begin(), names.end());
  std::erase_if(names, [](const std::string& n) {
    return n.size() < 4 || n.compare(n.size() - 4, 4, ".png") != 0 ||
           n.find("Pat") != std::string::npos || n.find("Mini") != std::string::npos;
  });
  return names;
}

void TTileSet::LoadTiles(const std::string& folder, std::vector<TTile>& tiles, int32_t companions) {
  AppLog("LoadTiles:" + folder);
  // Recomputed from the screen height on each call: a height of 768 gives 768 / 64 - 1 = 11 slots
  // a page.
  tilesperpage = screenH / 64 - 1;
  if (FileType(gAppLoc + folder) != 2)
    AppLog("WARNING! >>>>>>>>>>>> Cannot see tile folder: " + gAppLoc + folder);
  for (const std::string& name : TileNames(gAppLoc + folder)) {
    TTile tile;
    int32_t n = static_cast<int32_t>(tiles.size());
    tile.id = n;
    tile.setPosX = screenW - 64;
    // Slots repeat page by page below a 64-pixel top square: with 11 a page, tile 13 sits at 64 +
    // 2 * 64 = 192; with no slot a page, every tile sits at 64.
    tile.setPosY = tilesperpage > 0 ? 64 + (n % tilesperpage) * 64 : 64;
    tile.img = LoadMyImage(folder + name);
    tile.name = name;
    if (companions == 1) {
      tile.imgpat = LoadMyPixmapPNG(folder + "Pat" + name);
      tile.imgmini = LoadMyImage(folder + "Mini" + name);
    }
    tiles.push_back(std::move(tile));
  }
}

// The function-local static empty list lets every other level return a reference that outlives the
// call.
const std::vector<TTile>& TTileSet::PaletteOf(int32_t level) const {
  static const std::vector<TTile> kNone;
  if (level == TTrack::kEditTrack) return tracktile_array;
  if (level == TTrack::kEditObjects) return objecttile_array;
  return kNone;
}
