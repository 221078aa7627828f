#include "gui/core/theme.h"

#include "gui/core/context.h"
#include "gui/core/gadget.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/panel.h"
#include "gui/widgets/progress_bar.h"

int qel_SetGuiColour(const std::string& panel_colour, const std::string& gadget_colour,
                     const std::string& text_colour, float alpha, const std::string& mouse_colour) {
  qel_TContext& ctx = qel_Context();
  qel_HexColour(mouse_colour, ctx.gMouseR, ctx.gMouseG, ctx.gMouseB);
  // Copies: recolouring makes no gadgets, but keeps these loops safe if a kind ever does.
  std::vector<qel_TPanel*> panels = ctx.gPanels;
  for (qel_TPanel* panel : panels) {
    panel->HexColour(panel_colour, 0, 0);
    panel->HexTextColour(text_colour, 0, 0);
    panel->SetAlpha(alpha, 0, 0);
    qel_ColourGadgets(panel, gadget_colour, text_colour, panel_colour, alpha);
  }
  std::vector<qel_TGadget*> extras = ctx.gExtras;
  for (qel_TGadget* extra : extras) {
    extra->HexColour(gadget_colour, 0, 0);
    extra->HexTextColour(text_colour, 0, 0);
    qel_ColourGadgets(extra, gadget_colour, text_colour, panel_colour, alpha);
  }
  return 0;
}

int qel_ColourGadgets(qel_TGadget* gadget, const std::string& gadget_colour,
                      const std::string& text_colour, const std::string& panel_colour,
                      float alpha) {
  if (!gadget) return 0;
  for (size_t i = 0; i < gadget->gChildren.size(); ++i) {
    qel_TGadget* child = gadget->gChildren[i];
    if (dynamic_cast<qel_TProgressBar*>(child)) {
      child->HexTextColour("000000", 0, 0);
    } else {
      child->HexColour(gadget_colour, 0, 0);
      child->HexTextColour(text_colour, 0, 0);
    }
    qel_ColourGadgets(child, gadget_colour, text_colour, panel_colour, alpha);
  }
  return 0;
}

int qel_SetGuiResolution(int width, int height) {
  qel_GUI::SetRes(width, height, 0);
  int dx = width > 800 ? (width - 800) / 2 : 0;
  int dy = height > 600 ? (height - 600) / 2 : 0;
  for (qel_TPanel* panel : qel_Context().gPanels) {
    panel->gX += static_cast<float>(dx);
    panel->gY += static_cast<float>(dy);
  }
  return 0;
}
