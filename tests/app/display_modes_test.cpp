/*
 * Tests how WalkDisplayModes filters a mode list and picks the item to preselect for the saved
 * mode, with each item captioned by ModeText. A mode is refused below 800 x 600, below 60 Hz or at
 * rate -1, and at depth 24 or 8; rate 0 is kept. A mode equal to the last one offered is dropped,
 * even when refused modes lie between them.
 */
#include "app/display_modes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a mode from its width, height, depth and rate, in that order.
TGraphicsMode M(int w, int h, int depth, int hertz) {
  return {w, h, depth, hertz};
}

TEST(DisplayModes, WhatIsOfferedAndWhichItemIsPreselected) {
  const TGraphicsMode a = M(1024, 768, 32, 60), b = M(1280, 1024, 32, 75);
  const TGraphicsMode unusable = M(1024, 768, 24, 60);
  struct Case {
    const char* what;
    std::vector<TGraphicsMode> modes;
    TGraphicsMode saved;
    std::vector<std::string> items;
    // When the saved mode is met, selection is the index of the last item offered so far: -1 when
    // none has been offered, and 0 when the saved mode never turns up.
    int selection;
  } cases[] = {
      {"the bounds pass",
       {M(800, 600, 32, 60), M(799, 600, 32, 60), M(800, 599, 32, 60), M(800, 600, 32, 59),
        M(800, 600, 32, -1)},
       M(800, 600, 32, 60),
       {"800 x 600, 32-bit, 60 Hz"},
       0},
      {"rate 0 is usable and has no rate part",
       {M(1280, 800, 16, 0), M(1280, 800, 16, 60)},
       M(1280, 800, 16, 60),
       {"1280 x 800, 16-bit", "1280 x 800, 16-bit, 60 Hz"},
       1},
      {"depths 24 and 8 are refused", {unusable, M(1024, 768, 8, 60)}, unusable, {}, -1},
      {"a repeat of the last offered mode, also across refused ones",
       {a, a, unusable, a},
       a,
       {"1024 x 768, 32-bit, 60 Hz"},
       0},
      {"A, B, A: A twice, the later one selected",
       {a, b, a},
       a,
       {"1024 x 768, 32-bit, 60 Hz", "1280 x 1024, 32-bit, 75 Hz", "1024 x 768, 32-bit, 60 Hz"},
       2},
      {"a saved unusable mode selects the item added before it",
       {a, unusable, b},
       unusable,
       {"1024 x 768, 32-bit, 60 Hz", "1280 x 1024, 32-bit, 75 Hz"},
       0},
      {"no match selects the first item",
       {a, b},
       M(1920, 1080, 32, 60),
       {"1024 x 768, 32-bit, 60 Hz", "1280 x 1024, 32-bit, 75 Hz"},
       0},
      {"an empty list offers nothing", {}, a, {}, 0},
  };
  // A later match replaces an earlier one, which is why A, B, A selects item 2.
  for (const Case& c : cases) {
    TModeWalk walk = WalkDisplayModes(c.modes, c.saved);
    std::vector<std::string> items;
    // ModeText leaves out the rate part for rate 0.
    for (const TGraphicsMode& m : walk.offered) items.push_back(ModeText(m));
    EXPECT_EQ(items, c.items) << c.what;
    EXPECT_EQ(walk.selection, c.selection) << c.what;
  }
}

}  // namespace
