/*
 * Gives the search box its pieces: the skin and magnifier shared through the context, the panel's
 * height for placing the pop-up, and the choice of text, data and icon it holds. Open and Close go
 * through the panel; ClearItems and AddItem fill the panel's results table; SetAll sets the choice
 * and posts GadgetSelect. Create builds the panel before SetAll, so the first choice is the empty
 * one and its event is posted during creation.
 */
#include "gui/lists/search_box.h"

#include "gui/core/context.h"
#include "gui/core/helpers.h"
#include "gui/lists/search_panel.h"
#include "gui/lists/table.h"
#include "platform/graphics.h"

qel_TNineSlice& qel_TSearchBox::gImage() {
  return qel_Context().search_box_image;
}

TImage& qel_TSearchBox::gSearchImage() {
  return qel_Context().search_box_search_image;
}

void qel_TSearchBox::DrawEndIcon(int left, int top) const {
  // The magnifier sits 16 pixels in from the right edge, about mid-height: for gH 24 its top is
  // top + (22 / 2) - 4 = top + 7.
  DrawImage(gSearchImage(), left + gW - 16, top + (gH - 2) / 2 - 4, 0);
}

float qel_TSearchBox::PopUpHeight() const {
  return gSearchPanel->gH;
}

void qel_TSearchBox::Open(int x, int y) {
  gSearchPanel->Activate(x, y);
  qel_CreateEvent(qel_TEvent::GADGETOPEN, this, 1, 0, 0, qel_Ref(gSearchPanel));
}

void qel_TSearchBox::SetIconWidth(int width) {
  if (width < 0) return;
  // Column 0 of the results takes the same width, so the results' icons and the box's icon share
  // one limit.
  gSearchPanel->gResults->SetImageWidth(0, width);
  gIconWidth = width;
}

void qel_TSearchBox::SetIcon(const TImage& icon) {
  TImage kept = icon;
  if (kept) {
    // For gH 24 and a 16-high icon, gIconY is (24 - 16) / 2 = 4; it is set even when the icon is
    // then dropped.
    gIconY = qel_Trunc((gH - static_cast<float>(ImageHeight(kept))) / 2);
    if (ImageWidth(kept) > gIconWidth || ImageHeight(kept) > gH - 2) kept = nullptr;
  }
  gIcon = kept;
}

void qel_TSearchBox::ClearItems() {
  gSearchPanel->gResults->ClearItems();
}

void qel_TSearchBox::AddItem(const std::string& text, int data, const TImage& icon) {
  gSearchPanel->gResults->AddItem({text}, data, nullptr, {icon});
}

void qel_TSearchBox::SetAll(const std::string& text, int data, const TImage& icon) {
  // An empty text always gives the empty choice, whatever data and icon come with it.
  if (text.empty()) {
    SetText("[None]");
    SetData(gNull);
    SetIcon(nullptr);
  } else {
    SetText(text);
    SetData(data);
    SetIcon(icon);
  }
  // Posted on both paths, so the empty choice reports gNull as its data and "[None]" as its text.
  qel_CreateEvent(qel_TEvent::GADGETSELECT, this, gData, 0, 0, qel_TextObject(gText));
}

void qel_TSearchBox::Search(const std::string& text) {
  if (fSearch) fSearch(this, text);
}

void qel_TSearchBox::Close() {
  gSearchPanel->Hide();
  gSearchPanel->Deactivate();
}

qel_TSearchBox* qel_TSearchBox::Create(const std::string& name, int x, int y, int w, int h, int pw,
                                       int ph, int ih, int null, qel_TGadget* parent) {
  qel_TSearchBox* box = qel_NewGadget<qel_TSearchBox>();
  box->PopulateGadget(name, x, y, w, h, parent);
  // The box is placed first because the panel takes its width from the box when pw is 0.
  box->gSearchPanel = qel_CreateSearchPanel(name + ":Panel", pw, ph, ih, box);
  box->gNull = null;
  box->SetAll("", 0, nullptr);
  return box;
}

void qel_TSearchBox::RefreshSkin() {
  gImage().Cut("combobox.png");
  gSearchImage() = qel_LoadSkinImage("search.png");
}

qel_TSearchBox* qel_CreateSearchBox(const std::string& name, int x, int y, int w, int h, int pw,
                                    int ph, int ih, int null, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TSearchBox::Create(name, x, y, w, h, pw, ph, ih, null, parent);
}
