/*
 * Holds a screen's non-owning list of panels and passes each frame's drawing and update on to
 * them. Create hands the new screen to the GUI and returns what AddScreen returns.
 */
#include "gui/core/screen.h"

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/panel.h"
#include "platform/text.h"

void qel_TScreen::Render() {
  for (size_t i = 0; i < gPanels.size(); ++i) gPanels[i]->Render(0, 0);
}

void qel_TScreen::Update() {
  // The loop tests i before decrementing it, so the first pass uses size - 1 and the last uses 0,
  // with no unsigned wrap; an empty list runs no pass.
  for (size_t i = gPanels.size(); i-- > 0;) gPanels[i]->Update(0, 0);
}

void qel_TScreen::AddPanel(qel_TPanel* panel) {
  if (panel) gPanels.push_back(panel);
}

qel_TPanel* qel_TScreen::GetPanel(const std::string& name) {
  if (name.empty()) return nullptr;
  for (qel_TPanel* panel : gPanels)
    if (EqualsNoCase(panel->gName, name)) return panel;
  return nullptr;
}

qel_TScreen* qel_TScreen::Create(const std::string& name, const std::string& family) {
  auto screen = std::make_unique<qel_TScreen>();
  screen->gName = name;
  screen->gFamily = family;
  return qel_GUI::AddScreen(std::move(screen));
}
