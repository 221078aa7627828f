/*
 * Implements the combo menu: a hidden pop-up whose table holds the entries, with each entry
 * operation passed straight to that table. FitHeight recomputes its height from the row count
 * whenever rows are added or removed or the menu refreshes, capped at gMaxH. A row click reaches
 * ProcessEvents. It deactivates the menu so that the owning box takes the entry, then hides the
 * menu and re-posts the table's selection as the menu's own.
 */
#include "gui/lists/combo_menu.h"

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/lists/combo_box.h"
#include "gui/lists/table.h"

qel_TNineSlice& qel_TComboMenu::gImage() {
  return qel_Context().combo_menu_image;
}

void qel_TComboMenu::Render(float x, float y) {
  if (gHidden) return;
  if (gCombo) {
    const auto& c = gCombo->gColour;
    // Each channel is scaled to three quarters and truncated: a box colour of 200, 100, 0 tints
    // the rows 150, 75, 0.
    gTable->SetColour(qel_Trunc(c[0] * 0.75), qel_Trunc(c[1] * 0.75), qel_Trunc(c[2] * 0.75), 0,
                      -1);
  }
  RenderFrame(gImage(), x, y);
}

void qel_TComboMenu::Refresh() {
  // Refresh can run before Create has made the table; the guard skips it then.
  if (!gTable) return;
  FitHeight(CountItems());
  gTable->Refresh();
}

void qel_TComboMenu::FitHeight(int rows) {
  // Each row takes its height plus 2, with 8 more for the frame, computed in 64 bits. Example:
  // rows 20 high with 5 entries give 5 * 22 + 8 = 118 and a table of 108; 10 entries give 228,
  // which a gMaxH of 200 cuts to 200.
  int64_t h = int64_t{rows} * (int64_t{gTable->gIH} + 2) + 8;
  if (h > gMaxH) h = gMaxH;
  gH = static_cast<float>(h);
  // The table is 10 shorter, matching its 5-pixel inset at the top and at the bottom.
  gTable->gH = static_cast<float>(h - 10);
}

void qel_TComboMenu::ProcessEvents() {
  // Indexes, not iterators: what the choice posts may add to the list.
  for (size_t i = 0; i < gChildEvents.size(); ++i) {
    qel_TEventRef event = gChildEvents[i];
    // Only the table's selections count; other child events are passed over.
    if (event->gSource != gTable || event->gID != qel_TEvent::GADGETSELECT) continue;
    // Deactivate runs first, so the box takes the new choice through UpdateCombo before the menu
    // hides and re-posts.
    Deactivate();
    Hide();
    qel_CreateEvent(qel_TEvent::GADGETSELECT, this, event->gData, event->gX, event->gY,
                    event->gExtra);
  }
}

void qel_TComboMenu::Deactivate() {
  Release(this);
  if (gCombo) gCombo->UpdateCombo();
}

void qel_TComboMenu::SetIconWidth(int width) {
  gTable->SetImageWidth(0, width);
}

void qel_TComboMenu::AddItem(const std::string& text, int data, qel_TObjectRef extra,
                             const TImage& icon) {
  // Sized for the new row first, so the table lays itself out once for it.
  if (gTable) FitHeight(CountItems() + 1);
  gTable->AddItem({text}, data, std::move(extra), {icon});
}

void qel_TComboMenu::RemoveItem(int index) {
  gTable->RemoveItem(index);
  Refresh();
}

void qel_TComboMenu::ClearItems() {
  gTable->ClearItems();
  SelectItem(-1);
}

int qel_TComboMenu::CountItems() const {
  return gTable->CountItems();
}

void qel_TComboMenu::SelectItem(int index) {
  gTable->SelectItem(index);
  qel_CreateEvent(qel_TEvent::GADGETSELECT, this, SelectedData(), 0, index, GetExtra(index));
}

int qel_TComboMenu::SelectedItem() const {
  return gTable->SelectedItem();
}

std::string qel_TComboMenu::SelectedText() {
  return gTable->GetText(-2, 0);
}

int qel_TComboMenu::SelectedData() {
  return gTable->GetData(-2);
}

std::string qel_TComboMenu::GetText(int index) {
  return gTable->GetText(index, 0);
}

int qel_TComboMenu::GetData(int index) {
  return gTable->GetData(index);
}

qel_TObjectRef qel_TComboMenu::GetExtra(int index) {
  return gTable->GetExtra(index);
}

void qel_TComboMenu::SetText(int index, const std::string& text) {
  gTable->SetText(index, 0, text);
}

void qel_TComboMenu::SetExtra(int index, qel_TObjectRef extra) {
  gTable->SetExtra(index, std::move(extra));
}

void qel_TComboMenu::SetData(int index, int data) {
  gTable->SetData(index, data);
}

void qel_TComboMenu::SetIcon(int index, const TImage& icon) {
  gTable->SetImage(index, 0, icon);
}

qel_TComboMenu* qel_TComboMenu::Create(const std::string& name, int x, int y, int w, int h, int ih,
                                       qel_TComboBox* combo) {
  qel_TComboMenu* menu = qel_NewGadget<qel_TComboMenu>();
  menu->PopulateGadget(name, x, y, w, h, nullptr);
  menu->Hide();
  menu->gTable =
      qel_TTable::Create(name + ":Table", 5, 5, qel_SaturateInt(int64_t{h} - 10), "Select",
                         qel_SaturateInt(int64_t{w} - 10), nullptr, 0, ih, 0, menu);
  menu->gTable->SetAlpha(0.3f, 1, -1);
  menu->gTable->SetItemHighlight(0);
  // gMaxH must be set before Refresh, which caps the fitted height at it; left at 0, it would give
  // the menu a height of 0.
  menu->gMaxH = h;
  menu->gCombo = combo;
  menu->Refresh();
  // Child events are turned on here; ProcessEvents reads the table's selections from gChildEvents.
  menu->SetChildEvents(1);
  qel_GUI::AddExtra(menu);
  return menu;
}

void qel_TComboMenu::RefreshSkin() {
  gImage().Cut("menu.png");
}
