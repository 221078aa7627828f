// Where the game's gadgets are in its window, for tests that drive the real game with X input
// (support/e2e_support.h): the shipped GUI laid out as the game lays it out, and clicks on its
// gadgets by their paths.
#pragma once

#include <string>

#include "platform/graphics.h"

namespace vqtest {

class GameRun;
class VirtualScreen;
struct WindowPlace;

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

  // Clicks the middle of the gadget in the game's window at window on the screen (as
  // VirtualScreen::Click, which waits for the game to take the click); false when the path names
  // no gadget or the game drew no frames after the click.
  bool Click(const VirtualScreen& screen, const WindowPlace& window, const std::string& path) const;

  // True when the shot shows the panel of the path at its place in the game's window at window:
  // the tuning file's panel colour just inside its four corners and the button colour at the
  // left edge of each of its shown buttons. Panels laid out alike (the race type's and the
  // difficulty's) look alike here.
  bool ShowsPanel(const TPixmap& shot, const WindowPlace& window, const std::string& path) const;
  // Waits (up to kGenerousMs) for the screen to show the panel; false when it did not come.
  bool WaitForPanel(const VirtualScreen& screen, const WindowPlace& window,
                    const std::string& path) const;
};

// Clicks the start screen's exit button of the game's window of width x height at window until
// the game has ended (up to kGenerousMs: the loading screen, then the start screen); the exit
// status, or -1 when it had to be stopped.
int LeaveThroughTheExitButton(const VirtualScreen& screen, GameRun& game, const WindowPlace& window,
                              int width, int height);

}  // namespace vqtest
