// The display modes that the settings window's resolution box offers: the usable modes of the
// drawing layer's list, in its order, each one that repeats the mode offered just before it
// passed over. The box's item i is the i-th offered mode, so the settings file's writer finds the
// chosen mode again by the same walk.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics.h"

// True for a mode of at least 800 x 600, 16 or 32 bits, at 60 Hz or more or reporting no rate.
bool UsableMode(const TGraphicsMode& mode);

// The item text: "1024 x 768, 32-bit, 75 Hz", or "1280 x 800, 32-bit" without a rate.
std::string ModeText(const TGraphicsMode& mode);

struct TModeWalk {
  std::vector<TGraphicsMode> offered;  // item i of the box shows offered[i]
  int selection = 0;                   // the item to preselect (may name no item)
};

// Walks the list: the offered modes, and the item that shows the saved mode. The last entry
// equal to the saved mode decides; one that is not offered gives the item offered before it (-1
// when there is none yet); no equal entry gives 0.
TModeWalk WalkDisplayModes(const std::vector<TGraphicsMode>& modes, const TGraphicsMode& saved);
