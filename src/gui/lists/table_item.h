// One row of a table: a text and an image per cell, the program's data value and extra object,
// and the offsets of the last layout. A cell beyond the row's own cells (a column added after
// the row) reads as an empty text without an image.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/core/object.h"
#include "platform/graphics.h"

class qel_TTableColumn;

class qel_TTableItem : public qel_TObject {
 public:
  std::vector<std::string> gText;
  std::vector<TImage> gImage;
  // Per cell: the image's y offset from the row's top and the image's or text's x offset in the
  // cell, from the last layout.
  std::vector<int> gImageY;
  std::vector<int> gX;
  int gData = 0;
  qel_TObjectRef gExtra;

  // A new row holding the texts and images as given (one of each per cell).
  static std::unique_ptr<qel_TTableItem> Create(std::vector<std::string> texts, int data,
                                                qel_TObjectRef extra, std::vector<TImage> images);

  // The number of cells.
  int Cells() const { return static_cast<int>(gText.size()); }
  // The cell's text, image and image offset; "", none and 0 for a column outside the row.
  std::string GetText(int column) const;
  std::vector<std::string>& GetAllText() { return gText; }
  TImage GetImage(int column) const;
  std::vector<TImage>& GetAllImages() { return gImage; }
  int GetImageY(int column) const;
  // The cell's x offset from the last layout; 0 for a column outside the row.
  int GetX(int column) const;
  int GetData() const { return gData; }
  qel_TObjectRef GetExtra() const { return gExtra; }
  // Set a cell; a column outside the row is ignored.
  void SetText(int column, const std::string& text);
  void SetImage(int column, const TImage& image);
  // The cells' texts (images) become a copy of the list cut or padded to the row's cells.
  void SetAllText(const std::vector<std::string>& texts);
  void SetAllImages(const std::vector<TImage>& images);
  void SetData(int data) { gData = data; }
  void SetExtra(qel_TObjectRef extra) { gExtra = std::move(extra); }
  // Lays the row out for rows itemHeight high under the columns, measured in the current font.
  // A cell image wider than its column's image room, or leaving less than 2 pixels above it, is
  // dropped for good.
  void Refresh(int itemHeight, const std::vector<std::unique_ptr<qel_TTableColumn>>& columns);

 private:
  bool Has(int column) const { return column >= 0 && column < Cells(); }
};

// The list cut to the count or padded with empty elements up to it.
template <class T>
std::vector<T> qel_FitList(const std::vector<T>& list, int count) {
  std::vector<T> fitted(list.begin(), list.begin() + std::min<std::ptrdiff_t>(
                                                         static_cast<std::ptrdiff_t>(list.size()),
                                                         count < 0 ? 0 : count));
  fitted.resize(static_cast<size_t>(count < 0 ? 0 : count));
  return fitted;
}
