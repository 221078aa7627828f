/*
 * Chooses and labels the display modes the resolution box offers, and finds which offered item
 * shows the saved mode.
 */
#include "app/display_modes.h"

#include "platform/text.h"

namespace {
bool SameMode(const TGraphicsMode& a, const TGraphicsMode& b) {
  return a.width == b.width && a.height == b.height && a.depth == b.depth && a.hertz == b.hertz;
}
}  // namespace

bool UsableMode(const TGraphicsMode& mode) {
  return (mode.hertz >= 60 || mode.hertz == 0) && (mode.depth == 16 || mode.depth == 32) &&
         mode.width >= 800 && mode.height >= 600;
}

std::string ModeText(const TGraphicsMode& mode) {
  std::string text = IntToString(mode.width) + " x " + IntToString(mode.height) + ", " +
                     IntToString(mode.depth) + "-bit";
  if (mode.hertz != 0) text += ", " + IntToString(mode.hertz) + " Hz";
  return text;
}

TModeWalk WalkDisplayModes(const std::vector<TGraphicsMode>& modes, const TGraphicsMode& saved) {
  TModeWalk walk;
  TGraphicsMode last;  // all 0, which no usable mode equals
  for (const TGraphicsMode& mode : modes) {
    if (UsableMode(mode) && !SameMode(mode, last)) {
      walk.offered.push_back(mode);
      last = mode;
    }
    // This is checked for every entry, offered or not. With A and B offered and the saved mode
    // equal to a skipped C after B, selection becomes 1, B's item.
    if (SameMode(mode, saved)) walk.selection = static_cast<int>(walk.offered.size()) - 1;
  }
  return walk;
}
