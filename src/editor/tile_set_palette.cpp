// The palette column's clicks: page turns and the choice of the entry to place.
#include "common/globals.h"
#include "platform/input.h"
#include "track/tile_set.h"

namespace {

constexpr int32_t kSquare = 64;  // a palette square's side, and the column's width

// The number of the last page for that many entries (a count that fills its pages whole is
// followed by an empty page); without slots (before the tiles are loaded) everything is page 0.
int32_t LastPage(size_t count) {
  if (TTileSet::tilesperpage < 1) return 0;
  return static_cast<int32_t>(count / static_cast<size_t>(TTileSet::tilesperpage));
}

}  // namespace

void TTileSet::Update(int32_t level) {
  const std::vector<TTile>& entries = PaletteOf(level);
  const int32_t mx = MouseX(), my = MouseY();

  if (mx >= screenW - kSquare && mx < screenW) {
    // The top square's left click is read first; the right button only when it gave none.
    bool turn = false;
    if (my >= 0 && my < kSquare) turn = MouseHit(1) > 0;
    if (!turn) turn = MouseHit(2) > 0;
    if (turn && ++page > LastPage(entries.size())) page = 0;
  }

  // Every page shows its entries in the same squares; the first entry of a square is the one
  // that reads the click, whichever page is shown.
  for (const TTile& entry : entries) {
    if (mx < entry.setPosX || mx >= screenW || my < entry.setPosY || my >= entry.setPosY + kSquare)
      continue;
    if (MouseHit(1) == 0) return;
    const int64_t slot = (entry.setPosY - kSquare) / kSquare;
    const int64_t chosen = int64_t{page} * tilesperpage + slot;
    if (chosen < static_cast<int64_t>(entries.size())) selectedtile = static_cast<int32_t>(chosen);
    return;
  }
}
