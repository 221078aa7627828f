// A panel: the top-level container of gadgets. Screens are lists of panels, pop-ups are panels
// and every gadget of a description file lives in one. A panel draws its skin behind its children
// and updates its children only in a frame in which it takes the mouse: it holds the gadget that
// has the mouse, or nothing holds the mouse and it is the topmost panel under it (a panel inside
// the focus panel may take it in turn). Every panel is registered with the GUI.
#pragma once

#include <string>

#include "gui/core/gadget.h"
#include "gui/core/nine_slice.h"

class qel_TPanel : public qel_TGadget {
 public:
  int gBackground = 1;
  int gBorder = 1;

  // The panel skin's nine slices, shared by every panel ("/graphics/panel.png").
  static qel_TNineSlice& gImage();

  void Render(float x, float y) override;
  void Update(int x, int y) override;
  void BackgroundOn() { gBackground = 1; }
  void BackgroundOff() { gBackground = 0; }
  void BorderOn() { gBorder = 1; }
  void BorderOff() { gBorder = 0; }

  // A new panel (any name), registered with the GUI.
  static qel_TPanel* Create(const std::string& name, int x, int y, int width, int height,
                            qel_TGadget* parent);
  // Cuts the panel skin from the skin folder.
  static void RefreshSkin();

 private:
  bool HoldsActiveGadget() const;
};

// A new panel, or nullptr for an empty name.
qel_TPanel* qel_CreatePanel(const std::string& name, int x, int y, int width, int height,
                            qel_TGadget* parent);
