/*
 * Panels draw an optional skinned background under their children and decide each frame whether
 * their children may take the mouse. Every panel uses the same nine-slice skin, kept in the
 * context and replaced by RefreshSkin. Create registers each new panel with the GUI so it can be
 * found by name.
 */
#include "gui/core/panel.h"

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "platform/graphics.h"

qel_TNineSlice& qel_TPanel::gImage() {
  // The one skin that every panel draws.
  return qel_Context().panel_image;
}

void qel_TPanel::Render(float x, float y) {
  if (gHidden) return;
  if (gBackground == 1) {
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    int px = qel_Trunc(gX + x), py = qel_Trunc(gY + y);
    // With gBorder 1 the full nine-slice frame is drawn; otherwise only the centre slice is
    // stretched over the whole panel.
    if (gBorder == 1)
      gImage().Draw(px, py, gW, gH);
    else
      gImage().DrawCentre(static_cast<float>(px), static_cast<float>(py), gW, gH);
  }
  // After the background, so the children draw over it.
  qel_TGadget::Render(x, y);
}

bool qel_TPanel::HoldsActiveGadget() const {
  qel_TGadget* active = qel_Context().gActiveGadget;
  // Climbs through the panels that enclose the active gadget, so this panel counts at any depth
  // above it; the caller makes sure a gadget is active.
  for (qel_TPanel* panel = active->GetPanel(); panel; panel = panel->GetPanel())
    if (panel == this) return true;
  return false;
}

void qel_TPanel::Update(int x, int y) {
  if (gHidden) return;
  int px = qel_Trunc(gX + x), py = qel_Trunc(gY + y);
  bool takes_frame;
  // While a gadget holds the mouse, only the panels that enclose it update their children, so a
  // drag keeps working after the mouse leaves the panel; otherwise the panel needs the focus rule
  // and the mouse inside it.
  if (qel_Context().gActiveGadget)
    takes_frame = HoldsActiveGadget();
  else
    takes_frame = qel_GUI::FocusPanel(this) && qel_MouseIn(px, py, qel_Trunc(gW), qel_Trunc(gH));
  if (takes_frame) {
    qel_GUI::SetFocusPanel(this);
    // Last child first: the one drawn on top answers the mouse first.
    for (size_t i = gChildren.size(); i-- > 0;) gChildren[i]->Update(px, py);
  }
  // Reset every frame, whether or not the panel took the frame, so a panel itself never leaves the
  // idle state.
  gState = IDLE_STATE;
}

qel_TPanel* qel_TPanel::Create(const std::string& name, int x, int y, int width, int height,
                               qel_TGadget* parent) {
  qel_TPanel* panel = qel_NewGadget<qel_TPanel>();
  panel->PopulateGadget(name, x, y, width, height, parent);
  // Registered so that GetPanel and the pop-up functions can find it by name.
  qel_GUI::AddPanel(panel);
  return panel;
}

void qel_TPanel::RefreshSkin() {
  gImage().Cut("panel.png");
}

qel_TPanel* qel_CreatePanel(const std::string& name, int x, int y, int width, int height,
                            qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TPanel::Create(name, x, y, width, height, parent);
}
