// One column of a table: its heading (text and optional image), whether its texts are centred,
// its width, the room it keeps for images and its own colours and alphas by kind (0 the rows,
// 1 the selected row, 2 the header), each of which may be unset so that the table's own applies.
// The layout values (reduction, heading offsets) are written by the table's layout only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "gui/core/object.h"
#include "platform/graphics.h"

class qel_TTableColumn : public qel_TObject {
 public:
  using Rgb = std::array<int, 3>;

  std::string gHeading;
  TImage gImage;
  int gCentre = 0;
  // The width as set; a column of width 0 or less takes no part in the table's width.
  int gWidth = 0;
  // Pixels taken off the width while the table's scroll bar shows.
  int gReduction = 0;
  // The heading's x offset in its cell and the heading image's y offset in the header row.
  int gX = 0;
  int gImageY = 0;
  // Room for images, in the heading and in every cell; 0 shows none.
  int gImageWidth = 0;
  std::array<std::optional<Rgb>, 3> gColour;
  std::array<std::optional<Rgb>, 3> gTextColour;
  // Negative: unset.
  std::array<float, 3> gAlpha{-1, -1, -1};
  std::array<float, 3> gTextAlpha{-1, -1, -1};

  // A new column with the heading as given (not looked up).
  static std::unique_ptr<qel_TTableColumn> Create(int width, const std::string& heading,
                                                  const TImage& image, int imageWidth, int centre);

  // Lays the heading out for rows itemHeight high, measured in the current font. A heading image
  // wider than the image room, or leaving less than 2 pixels above it, is dropped for good.
  void Refresh(int itemHeight);
  // The width less the reduction.
  int GetWidth() const;
  // Lays out a cell of this column (or its heading) holding the text and image: sets the image's
  // y offset, drops an image that does not fit, and gives the x offset in the cell.
  int LayOutCell(const std::string& text, TImage& image, int& imageY, int itemHeight) const;
  // Set the colour, text colour, alpha or text alpha of the kind (0 .. 2; others are ignored).
  void SetColour(int r, int g, int b, int kind);
  void SetTextColour(int r, int g, int b, int kind);
  void SetAlpha(float alpha, int kind);
  void SetTextAlpha(float alpha, int kind);
  // Unsets all four of the kind.
  void ResetColours(int kind);
  // 1 when the kind's colour (text colour, alpha, text alpha) is set, else 0 (also for a kind
  // outside 0 .. 2).
  int HasColour(int kind) const;
  int HasTextColour(int kind) const;
  int HasAlpha(int kind) const;
  int HasTextAlpha(int kind) const;
};

// True for the kinds of a table's colours, 0 .. 2.
inline bool qel_IsTableKind(int kind) {
  return kind >= 0 && kind <= 2;
}
