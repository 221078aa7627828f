// Where the game's gadgets are on the screen, for tests that drive the real game with X input:
// the shipped GUI laid out as the game lays it out in its window, and the game window's place on
// the X screen.
#pragma once

#include <string>

namespace vqtest {

// A rectangle in pixels; empty (w and h 0) for a gadget that is not there.
struct GadgetRect {
  int x = 0, y = 0, w = 0, h = 0;
  int MidX() const { return x + w / 2; }
  int MidY() const { return y + h / 2; }
  bool empty() const { return w <= 0 || h <= 0; }
};

// The shipped GUI files loaded (without a window) for a game window of width x height and laid
// out as the game lays them out: the 800 x 600 layout centred, the exit button made in its panel.
// Forgets the GUI at the end of the scope.
class ShippedLayout {
 public:
  ShippedLayout(int width, int height);
  ~ShippedLayout();
  ShippedLayout(const ShippedLayout&) = delete;
  ShippedLayout& operator=(const ShippedLayout&) = delete;

  // The gadget's rectangle in the window's pixels, by its path (panel, then children, joined by
  // "/"; any letter case; the exit button is "pan_exitgame/btn_ExitGame").
  GadgetRect Rect(const std::string& path) const;
};

// The place and size on the X screen of the display's first window titled exactly title, waiting
// up to timeout_ms for one (xdotool); empty when none shows. With not_size set, a window of that
// size does not count (the settings window while the game window is awaited).
GadgetRect FindWindow(const std::string& display, const std::string& title, int timeout_ms,
                      int not_w = 0, int not_h = 0);

}  // namespace vqtest
