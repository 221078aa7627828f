/*
 * Builds a table column, lays out its heading and cells, and keeps its colour and alpha overrides
 * for each kind. LayOutCell serves both Refresh, for the heading, and each row's layout, and it
 * takes the image by reference, so a dropped image stays dropped in the heading or cell it came
 * from. Each colour setter and Has check tests the kind with qel_IsTableKind before indexing the
 * three-element arrays. An unset colour is an empty optional and an unset alpha is negative.
 */
#include "gui/lists/table_column.h"

#include "platform/graphics.h"

std::unique_ptr<qel_TTableColumn> qel_TTableColumn::Create(int width, const std::string& heading,
                                                           const TImage& image, int imageWidth,
                                                           int centre) {
  auto column = std::make_unique<qel_TTableColumn>();
  column->gWidth = width;
  column->gHeading = heading;
  column->gImage = image;
  column->gImageWidth = imageWidth;
  column->gCentre = centre;
  return column;
}

void qel_TTableColumn::Refresh(int itemHeight) {
  gX = LayOutCell(gHeading, gImage, gImageY, itemHeight);
}

int qel_TTableColumn::LayOutCell(const std::string& text, TImage& image, int& imageY,
                                 int itemHeight) const {
  if (image) {
    // Each half is truncated on its own: with rows 20 high and an image 12 high, imageY = 10 - 6 =
    // 4; with 21 and 13, it is still 10 - 6 = 4.
    imageY = itemHeight / 2 - ImageHeight(image) / 2;
    // Clearing the referenced image removes it from the caller's heading or cell, so later layouts
    // find no image there.
    if (ImageWidth(image) > gImageWidth || imageY < 2) image = nullptr;
  }
  // A column that is not centred puts every cell at x 2, with or without an image.
  if (gCentre == 0) return 2;
  // Example: width 100, text 40 wide and image room 16 give x = 50 - 20 - 9 = 21, since (16 + 3) /
  // 2 is 9. A text wider than the column gives a negative x.
  int x = GetWidth() / 2 - TextWidth(text) / 2;
  if (image) x -= static_cast<int>((int64_t{gImageWidth} + 3) / 2);
  return x;
}

int qel_TTableColumn::GetWidth() const {
  // The reduction counts only while the scroll bar shows: a width of 100 less 18 gives 82, and
  // centred offsets shift to match.
  return static_cast<int>(int64_t{gWidth} - gReduction);
}

void qel_TTableColumn::SetColour(int r, int g, int b, int kind) {
  if (qel_IsTableKind(kind)) gColour[static_cast<size_t>(kind)] = Rgb{r, g, b};
}

void qel_TTableColumn::SetTextColour(int r, int g, int b, int kind) {
  if (qel_IsTableKind(kind)) gTextColour[static_cast<size_t>(kind)] = Rgb{r, g, b};
}

void qel_TTableColumn::SetAlpha(float alpha, int kind) {
  if (qel_IsTableKind(kind)) gAlpha[static_cast<size_t>(kind)] = alpha;
}

void qel_TTableColumn::SetTextAlpha(float alpha, int kind) {
  if (qel_IsTableKind(kind)) gTextAlpha[static_cast<size_t>(kind)] = alpha;
}

void qel_TTableColumn::ResetColours(int kind) {
  if (!qel_IsTableKind(kind)) return;
  size_t k = static_cast<size_t>(kind);
  gColour[k].reset();
  gTextColour[k].reset();
  // -1 marks the alpha as unset, which is what HasAlpha's test for 0 or more reads.
  gAlpha[k] = -1;
  gTextAlpha[k] = -1;
}

int qel_TTableColumn::HasColour(int kind) const {
  // && binds before ?:, so the kind is checked before the array is indexed; the optional tests
  // whether it holds a colour.
  return qel_IsTableKind(kind) && gColour[static_cast<size_t>(kind)] ? 1 : 0;
}

int qel_TTableColumn::HasTextColour(int kind) const {
  return qel_IsTableKind(kind) && gTextColour[static_cast<size_t>(kind)] ? 1 : 0;
}

int qel_TTableColumn::HasAlpha(int kind) const {
  return qel_IsTableKind(kind) && gAlpha[static_cast<size_t>(kind)] >= 0 ? 1 : 0;
}

int qel_TTableColumn::HasTextAlpha(int kind) const {
  return qel_IsTableKind(kind) && gTextAlpha[static_cast<size_t>(kind)] >= 0 ? 1 : 0;
}
