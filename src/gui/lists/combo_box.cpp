/*
 * Implements the combo box as a thin front over its qel_TComboMenu. Every entry operation resolves
 * its index through Entry and forwards to the menu, whose table holds the rows. The box keeps only
 * the shown text, icon and default text. UpdateCombo copies the menu's chosen entry into them and
 * posts GadgetSelect; it runs from SelectItem and from the menu's Deactivate, so a choice made in
 * the menu and one made by code end the same way. Create must build the menu before any entry
 * call, since each of them dereferences gMenu.
 */
#include "gui/lists/combo_box.h"

#include "gui/core/context.h"
#include "gui/core/helpers.h"
#include "gui/lists/combo_menu.h"
#include "gui/lists/table.h"
#include "platform/graphics.h"

qel_TNineSlice& qel_TComboBox::gImage() {
  return qel_Context().combo_box_image;
}

TImage& qel_TComboBox::gArrowImage() {
  return qel_Context().combo_arrow_image;
}

void qel_TComboBox::DrawEndIcon(int left, int top) const {
  // The arrow sits 12 pixels in from the right edge and 10 up from the bottom; for a 100 x 20 box
  // at (0, 0) it is drawn at (88, 10).
  DrawImage(gArrowImage(), left + gW - 12, top + gH - 10, 0);
}

float qel_TComboBox::PopUpHeight() const {
  // The drop-down base compares this height with the room below the box to decide whether the menu
  // opens below or above.
  return gMenu->gH;
}

void qel_TComboBox::Open(int x, int y) {
  gMenu->Activate(x, y);
  qel_CreateEvent(qel_TEvent::GADGETOPEN, this, 1, 0, 0, qel_Ref(gMenu));
}

void qel_TComboBox::Close() {
  gMenu->Hide();
  // Deactivate comes after Hide: the menu's Deactivate frees the mouse and calls UpdateCombo, so
  // closing also posts GadgetSelect.
  gMenu->Deactivate();
}

int qel_TComboBox::Entry(int index) const {
  // Example: with three entries and entry 1 chosen, Entry(-2) gives 1, while Entry(3) and
  // Entry(-1) give -1; with none chosen, SelectedItem's value goes through the same range test.
  if (index == -2) index = SelectedItem();
  return index >= 0 && index < CountItems() ? index : -1;
}

void qel_TComboBox::ShowDefault() {
  SetBoxText(gDefText);
  gIcon = nullptr;
}

void qel_TComboBox::SetIconWidth(int width) {
  if (width < 0) return;
  gIconWidth = width;
  gMenu->SetIconWidth(width);
}

void qel_TComboBox::UpdateCombo() {
  if (Entry(-2) >= 0) {
    SetBoxText(GetText(-2));
    gIcon = GetIcon(-2);
    gIconY = GetIconY(-2);
  } else {
    ShowDefault();
  }
  // Posted even when nothing is chosen; GetExtra(-2) then gives none.
  qel_CreateEvent(qel_TEvent::GADGETSELECT, this, SelectedData(), 0, SelectedItem(), GetExtra(-2));
}

void qel_TComboBox::AddItem(const std::string& text, int data, qel_TObjectRef extra,
                            const TImage& icon) {
  gMenu->AddItem(text, data, std::move(extra), icon);
}

void qel_TComboBox::RemoveItem(int index) {
  int entry = Entry(index);
  if (entry < 0) return;
  // Whether the removed entry was the chosen one is decided against the indexes as they stood
  // before the menu drops the row.
  bool chosen = entry == SelectedItem();
  gMenu->RemoveItem(entry);
  if (chosen) ShowDefault();
}

void qel_TComboBox::ClearItems() {
  gMenu->ClearItems();
  ShowDefault();
  // The menu's ClearItems has already posted its own GadgetSelect; this one comes from the box,
  // with no extra.
  qel_CreateEvent(qel_TEvent::GADGETSELECT, this, SelectedData(), 0, SelectedItem(), nullptr);
}

int qel_TComboBox::CountItems() const {
  return gMenu->CountItems();
}

void qel_TComboBox::SelectItem(int index) {
  // Unlike the menu's SelectItem, -1 here does not clear the choice; it is ignored.
  if (index < 0 || index >= CountItems()) return;
  gMenu->SelectItem(index);
  UpdateCombo();
}

void qel_TComboBox::SelectData(int data) {
  // A linear scan from index 0, so with duplicate data the lowest index wins.
  for (int i = 0; i < CountItems(); ++i) {
    if (GetData(i) == data) {
      SelectItem(i);
      return;
    }
  }
}

int qel_TComboBox::SelectedItem() const {
  return gMenu->SelectedItem();
}

std::string qel_TComboBox::SelectedText() {
  return gMenu->SelectedText();
}

int qel_TComboBox::SelectedData() {
  return gMenu->SelectedData();
}

std::string qel_TComboBox::GetText(int index) {
  int entry = Entry(index);
  return entry < 0 ? "" : gMenu->GetText(entry);
}

int qel_TComboBox::GetData(int index) {
  int entry = Entry(index);
  return entry < 0 ? 0 : gMenu->GetData(entry);
}

qel_TObjectRef qel_TComboBox::GetExtra(int index) {
  int entry = Entry(index);
  return entry < 0 ? nullptr : gMenu->GetExtra(entry);
}

TImage qel_TComboBox::GetIcon(int index) {
  int entry = Entry(index);
  // The icon is the image in column 0 of the menu's table for that row.
  return entry < 0 ? nullptr : gMenu->gTable->GetImage(entry, 0);
}

int qel_TComboBox::GetIconY(int index) {
  int entry = Entry(index);
  return entry < 0 ? 0 : gMenu->gTable->GetImageY(entry, 0);
}

void qel_TComboBox::SetText(int index, const std::string& text) {
  int entry = Entry(index);
  if (entry < 0) return;
  gMenu->SetText(entry, text);
  // Only the text is pushed to the box at once; a new icon waits for UpdateCombo.
  if (entry == SelectedItem()) SetBoxText(text);
}

void qel_TComboBox::SetExtra(int index, qel_TObjectRef extra) {
  int entry = Entry(index);
  if (entry >= 0) gMenu->SetExtra(entry, std::move(extra));
}

void qel_TComboBox::SetData(int index, int data) {
  int entry = Entry(index);
  if (entry >= 0) gMenu->SetData(entry, data);
}

void qel_TComboBox::SetIcon(int index, const TImage& icon) {
  int entry = Entry(index);
  if (entry >= 0) gMenu->SetIcon(entry, icon);
}

qel_TComboBox* qel_TComboBox::Create(const std::string& name, const std::string& text, int x, int y,
                                     int w, int h, int mw, int mh, int ih, qel_TGadget* parent) {
  qel_TComboBox* box = qel_NewGadget<qel_TComboBox>();
  box->PopulateGadget(name, x, y, w, h, parent);
  box->SetBoxText(text);
  box->gDefText = text;
  // Zero arguments take defaults: rows 20 high, a menu at most 200 high, and a menu as wide as the
  // box.
  if (ih == 0) ih = 20;
  if (mh == 0) mh = 200;
  if (mw == 0) mw = w;
  // The menu starts 2 pixels under the box. The sum is taken in 64 bits and saturated, so a y near
  // the int limit cannot wrap. Example: y 10 and h 20 put it at 32.
  box->gMenu = qel_TComboMenu::Create(name + ":Menu", x, qel_SaturateInt(int64_t{y} + h + 2), mw,
                                      mh, ih, box);
  box->Refresh();
  return box;
}

void qel_TComboBox::RefreshSkin() {
  gImage().Cut("combobox.png");
  gArrowImage() = qel_LoadSkinImage("combobox arrow.png");
}

qel_TComboBox* qel_CreateComboBox(const std::string& name, const std::string& text, int x, int y,
                                  int w, int h, int mw, int mh, int ih, qel_TGadget* parent) {
  // An empty name creates nothing.
  if (name.empty()) return nullptr;
  return qel_TComboBox::Create(name, text, x, y, w, h, mw, mh, ih, parent);
}
