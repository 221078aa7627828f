/*
 * Builds the search panel and turns its children's select events into the box's choice. Create
 * lays out the None button, the search field and the results table inside the panel, registers it
 * as a GUI extra and turns on child events so ProcessEvents receives them. The box pointer is the
 * only link back: Search and SelectItem do nothing without it, and Deactivate posts the close with
 * it as source.
 */
#include "gui/lists/search_panel.h"

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/lists/search_box.h"
#include "gui/lists/table.h"
#include "gui/widgets/button.h"

qel_TNineSlice& qel_TSearchPanel::gImage() {
  return qel_Context().search_panel_image;
}

void qel_TSearchPanel::Render(float x, float y) {
  RenderFrame(gImage(), x, y);
}

void qel_TSearchPanel::ProcessEvents() {
  // Indexes, not iterators: what the choice posts may add to the list.
  for (size_t i = 0; i < gChildEvents.size(); ++i) {
    qel_TEventRef event = gChildEvents[i];
    // Events other than GadgetSelect from the children are passed over.
    if (event->gID != qel_TEvent::GADGETSELECT) continue;
    if (event->gSource == gNull) {
      // Deactivate runs before SelectItem, so the box's GadgetClose is posted ahead of its
      // GadgetSelect.
      Deactivate();
      SelectItem("", 0, nullptr);
      Hide();
    } else if (event->gSource == gResults) {
      Deactivate();
      Hide();
      // A missing or non-text extra gives an empty text, which SetAll turns into the empty choice.
      auto* text = dynamic_cast<qel_TText*>(event->gExtra.get());
      // Row -2 is the table's selected row, which the table sets before posting its GadgetSelect,
      // so this is the chosen row's column-0 image.
      SelectItem(text ? text->gText : "", event->gData, gResults->GetImage(-2, 0));
    }
  }
}

void qel_TSearchPanel::Deactivate() {
  Release(gSearchBox);
}

void qel_TSearchPanel::Search(const std::string& text) {
  if (gSearchBox) gSearchBox->Search(text);
}

void qel_TSearchPanel::SelectItem(const std::string& text, int data, const TImage& icon) {
  if (gSearchBox) gSearchBox->SetAll(text, data, icon);
}

qel_TSearchPanel* qel_TSearchPanel::Create(const std::string& name, int w, int h, int ih,
                                           qel_TSearchBox* box) {
  // A width of 0 follows the box; with no box it stays 0.
  if (w == 0 && box) w = qel_Trunc(box->gW);
  if (h == 0) h = 200;
  qel_TSearchPanel* panel = qel_NewGadget<qel_TSearchPanel>();
  panel->PopulateGadget(name, 0, 0, w, h, nullptr);
  qel_GUI::AddExtra(panel);
  panel->gNull = qel_CreateButton(name + ":Null", "None", 5, 5, 40, 20, panel);
  // Sizes are computed in 64 bits and saturated; for w 200 and h 200 the field is 145 wide and the
  // table 190 wide and 165 high.
  panel->gSearch = qel_CreateTextField(name + ":Search", "", 50, 5,
                                       qel_SaturateInt(int64_t{w} - 55), 20, 1, panel);
  panel->gResults = qel_CreateTable(name + ":Results", 5, 30, qel_SaturateInt(int64_t{h} - 35), "",
                                    qel_SaturateInt(int64_t{w} - 10), nullptr, 0, ih, 0, panel);
  panel->gSearchBox = box;
  panel->SetChildEvents(1);
  panel->Hide();
  return panel;
}

void qel_TSearchPanel::RefreshSkin() {
  gImage().Cut("menu.png");
}

qel_TSearchPanel* qel_CreateSearchPanel(const std::string& name, int w, int h, int ih,
                                        qel_TSearchBox* box) {
  if (name.empty()) return nullptr;
  return qel_TSearchPanel::Create(name, w, h, ih, box);
}
