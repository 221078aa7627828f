/*
 * Applies theme colours by walking the context's registered panels and extra gadgets, colouring
 * each one and then, through qel_ColourGadgets, every descendant depth first. Tables are coloured
 * per column in ColourTableRows, and progress bars get only black text. qel_SetGuiResolution
 * records the display size and shifts the registered panels to centre the 800 x 600 layout.
 */
#include "gui/core/theme.h"

#include "gui/core/context.h"
#include "gui/core/gadget.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/panel.h"
#include "gui/lists/table.h"
#include "gui/widgets/progress_bar.h"

int qel_SetGuiColour(const std::string& panel_colour, const std::string& gadget_colour,
                     const std::string& text_colour, float alpha, const std::string& mouse_colour) {
  qel_TContext& ctx = qel_Context();
  // The mouse colour is only stored in the context; nothing in this file paints with it.
  qel_HexColour(mouse_colour, ctx.gMouseR, ctx.gMouseG, ctx.gMouseB);
  // Copies: recolouring makes no gadgets, but keeps these loops safe if a kind ever does.
  std::vector<qel_TPanel*> panels = ctx.gPanels;
  for (qel_TPanel* panel : panels) {
    panel->HexColour(panel_colour, 0, 0);
    panel->HexTextColour(text_colour, 0, 0);
    // Only panels get the alpha directly; extras and ordinary gadgets keep theirs, and table
    // columns take it in ColourTableRows.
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

namespace {

// Every column's own row colours: the gadget colour at 0.9 (the float nearest, below 0.9: 100
// gives 89), the text colour and the alpha. A text colour that does not read leaves the gadget
// colour's components, unscaled, as the text colour.
void ColourTableRows(qel_TTable* table, const std::string& gadget_colour,
                     const std::string& text_colour, float alpha) {
  const double factor = 0.9f;
  for (const auto& column : table->gColumns) {
    int r = 0, g = 0, b = 0;
    qel_HexColour(gadget_colour, r, g, b);
    column->SetColour(qel_Trunc(r * factor), qel_Trunc(g * factor), qel_Trunc(b * factor), 0);
    qel_HexColour(text_colour, r, g, b);
    column->SetTextColour(r, g, b, 0);
    column->SetAlpha(alpha, 0);
  }
}

}  // namespace

int qel_ColourGadgets(qel_TGadget* gadget, const std::string& gadget_colour,
                      const std::string& text_colour, const std::string& panel_colour,
                      float alpha) {
  if (!gadget) return 0;
  // Each child is coloured before the recursion enters its own children, so the walk is pre-order.
  for (size_t i = 0; i < gadget->gChildren.size(); ++i) {
    qel_TGadget* child = gadget->gChildren[i];
    if (dynamic_cast<qel_TProgressBar*>(child)) {
      child->HexTextColour("000000", 0, 0);
    } else if (auto* table = dynamic_cast<qel_TTable*>(child)) {
      ColourTableRows(table, gadget_colour, text_colour, alpha);
    } else {
      child->HexColour(gadget_colour, 0, 0);
      child->HexTextColour(text_colour, 0, 0);
    }
    // The recursion also enters tables and progress bars, so their children get the ordinary
    // gadget and text colours.
    qel_ColourGadgets(child, gadget_colour, text_colour, panel_colour, alpha);
  }
  return 0;
}

int qel_SetGuiResolution(int width, int height) {
  qel_GUI::SetRes(width, height, 0);
  // Example: 1024 x 768 gives dx = 112 and dy = 84. A side of 800 (or 600) or less gives 0.
  int dx = width > 800 ? (width - 800) / 2 : 0;
  int dy = height > 600 ? (height - 600) / 2 : 0;
  // The offsets are added to the current positions, and no earlier shift is recorded.
  for (qel_TPanel* panel : qel_Context().gPanels) {
    panel->gX += static_cast<float>(dx);
    panel->gY += static_cast<float>(dy);
  }
  return 0;
}
