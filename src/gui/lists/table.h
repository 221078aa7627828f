// A table: an optional header row of column headings above a list of rows, each row a text and
// an optional image per column with the program's data value and extra object. A click on a row
// (a press over it and a release inside the rows area) selects it and posts GadgetSelect: data
// the row's data, x the column, y the row, extra the cell's text.
//
// Rows are itemHeight high and lie itemHeight + 2 apart; columns lie side by side 3 pixels apart.
// The table's width follows from its columns. A vertical scroll bar, the table's sibling named
// after it with ":Scroll" appended, shows at the table's right edge whenever the rows do not fit;
// the columns then give up 18 pixels between them. The table draws plain rectangles and texts in
// its colours by kind: 0 the rows, 1 the selected row, 2 the header (a column's own colour of a
// kind wins over the table's, and a row's colour of rows 0 .. 98 over both).
//
// Row indexes run from 0; -2 names the selected row wherever a row is reached through GetItem,
// and stands for a row that does not exist while none is selected. Removing the selected row
// clears the selection; removing a row above it keeps the same row selected.
//
// Only Create, AddColumn, AddItem, RemoveItem, ShowItem and the base operations that end in
// Refresh lay the table out; the other setters take effect at the next layout (cell texts and
// images are drawn from the next frame at the offsets of the last layout).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/gadget.h"
#include "gui/lists/table_column.h"
#include "gui/lists/table_item.h"

class qel_TScrollBar;

class qel_TTable : public qel_TGadget {
 public:
  using Rgb = std::array<int, 3>;

  std::vector<std::unique_ptr<qel_TTableColumn>> gColumns;
  std::vector<std::unique_ptr<qel_TTableItem>> gItems;
  int gIH = 0;
  // 1 shows the header row.
  int gHeader = 0;
  // Kept for the program; nothing reads it (the row under the mouse is not highlighted).
  int gHighlight = 1;
  qel_TScrollBar* gScroll = nullptr;
  int gSelected = -1;
  qel_TTableItem* gSelectedItem = nullptr;
  // The scroll offset, 0 or less: the scroll bar's value negated.
  int gOY = 0;
  // The row and column under the mouse, from the last hit test (-1 off the rows area; the row
  // may be past the last one).
  int gHiRow = 0;
  int gHiColumn = 0;
  // The wheel position last seen.
  int gOZ = 0;
  // The table's colours and alphas by kind; the base's single ones play no part.
  std::array<Rgb, 3> gColour{{{255, 255, 255}, {0, 0, 0}, {255, 255, 255}}};
  std::array<Rgb, 3> gTextColour{{{0, 0, 0}, {255, 255, 255}, {0, 0, 0}}};
  // The colours of rows 0 .. 98; a colour with no component above 0 is none. Nothing of the
  // table writes them.
  static constexpr int ROW_COLOURS = 99;
  std::array<Rgb, ROW_COLOURS> gRowColour{};
  std::array<Rgb, ROW_COLOURS> gRowTextColour{};
  std::array<float, 3> gAlpha{1, 1, 1};
  std::array<float, 3> gTextAlpha{1, 1, 1};
  // Whether the backgrounds of the rows (0) and of the header (1) are drawn.
  std::array<int, 2> gBackground{1, 1};

  // Draws the header, the rows (clipped to the rows area) and the children; a hidden table only
  // hides its scroll bar.
  void Render(float x, float y) override;
  // Takes the scroll offset from the scroll bar and, while the mouse was away, the wheel's
  // position.
  void Update(int x, int y) override;
  // The row and column under the mouse, the cursor, and a step of the scroll bar per frame in
  // which the wheel turned.
  void UpdateMouseOver(int x, int y) override;
  void UpdateMouseDown(int x, int y) override;
  // A release inside the rows area after a press over a row selects it and posts GadgetSelect.
  void UpdateMouseRelease(int x, int y) override;
  // Column -1 sets the table's colour of the kind, 0 .. count - 1 that column's own; any other
  // column, and a kind outside 0 .. 2, is ignored. None of them lays out.
  void SetColour(int r, int g, int b, int kind, int column) override;
  void HexColour(const std::string& text, int kind, int column) override;
  void SetTextColour(int r, int g, int b, int kind, int column) override;
  void HexTextColour(const std::string& text, int kind, int column) override;
  void SetAlpha(float alpha, int kind, int column) override;
  void SetTextAlpha(float alpha, int kind, int column) override;
  // Hide and show the scroll bar with the table.
  void Hide() override;
  void Show() override;
  // Lays the columns, the heading and the rows out and places, sizes, shows or hides the scroll
  // bar.
  void Refresh() override;

  // Appends a column; a heading that is not empty is a localisation key. Lays out.
  void AddColumn(int width, const std::string& heading, const TImage& image, int imageWidth,
                 int centre);
  int CountColumns() const { return static_cast<int>(gColumns.size()); }
  // Column setters; a column out of range is ignored and negative widths give 0.
  void SetColumnWidth(int column, int width);
  // Column k takes widths[k] (headings[k], as given) while k is within the list, 0 ("") after
  // it; an empty list changes nothing.
  void SetColumnWidthAll(const std::vector<int>& widths);
  void SetColumnTextAll(const std::vector<std::string>& headings);
  void SetColumnHeading(int column, const std::string& heading);
  // Any non-zero flag centres the column's heading and texts.
  void CentreColumn(int column, int flag);
  void SetImageWidth(int column, int width);
  void SetItemHighlight(int flag) { gHighlight = flag; }
  // Kind 0 switches the rows' backgrounds, kind 1 the header's; other kinds are ignored.
  void SetBackground(int kind, int flag);
  void SetHeader(int flag) { gHeader = flag; }

  // Appends a row whose texts and images are cut or padded to the number of columns. Lays out.
  void AddItem(const std::vector<std::string>& texts, int data, qel_TObjectRef extra,
               const std::vector<TImage>& images);
  // Removes the row (nothing when there is none) and lays out.
  void RemoveItem(int row);
  // The row, or nullptr.
  qel_TTableItem* GetItem(int row);
  int CountItems() const { return static_cast<int>(gItems.size()); }
  // Removes every row and selects none; does not lay out.
  void ClearItems();
  // Selects the row, or none for an index of no row (-2 among them); no event, no scrolling.
  void SelectItem(int row);
  // Scrolls the row to the top (as far as the scroll bar goes); does not select it.
  void ShowItem(int row);
  int SelectedItem() const { return gSelected; }
  // The first row from start on whose data equals data, or -1.
  int FindData(int data, int start);

  // Cell and row values; "", an empty list, none or 0 for a row or column that does not exist,
  // and the setters change nothing then. None of them lays out.
  std::string GetText(int row, int column);
  // The row's own lists.
  std::vector<std::string>& GetAllText(int row);
  TImage GetImage(int row, int column);
  std::vector<TImage>& GetAllImages(int row);
  int GetImageY(int row, int column);
  int GetData(int row);
  qel_TObjectRef GetExtra(int row);
  void SetText(int row, int column, const std::string& text);
  void SetAllText(int row, const std::vector<std::string>& texts);
  void SetImage(int row, int column, const TImage& image);
  void SetAllImages(int row, const std::vector<TImage>& images);
  void SetData(int row, int data);
  void SetExtra(int row, qel_TObjectRef extra);

  // A new table with one column (width, heading looked up, image, image width, left-aligned);
  // an item height of 0 (or less) gives 20. Its scroll bar is made in the same parent right
  // after it.
  static qel_TTable* Create(const std::string& name, int x, int y, int h,
                            const std::string& heading, int width, const TImage& image,
                            int imageWidth, int itemHeight, int header, qel_TGadget* parent);

 private:
  // What a layout depends on besides the rows: a row added while it is unchanged, and while the
  // scroll bar stays as it was, is laid out alone.
  struct LayoutKey {
    float x = 0, y = 0, h = 0;
    int ih = 0, header = 0;
    TImageFont font;
    std::vector<std::array<int, 3>> columns;  // width, image width, centring
    std::vector<std::string> headings;
    bool bar = false;  // the scroll bar was wanted
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey Key(bool bar) const;
  // True when the rows need more room than the rows area, so the scroll bar is wanted.
  bool WantsBar() const;
  bool gLaidOut = false;
  LayoutKey gLaid;

  // 1 when the header shows, else 0.
  int HeaderRows() const { return gHeader != 0 ? 1 : 0; }
  // The distance from one row's top to the next.
  int64_t Pitch() const { return int64_t{gIH} + 2; }
  // The height of the rows area.
  int RowsHeight() const;
  qel_TTableColumn* Column(int column);
  void DrawHeader(float x0, float y0);
  void DrawRow(int index, const qel_TTableItem& row, float x0, float ry);
};

// A new table, or nullptr for an empty name (and then no scroll bar either).
qel_TTable* qel_CreateTable(const std::string& name, int x, int y, int h,
                            const std::string& heading, int width, const TImage& image,
                            int imageWidth, int itemHeight, int header, qel_TGadget* parent);
