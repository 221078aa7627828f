/*
 * Sets up the editor's process-wide globals and puts them back afterwards. The constructor sets
 * the screen, speed and camera, builds an editing track whose tile set holds blank pictures, reads
 * every control as 0 and collects notices into notices_. Click and Hit queue injected input and
 * then run one track update. The destructor clears the hooks and the input and drops the track.
 */
#include "support/editor_support.h"

#include <memory>

#include "common/controls.h"
#include "common/globals.h"
#include "editor/track_input.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_file.h"
#include "track/track_globals.h"

namespace vqtest {

namespace {

// A blank picture in the palette's next slot, as the loader places it.
void AddPicture(std::vector<TTile>& tiles, int width, int height) {
  TTile tile;
  tile.id = static_cast<int32_t>(tiles.size());
  tile.name = "Tile_" + std::to_string(tile.id) + ".png";
  tile.img = CreateImage(width, height);
  tile.setPosX = screenW - 64;
  // With tilesperpage at 8, tile 9 sits at y = 64 + (9 % 8) * 64 = 128, the first slot of the
  // second page.
  tile.setPosY = 64 + (tile.id % TTileSet::tilesperpage) * 64;
  tiles.push_back(std::move(tile));
}

}  // namespace

EditorWorld::EditorWorld(std::vector<std::pair<int, int>> tile_pixels, int objects) {
  screenW = 800;
  screenH = 600;
  ups = 60;
  cGameSpeed = 60;
  // 600 / 64 - 1 = 8. AddPicture reads this value, so it must be set before any tile is added.
  TTileSet::tilesperpage = screenH / 64 - 1;
  TTileSet::selectedtile = 0;
  track = std::make_unique<TTrack>();
  track->tileset = std::make_unique<TTileSet>();
  for (const auto& [w, h] : tile_pixels) AddPicture(track->tileset->tracktile_array, w, h);
  for (int i = 0; i < objects; ++i) AddPicture(track->tileset->objecttile_array, 64, 64);
  track->mode = TTrack::kEditing;
  track->editing = true;
  track->racestatus = 1;
  track->scale = 1;
  track->tilesize = 256;
  originx = originy = oldoriginx = oldoriginy = 0;
  SetControlSource([](int32_t) { return 0; });
  // The handler captures this, so the destructor has to remove it before notices_ is destroyed.
  SetTrackNoticeHandler([this](const std::string& key) { notices_.push_back(key); });
  FlushKeys();
  FlushMouse();
  InjectMouseMove(0, 0);
}

EditorWorld::~EditorWorld() {
  FlushKeys();
  FlushMouse();
  ShowMouse();
  SetTrackNoticeHandler(nullptr);
  SetEditorMenuHandler(nullptr);
  SetControlSource(nullptr);
  track.reset();
  TTileSet::selectedtile = 0;
  originx = originy = oldoriginx = oldoriginy = 0;
}

void EditorWorld::Click(int button, int x, int y, std::initializer_list<int> held) {
  InjectMouseMove(x, y);
  // Held keys go down before the button and come up only after the update, so they are held while
  // the update reads the click.
  for (int key : held) InjectKey(key, true);
  InjectMouseButton(button, true);
  InjectMouseButton(button, false);
  track->Update();
  for (int key : held) InjectKey(key, false);
}

void EditorWorld::Hit(int key) {
  InjectKey(key, true);
  InjectKey(key, false);
  track->Update();
}

}  // namespace vqtest
