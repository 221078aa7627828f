#include "support/gadget_rect_support.h"

#include "common/globals.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "support/e2e_support.h"
#include "support/shipped_gui_support.h"
#include "support/test_support.h"

namespace vqtest {

ShippedLayout::ShippedLayout(int width, int height) {
  LoadShippedGui("en", width, height, true);
  qel_SetGuiResolution(width, height);
  const std::string data = gAppLoc;
  gAppLoc = DataDir();
  BindFirstGadgets();
  gAppLoc = data;
}

ShippedLayout::~ShippedLayout() {
  UnloadShippedGui();
  BindFirstGadgets();
}

GadgetRect ShippedLayout::Rect(const std::string& path) const {
  const qel_TGadget* gadget = qel_GetGadget(path);
  if (!gadget) return {};
  GadgetRect rect{0, 0, static_cast<int>(gadget->gW), static_cast<int>(gadget->gH)};
  // The GUI reaches gadgets by positions truncated at every level of the tree.
  for (const qel_TGadget* g = gadget; g; g = g->gParent) {
    rect.x += static_cast<int>(g->gX);
    rect.y += static_cast<int>(g->gY);
  }
  return rect;
}

bool ShippedLayout::Click(const VirtualScreen& screen, const WindowPlace& window,
                          const std::string& path) const {
  GadgetRect g = Rect(path);
  if (g.empty()) return false;
  screen.Click(window.x + g.MidX(), window.y + g.MidY());
  return true;
}

int LeaveThroughTheExitButton(const VirtualScreen& screen, GameRun& game, const WindowPlace& window,
                              int width, int height) {
  ShippedLayout layout(width, height);
  for (int tries = 0; tries < 60 && !game.Ended(0); ++tries) {
    layout.Click(screen, window, "pan_exitgame/btn_ExitGame");
    game.Ended(500);
  }
  return game.Wait();
}

}  // namespace vqtest
