/*
 * Finds the shipped GUI's gadgets in a real game window and drives them. ShippedLayout loads and
 * binds the GUI for the window's size. Rect adds up the offsets through the gadget tree. Click and
 * ShowsPanel move that rectangle by the window's place on the screen. WaitForPanel takes
 * screenshots until ShowsPanel holds. LeaveThroughTheExitButton keeps clicking the exit button
 * until the game process ends.
 */
#include "support/gadget_rect_support.h"

#include <chrono>
#include <cstdlib>

#include "common/globals.h"
#include "common/settings_file.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "gui/widgets/button.h"
#include "support/e2e_support.h"
#include "support/shipped_gui_support.h"
#include "support/test_support.h"

namespace vqtest {

namespace {

// A colour of the tuning file ("1b4f85") as 0xFFRRGGBB, faded by alpha over black.
uint32_t TuningColour(const std::string& key, float alpha) {
  const std::string file = DataDir() + "Settings/Engine.ini";
  const uint32_t rgb =
      static_cast<uint32_t>(std::strtoul(LoadVariableString(file, key).c_str(), nullptr, 16));
  uint32_t faded = 0xFF000000u;
  // For "1b4f85" at alpha 0.5, blue 133 becomes 66, green 79 becomes 39 and red 27 becomes 13,
  // giving 0xFF0D2742; text that does not parse yields opaque black.
  for (int shift : {0, 8, 16})
    faded |= static_cast<uint32_t>(static_cast<float>((rgb >> shift) & 0xFF) * alpha) << shift;
  return faded;
}

// How far a pixel of a panel may lie from its colour: the skin's shading and whatever shows
// through a panel that is not quite opaque.
constexpr int kPanelTolerance = 28;

}  // namespace

ShippedLayout::ShippedLayout(int width, int height) {
  LoadShippedGui("en", width, height, true);
  qel_SetGuiResolution(width, height);
  // Binding runs with gAppLoc pointing at the data folder; the caller's value is put back
  // afterwards.
  const std::string data = gAppLoc;
  gAppLoc = DataDir();
  BindFirstGadgets();
  gAppLoc = data;
}

ShippedLayout::~ShippedLayout() {
  UnloadShippedGui();
  // Binds again after the unload so the gadget globals point to no freed gadgets.
  BindFirstGadgets();
}

GadgetRect ShippedLayout::Rect(const std::string& path) const {
  const qel_TGadget* gadget = qel_GetGadget(path);
  if (!gadget) return {};
  GadgetRect rect{0, 0, static_cast<int>(gadget->gW), static_cast<int>(gadget->gH)};
  // The GUI reaches gadgets by positions truncated at every level of the tree.
  for (const qel_TGadget* g = gadget; g; g = g->gParent) {
    // Each level is truncated on its own: a child at 10.7 inside a panel at 100.9 lands at 110,
    // not 111.
    rect.x += static_cast<int>(g->gX);
    rect.y += static_cast<int>(g->gY);
  }
  return rect;
}

bool ShippedLayout::Click(const VirtualScreen& screen, const WindowPlace& window,
                          const std::string& path) const {
  GadgetRect g = Rect(path);
  // A path that names no gadget gives an empty rectangle, and nothing is clicked.
  if (g.empty()) return false;
  screen.Click(window.x + g.MidX(), window.y + g.MidY());
  return true;
}

bool ShippedLayout::ShowsPanel(const TPixmap& shot, const WindowPlace& window,
                               const std::string& path) const {
  const qel_TGadget* panel = qel_GetGadget(path);
  const GadgetRect rect = Rect(path);
  if (!shot || !panel || rect.empty()) return false;
  // These statics are read once per process and kept for every later call.
  static const float alpha = LoadVariable(DataDir() + "Settings/Engine.ini", "panalpha", 0, 1);
  static const uint32_t fill = TuningColour("colpanel", alpha);
  static const uint32_t edge = TuningColour("colbutton", 1);
  auto near = [&](int x, int y, uint32_t colour) {
    return ColourDistance(ReadPixel(shot, window.x + x, window.y + y), colour) <= kPanelTolerance;
  };
  constexpr int kInset = 6;
  // The corners are sampled kInset pixels inside the panel: for x = 100 and w = 200, the columns
  // are 106 and 293.
  for (int x : {rect.x + kInset, rect.x + rect.w - 1 - kInset})
    for (int y : {rect.y + kInset, rect.y + rect.h - 1 - kInset})
      if (!near(x, y, fill)) return false;
  for (const qel_TGadget* child : panel->gChildren) {
    // Only visible buttons are checked; a panel with none is judged by its corners alone.
    if (child->gHidden || !dynamic_cast<const qel_TButton*>(child)) continue;
    const GadgetRect button = Rect(path + "/" + child->gName);
    // The edge lies a pixel or two inside the button's rectangle.
    bool found = false;
    // Scans the button's first four columns along its middle row; one pixel near the edge colour
    // is enough.
    for (int x = button.x; x < button.x + 4 && !found; ++x) found = near(x, button.MidY(), edge);
    if (!found) return false;
  }
  return true;
}

bool ShippedLayout::WaitForPanel(const VirtualScreen& screen, const WindowPlace& window,
                                 const std::string& path) const {
  return screen.ShotWhen([&](const TPixmap& shot) { return ShowsPanel(shot, window, path); }) !=
         nullptr;
}

int LeaveThroughTheExitButton(const VirtualScreen& screen, GameRun& game, const WindowPlace& window,
                              int width, int height) {
  ShippedLayout layout(width, height);
  const auto start = std::chrono::steady_clock::now();
  // Ended(0) checks the process without waiting. Early clicks can land on the loading screen, so
  // the click repeats, with half a second allowed after each one for the game to end.
  while (!game.Ended(0) &&
         std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kGenerousMs)) {
    layout.Click(screen, window, "pan_exitgame/btn_ExitGame");
    game.Ended(500);
  }
  return game.Wait();
}

}  // namespace vqtest
