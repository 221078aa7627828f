/*
 * Holds one row's cells and lays them out under the table's columns. The texts fix the number of
 * cells: Create pads or cuts the images to match them, and SetAllText and SetAllImages fit their
 * lists to the current count, so the text and image lists keep the same length. The accessors
 * check the column against that count. GetImageY and GetX also check the offset lists, which only
 * Refresh sizes, so they are empty until the first layout.
 */
#include "gui/lists/table_item.h"

#include "gui/lists/table_column.h"

std::unique_ptr<qel_TTableItem> qel_TTableItem::Create(std::vector<std::string> texts, int data,
                                                       qel_TObjectRef extra,
                                                       std::vector<TImage> images) {
  auto item = std::make_unique<qel_TTableItem>();
  item->gText = std::move(texts);
  item->gImage = std::move(images);
  // With 3 texts and 1 image, 2 empty images are appended; with 1 text and 3 images, the last 2
  // images are dropped.
  item->gImage.resize(item->gText.size());
  item->gData = data;
  item->gExtra = std::move(extra);
  return item;
}

std::string qel_TTableItem::GetText(int column) const {
  return Has(column) ? gText[static_cast<size_t>(column)] : "";
}

TImage qel_TTableItem::GetImage(int column) const {
  return Has(column) ? gImage[static_cast<size_t>(column)] : nullptr;
}

int qel_TTableItem::GetImageY(int column) const {
  // Before the first Refresh the offset list is empty while the cells are not, hence the second
  // bound.
  return Has(column) && column < static_cast<int>(gImageY.size())
             ? gImageY[static_cast<size_t>(column)]
             : 0;
}

int qel_TTableItem::GetX(int column) const {
  return Has(column) && column < static_cast<int>(gX.size()) ? gX[static_cast<size_t>(column)] : 0;
}

void qel_TTableItem::SetText(int column, const std::string& text) {
  if (Has(column)) gText[static_cast<size_t>(column)] = text;
}

void qel_TTableItem::SetImage(int column, const TImage& image) {
  if (Has(column)) gImage[static_cast<size_t>(column)] = image;
}

void qel_TTableItem::SetAllText(const std::vector<std::string>& texts) {
  gText = qel_FitList(texts, Cells());
}

void qel_TTableItem::SetAllImages(const std::vector<TImage>& images) {
  gImage = qel_FitList(images, Cells());
}

void qel_TTableItem::Refresh(int itemHeight,
                             const std::vector<std::unique_ptr<qel_TTableColumn>>& columns) {
  size_t cells = gText.size();
  // Every layout resets all offsets, so cells past the last column keep 0.
  gImageY.assign(cells, 0);
  gX.assign(cells, 0);
  // Stops at whichever ends first, the columns or the cells; LayOutCell may clear gImage[c]
  // through its reference.
  for (size_t c = 0; c < columns.size() && c < cells; ++c)
    gX[c] = columns[c]->LayOutCell(gText[c], gImage[c], gImageY[c], itemHeight);
}
