/*
 * Lays out, draws and drives a table of rows and columns with an optional header row and a scroll
 * bar made beside it under the same parent. Refresh derives the width from the columns, sizes the
 * bar and reflows each column and row; Key records what that layout used, so AddItem can reflow
 * just the new row when nothing else changed. Render draws the header, then every row clipped to
 * the rows' area and shifted by the scroll offset gOY. The mouse handlers track the highlighted
 * row and column, turn wheel moves into bar steps and, on release over a row, select it and post
 * GadgetSelect. Colours and alphas come in three kinds, 0 for rows, 1 for the selected row and 2
 * for the header, each overridable per column, with per-row colours on top.
 */
#include "gui/lists/table.h"

#include <optional>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/state.h"
#include "gui/widgets/scroll_bar.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"

namespace {

using Rgb = qel_TTable::Rgb;

void UseColour(const Rgb& colour) {
  SetColor(colour[0], colour[1], colour[2]);
}

// Black counts as no colour, so a row colour of (0, 0, 0) leaves the column or table colour in
// place.
bool Any(const Rgb& colour) {
  return colour[0] > 0 || colour[1] > 0 || colour[2] > 0;
}

// Pushes the drawing state and sets whichever of the colour and the alpha (below 0: none) is
// given; false, pushing nothing, when neither is.
bool PushOwn(const std::optional<Rgb>& colour, float alpha) {
  if (!colour && alpha < 0) return false;
  qel_State::Push();
  if (colour) UseColour(*colour);
  if (alpha >= 0) ::SetAlpha(alpha);
  return true;
}

// Pushes the drawing state and sets the column's own colour and alpha, each where it has one,
// else the table's.
void PushEither(const std::optional<Rgb>& colour, float alpha, const Rgb& table_colour,
                float table_alpha) {
  qel_State::Push();
  UseColour(colour ? *colour : table_colour);
  ::SetAlpha(alpha >= 0 ? alpha : table_alpha);
}

// Images draw untinted at full alpha whatever colour is current; the state is restored afterwards.
void DrawWhite(const TImage& image, float x, float y) {
  qel_State::Push();
  SetColor(255, 255, 255);
  ::SetAlpha(1);
  DrawImage(image, x, y, 0);
  qel_State::Pop();
}

// Offsets are summed in int64_t and only turned into float at the draw call.
float F(int64_t value) {
  return static_cast<float>(value);
}

}  // namespace

// Null for any index outside the columns, which the column setters use to ignore bad indexes.
qel_TTableColumn* qel_TTable::Column(int column) {
  if (column < 0 || column >= CountColumns()) return nullptr;
  return gColumns[static_cast<size_t>(column)].get();
}

// The height left for rows below the header rows.
int qel_TTable::RowsHeight() const {
  return qel_Trunc(gH - F(Pitch() * HeaderRows()));
}

// ---- layout ----

void qel_TTable::Refresh() {
  qel_State::Push();
  SetImageFont(gFont);
  int header = HeaderRows();
  // Starting at -3 means n positive columns give their widths plus 3 * (n - 1) gaps: widths 100
  // and 50 give 153.
  int64_t total = -3;
  int positive = 0;
  for (const auto& column : gColumns) {
    // Columns of width 0 or less take no space and no share of the bar's room.
    if (column->gWidth <= 0) continue;
    total += int64_t{column->gWidth} + 3;
    ++positive;
  }
  int share = 0, extra = 0;
  if (gScroll) {
    // The bar goes 15 pixels in from the right end of the summed width, just below the header
    // rows.
    gScroll->PositionGadget(
        qel_Trunc(double{gX} + static_cast<double>(total) - 15),
        qel_Trunc(double{gY} + static_cast<double>((int64_t{gIH} + 3) * header)));
    int length = qel_Trunc(gH - F((int64_t{gIH} + 3) * header));
    gScroll->SetLength(length);
    gScroll->SetRange(length);
    // Max is the rows' full height less 2: 10 rows at a pitch of 23 give 228.
    gScroll->SetMax(qel_SaturateInt(int64_t{CountItems()} * Pitch() - 2));
    // Shown or hidden only when that changes, so laying out again queues no event.
    if (gScroll->GetRange() >= gScroll->GetMax()) {
      if (!gScroll->gHidden) gScroll->Hide();
    } else {
      if (gScroll->gHidden) gScroll->Show();
      // A shown bar takes 18 pixels from the columns: over 4 positive columns each gives up 18 / 4
      // = 4, and columns with index below 18 % 4 = 2 give up 5.
      total -= 18;
      if (positive > 0) {
        share = 18 / positive;
        extra = 18 % positive;
      }
    }
  }
  for (int c = 0; c < CountColumns(); ++c) {
    qel_TTableColumn& column = *gColumns[static_cast<size_t>(c)];
    if (column.gWidth <= 0) continue;
    column.gReduction = share + (c < extra ? 1 : 0);
    column.Refresh(gIH);
  }
  gW = F(total);
  // Each row reflows against the new column layout.
  for (const auto& item : gItems) item->Refresh(gIH, gColumns);
  qel_State::Pop();
  // The key records whether the bar is in use now, which AddItem compares against.
  gLaid = Key(gScroll && gScroll->GetRange() < gScroll->GetMax());
  gLaidOut = true;
}

// A snapshot of position, height, item height, header rows, font, each column's width, image
// width, centring and heading, and whether the bar is in use.
qel_TTable::LayoutKey qel_TTable::Key(bool bar) const {
  LayoutKey key;
  key.x = gX;
  key.y = gY;
  key.h = gH;
  key.ih = gIH;
  key.header = HeaderRows();
  key.font = gFont;
  for (const auto& column : gColumns) {
    key.columns.push_back({column->gWidth, column->gImageWidth, column->gCentre});
    key.headings.push_back(column->gHeading);
  }
  key.bar = bar;
  return key;
}

// Decides without touching the bar whether the rows overflow, with range and max each taken as at
// least 1 and the same length formula as Refresh.
bool qel_TTable::WantsBar() const {
  if (!gScroll) return false;
  int length = qel_Trunc(gH - F((int64_t{gIH} + 3) * HeaderRows()));
  int range = length < 1 ? 1 : length;
  int max = qel_SaturateInt(int64_t{CountItems()} * Pitch() - 2);
  return range < (max < 1 ? 1 : max);
}

// ---- drawing ----

void qel_TTable::Render(float x, float y) {
  // The bar is a separate gadget, so a hidden table hides it too.
  if (gHidden) {
    if (gScroll) gScroll->Hide();
    return;
  }
  qel_State::Push();
  SetImageFont(gFont);
  float x0 = gX + x, y0 = gY + y;
  // Without a header the rows start one pitch higher, in the header's place.
  if (gHeader != 0)
    DrawHeader(x0, y0);
  else
    y0 -= F(Pitch());
  // Rows are clipped to the area under the header, so rows scrolled past it draw nothing there.
  qel_SetViewport(qel_Trunc(x0), qel_Trunc(y0 + F(Pitch())), qel_Trunc(gW), RowsHeight());
  for (size_t i = 0; i < gItems.size(); ++i) {
    // Row i sits i + 1 pitches down plus the scroll offset, which is 0 or negative.
    float ry = y0 + F(static_cast<int64_t>(i + 1) * Pitch()) + F(gOY);
    DrawRow(static_cast<int>(i), *gItems[i], x0, ry);
  }
  qel_State::Pop();
  qel_TGadget::Render(x, y);
}

void qel_TTable::DrawHeader(float x0, float y0) {
  // gBackground[1] turns on the header's cell backgrounds in kind 2; a column's own colour or
  // alpha replaces the table's for its cell.
  if (gBackground[1] != 0) {
    UseColour(gColour[2]);
    ::SetAlpha(gAlpha[2]);
    int64_t off = 0;
    for (const auto& column : gColumns) {
      int w = column->GetWidth();
      bool pushed = PushOwn(column->gColour[2], column->gAlpha[2]);
      if (w > 0) DrawRect(x0 + F(off), y0, F(w), F(gIH));
      if (pushed) qel_State::Pop();
      // The 3-pixel gap follows every column, whatever its width.
      off += 3 + int64_t{w};
    }
  }
  UseColour(gTextColour[2]);
  ::SetAlpha(gTextAlpha[2]);
  // Text offsets start at 3 and each clip begins 3 to the left, so a heading is clipped to its own
  // cell.
  int64_t off = 3;
  for (const auto& column : gColumns) {
    int w = column->GetWidth();
    qel_State::Push();
    qel_SetViewport(qel_Trunc(x0 + F(off - 3)), qel_Trunc(y0), w, gIH);
    int64_t tx = off + column->gX;
    if (column->gImage && column->gImageWidth > 0) {
      DrawWhite(column->gImage, x0 + F(tx), y0 + F(column->gImageY));
      // A header image moves the heading right by the image column's width plus 3.
      tx += int64_t{column->gImageWidth} + 3;
    }
    bool pushed = PushOwn(column->gTextColour[2], column->gTextAlpha[2]);
    DrawText(column->gHeading, x0 + F(tx - 2), y0 + 3);
    off += 3 + int64_t{w};
    if (pushed) qel_State::Pop();
    qel_State::Pop();
  }
}

void qel_TTable::DrawRow(int index, const qel_TTableItem& row, float x0, float ry) {
  bool selected = index == gSelected;
  // Only the first ROW_COLOURS rows can carry row colours.
  bool row_colours = index < ROW_COLOURS;
  const Rgb* back = row_colours && Any(gRowColour[static_cast<size_t>(index)])
                        ? &gRowColour[static_cast<size_t>(index)]
                        : nullptr;
  const Rgb* fore = row_colours && Any(gRowTextColour[static_cast<size_t>(index)])
                        ? &gRowTextColour[static_cast<size_t>(index)]
                        : nullptr;
  if (gBackground[0] != 0) {
    UseColour(gColour[0]);
    ::SetAlpha(gAlpha[0]);
    int64_t off = 0;
    for (const auto& column : gColumns) {
      int w = column->GetWidth();
      if (qel_IsInViewport(qel_Trunc(x0 + F(off)), qel_Trunc(ry), w, gIH)) {
        // Selected cells always push, taking the column's kind 1 colour and alpha or else the
        // table's; other cells push only when the column has its own kind 0 colour or alpha.
        bool pushed = true;
        if (selected)
          PushEither(column->gColour[1], column->gAlpha[1], gColour[1], gAlpha[1]);
        else
          pushed = PushOwn(column->gColour[0], column->gAlpha[0]);
        // A row colour wins over both, on the selected row too.
        if (back) UseColour(*back);
        if (w > 0) DrawRect(x0 + F(off), ry, F(w), F(gIH));
        if (pushed) qel_State::Pop();
      }
      off += 3 + int64_t{w};
    }
  }
  int top = qel_Trunc(ry);
  UseColour(gTextColour[0]);
  ::SetAlpha(gTextAlpha[0]);
  int64_t toff = 3;
  for (int c = 0; c < CountColumns(); ++c) {
    const qel_TTableColumn& column = *gColumns[static_cast<size_t>(c)];
    int w = column.GetWidth();
    int left = qel_Trunc(x0 + F(toff));
    // Cells outside the current viewport are skipped but still advance the offset.
    if (qel_IsInViewport(left - 3, top, w, gIH)) {
      qel_State::Push();
      qel_SetViewport(left - 3, top, w, gIH);
      // The row's own per-column x offset places the content inside the cell.
      int64_t tx = int64_t{left} + row.GetX(c);
      TImage image = row.GetImage(c);
      if (image && column.gImageWidth > 0) {
        DrawWhite(image, F(tx), F(int64_t{top} + row.GetImageY(c)));
        tx += int64_t{column.gImageWidth} + 3;
      }
      bool pushed = true;
      if (selected)
        PushEither(column.gTextColour[1], column.gTextAlpha[1], gTextColour[1], gTextAlpha[1]);
      else
        pushed = PushOwn(column.gTextColour[0], column.gTextAlpha[0]);
      // A row text colour likewise wins over the column's and the table's.
      if (fore) UseColour(*fore);
      DrawText(row.GetText(c), F(tx - 2), F(int64_t{top} + 3));
      if (pushed) qel_State::Pop();
      qel_State::Pop();
    }
    toff += 3 + int64_t{w};
  }
}

// ---- the mouse ----

void qel_TTable::Update(int x, int y) {
  // The bar's value becomes the rows' offset each frame, negated so rows move up as it grows.
  if (gScroll) gOY = -gScroll->GetValue();
  // The wheel baseline is refreshed only while idle, so hovering measures wheel moves from it.
  if (gState == IDLE_STATE) gOZ = MouseZ();
  qel_TGadget::Update(x, y);
}

void qel_TTable::UpdateMouseOver(int x, int y) {
  int a = qel_Trunc(gX + x);
  // t is the first row's drawn top, offset included; the hit area is tested at t - gOY, the
  // unscrolled top.
  int64_t t = qel_Trunc(double{gY} + y + static_cast<double>(Pitch()) + gOY);
  if (gHeader == 0) t -= Pitch();
  qel_TGadget::UpdateMouseOver(x, y);
  if (qel_MouseIn(a, qel_SaturateInt(t - gOY), qel_Trunc(gW), RowsHeight())) {
    // With t 100, a pitch of 23 and the mouse at y 150, the row is (150 - 100) / 23 = 2.
    gHiRow = qel_SaturateInt((MouseY() - t) / Pitch());
    // Column edges advance by 3 + width from -1: widths 100 and 50 give edges 102 and 155, so mx
    // 120 is column 1.
    int64_t edge = -1, mx = int64_t{MouseX()} - a;
    for (int c = 0; c < CountColumns(); ++c) {
      edge += 3 + int64_t{gColumns[static_cast<size_t>(c)]->GetWidth()};
      if (mx < edge) {
        gHiColumn = c;
        break;
      }
    }
  } else {
    gHiRow = -1;
    gHiColumn = -1;
  }
  if (gHiRow < CountItems()) qel_GUI::SetCursor(1);
  int z = MouseZ();
  // Each wheel move is one click on the bar: a rise in z picks the decrement part, a fall the
  // increment part.
  if (z != gOZ && gScroll) {
    gScroll->gPart = z > gOZ ? qel_TScrollBar::DEC_PART : qel_TScrollBar::INC_PART;
    gOZ = z;
    gScroll->UpdateMouseRelease(0, 0);
  }
}

void qel_TTable::UpdateMouseDown(int x, int y) {
  PointDown(x, y, gHiRow < CountItems());
}

void qel_TTable::UpdateMouseRelease(int x, int y) {
  int a = qel_Trunc(gX + x);
  int64_t t = qel_Trunc(double{gY} + y + static_cast<double>(Pitch()));
  if (gHeader == 0) t -= Pitch();
  qel_TGadget::UpdateMouseRelease(x, y);
  // A release selects only inside the rows' unscrolled area and on an existing row; the event
  // carries the row's data, the column, the row and the cell's text.
  if (qel_MouseIn(a, qel_SaturateInt(t), qel_Trunc(gW), RowsHeight()) && gHiRow >= 0 &&
      gHiRow < CountItems()) {
    // The selection is set before posting, so a listener reading row -2 sees the new row.
    SelectItem(gHiRow);
    qel_CreateEvent(qel_TEvent::GADGETSELECT, this, GetData(gHiRow), gHiColumn, gHiRow,
                    qel_TextObject(GetText(gHiRow, gHiColumn)));
  }
}

void qel_TTable::Hide() {
  qel_TGadget::Hide();
  if (gScroll) gScroll->Hide();
}

void qel_TTable::Show() {
  qel_TGadget::Show();
  if (gScroll) gScroll->Show();
}

// ---- colours ----

namespace {

// Column -1 sets the table's own value of the kind, a column of the table that column's (set);
// a kind outside 0 .. 2 and any other column are ignored.
template <class T, class Set>
void SetOfKind(qel_TTable& table, int kind, int column, std::array<T, 3>& own, const T& value,
               Set set) {
  // The kind is checked first, so a bad kind changes nothing even for column -1.
  if (!qel_IsTableKind(kind)) return;
  if (column == -1)
    own[static_cast<size_t>(kind)] = value;
  else if (column >= 0 && column < table.CountColumns())
    set(*table.gColumns[static_cast<size_t>(column)]);
}

}  // namespace

void qel_TTable::SetColour(int r, int g, int b, int kind, int column) {
  SetOfKind(*this, kind, column, gColour, Rgb{r, g, b},
            [&](qel_TTableColumn& c) { c.SetColour(r, g, b, kind); });
}

void qel_TTable::HexColour(const std::string& text, int kind, int column) {
  int r = 0, g = 0, b = 0;
  qel_HexColour(text, r, g, b);
  SetColour(r, g, b, kind, column);
}

void qel_TTable::SetTextColour(int r, int g, int b, int kind, int column) {
  SetOfKind(*this, kind, column, gTextColour, Rgb{r, g, b},
            [&](qel_TTableColumn& c) { c.SetTextColour(r, g, b, kind); });
}

void qel_TTable::HexTextColour(const std::string& text, int kind, int column) {
  int r = 0, g = 0, b = 0;
  qel_HexColour(text, r, g, b);
  SetTextColour(r, g, b, kind, column);
}

void qel_TTable::SetAlpha(float alpha, int kind, int column) {
  SetOfKind(*this, kind, column, gAlpha, alpha,
            [&](qel_TTableColumn& c) { c.SetAlpha(alpha, kind); });
}

void qel_TTable::SetTextAlpha(float alpha, int kind, int column) {
  SetOfKind(*this, kind, column, gTextAlpha, alpha,
            [&](qel_TTableColumn& c) { c.SetTextAlpha(alpha, kind); });
}

// ---- columns ----

void qel_TTable::AddColumn(int width, const std::string& heading, const TImage& image,
                           int imageWidth, int centre) {
  // Headings pass through LocaleText unless empty, and each new column lays out the whole table
  // again.
  gColumns.push_back(qel_TTableColumn::Create(width, heading.empty() ? "" : LocaleText(heading),
                                              image, imageWidth, centre));
  Refresh();
}

void qel_TTable::SetColumnWidth(int column, int width) {
  // Negative widths become 0; nothing here lays the table out again.
  if (qel_TTableColumn* c = Column(column)) c->gWidth = width < 0 ? 0 : width;
}

void qel_TTable::SetColumnWidthAll(const std::vector<int>& widths) {
  if (widths.empty()) return;
  // Columns past the list, or given 0 or less, get width 0; an empty list changes nothing.
  for (size_t k = 0; k < gColumns.size(); ++k)
    gColumns[k]->gWidth = k < widths.size() && widths[k] > 0 ? widths[k] : 0;
}

void qel_TTable::SetColumnTextAll(const std::vector<std::string>& headings) {
  if (headings.empty()) return;
  // Columns past the list get an empty heading; these headings are not passed through LocaleText.
  for (size_t k = 0; k < gColumns.size(); ++k)
    gColumns[k]->gHeading = k < headings.size() ? headings[k] : "";
}

void qel_TTable::SetColumnHeading(int column, const std::string& heading) {
  if (qel_TTableColumn* c = Column(column)) c->gHeading = heading;
}

void qel_TTable::CentreColumn(int column, int flag) {
  if (qel_TTableColumn* c = Column(column)) c->gCentre = flag;
}

void qel_TTable::SetImageWidth(int column, int width) {
  if (qel_TTableColumn* c = Column(column)) c->gImageWidth = width < 0 ? 0 : width;
}

void qel_TTable::SetBackground(int kind, int flag) {
  // Kind 0 is the rows' background flag and kind 1 the header's; other kinds are ignored.
  if (kind == 0 || kind == 1) gBackground[static_cast<size_t>(kind)] = flag;
}

// ---- rows ----

void qel_TTable::AddItem(const std::vector<std::string>& texts, int data, qel_TObjectRef extra,
                         const std::vector<TImage>& images) {
  int n = CountColumns();
  gItems.push_back(qel_TTableItem::Create(qel_FitList(texts, n), data, std::move(extra),
                                          qel_FitList(images, n)));
  // The whole table is laid out again only when the new row changes more than itself: when
  // something the layout uses changed since the last one, or the scroll bar comes or goes.
  bool bar = WantsBar();
  // Hidden and wanted, or shown and not wanted, means the bar must change, which forces a full
  // layout.
  if (!gLaidOut || !(Key(bar) == gLaid) || (gScroll && (gScroll->gHidden != 0) == bar)) {
    Refresh();
    return;
  }
  // Otherwise only the bar's max and the new row's own layout change, under the table's font.
  if (gScroll) gScroll->SetMax(qel_SaturateInt(int64_t{CountItems()} * Pitch() - 2));
  qel_State::Push();
  SetImageFont(gFont);
  gItems.back()->Refresh(gIH, gColumns);
  qel_State::Pop();
}

void qel_TTable::RemoveItem(int row) {
  if (qel_TTableItem* item = GetItem(row)) {
    int index = 0;
    while (gItems[static_cast<size_t>(index)].get() != item) ++index;
    // Removing the selected row clears the selection; removing a row above it lowers the index so
    // the same row stays selected.
    if (item == gSelectedItem)
      SelectItem(-1);
    else if (index < gSelected)
      --gSelected;
    gItems.erase(gItems.begin() + index);
  }
  // The layout is redone even when no row was removed.
  Refresh();
}

qel_TTableItem* qel_TTable::GetItem(int row) {
  // -2 always means the selected row, or null when nothing is selected.
  if (row == -2) return gSelectedItem;
  if (row < 0 || row >= CountItems()) return nullptr;
  return gItems[static_cast<size_t>(row)].get();
}

void qel_TTable::ClearItems() {
  gItems.clear();
  // Clearing also drops the selection; the layout is not redone here.
  SelectItem(-1);
}

void qel_TTable::SelectItem(int row) {
  if (row >= 0 && row < CountItems()) {
    gSelected = row;
    gSelectedItem = gItems[static_cast<size_t>(row)].get();
  } else {
    gSelected = -1;
    gSelectedItem = nullptr;
  }
}

void qel_TTable::ShowItem(int row) {
  gOY = 0;
  if (gScroll) {
    // Scrolls by the row times the bar's step: row 5 with a step of 23 asks for 115; rows of 0 or
    // less go to the top.
    gScroll->SetValue(row > 0 ? qel_SaturateInt(int64_t{row} * gScroll->gInc) : 0);
    gOY = -gScroll->GetValue();
  }
  Refresh();
}

int qel_TTable::FindData(int data, int start) {
  // A negative start is taken as 0; the first row with matching data wins, else -1.
  for (int i = start < 0 ? 0 : start; i < CountItems(); ++i)
    if (GetData(i) == data) return i;
  return -1;
}

// ---- cells ----

namespace {

// The list a missing row gives: always empty when handed out.
template <class T>
std::vector<T>& NoRow() {
  // One shared list per type: writes through the returned reference are lost on the next
  // missing-row call.
  static std::vector<T> none;
  none.clear();
  return none;
}

}  // namespace

// For a missing row each getter gives an empty text, null image, 0 or null extra, and each setter
// does nothing.
std::string qel_TTable::GetText(int row, int column) {
  qel_TTableItem* item = GetItem(row);
  return item ? item->GetText(column) : "";
}

std::vector<std::string>& qel_TTable::GetAllText(int row) {
  qel_TTableItem* item = GetItem(row);
  return item ? item->GetAllText() : NoRow<std::string>();
}

TImage qel_TTable::GetImage(int row, int column) {
  qel_TTableItem* item = GetItem(row);
  return item ? item->GetImage(column) : nullptr;
}

std::vector<TImage>& qel_TTable::GetAllImages(int row) {
  qel_TTableItem* item = GetItem(row);
  return item ? item->GetAllImages() : NoRow<TImage>();
}

int qel_TTable::GetImageY(int row, int column) {
  qel_TTableItem* item = GetItem(row);
  return item ? item->GetImageY(column) : 0;
}

int qel_TTable::GetData(int row) {
  qel_TTableItem* item = GetItem(row);
  return item ? item->GetData() : 0;
}

qel_TObjectRef qel_TTable::GetExtra(int row) {
  qel_TTableItem* item = GetItem(row);
  return item ? item->GetExtra() : nullptr;
}

void qel_TTable::SetText(int row, int column, const std::string& text) {
  if (qel_TTableItem* item = GetItem(row)) item->SetText(column, text);
}

void qel_TTable::SetAllText(int row, const std::vector<std::string>& texts) {
  if (qel_TTableItem* item = GetItem(row)) item->SetAllText(texts);
}

void qel_TTable::SetImage(int row, int column, const TImage& image) {
  if (qel_TTableItem* item = GetItem(row)) item->SetImage(column, image);
}

void qel_TTable::SetAllImages(int row, const std::vector<TImage>& images) {
  if (qel_TTableItem* item = GetItem(row)) item->SetAllImages(images);
}

void qel_TTable::SetData(int row, int data) {
  if (qel_TTableItem* item = GetItem(row)) item->SetData(data);
}

void qel_TTable::SetExtra(int row, qel_TObjectRef extra) {
  if (qel_TTableItem* item = GetItem(row)) item->SetExtra(std::move(extra));
}

// ---- creation ----

qel_TTable* qel_TTable::Create(const std::string& name, int x, int y, int h,
                               const std::string& heading, int width, const TImage& image,
                               int imageWidth, int itemHeight, int header, qel_TGadget* parent) {
  qel_TTable* table = qel_NewGadget<qel_TTable>();
  table->PopulateGadget(name, x, y, 0, h, parent);
  // An item height of 0 or less becomes 20.
  table->gIH = itemHeight > 0 ? itemHeight : 20;
  table->gHeader = header;
  // The bar starts one item height plus 3 below the top and 2 to the right; Refresh then moves it
  // to the table's right end.
  int below = qel_SaturateInt(int64_t{table->gIH} + 3);
  int length = qel_SaturateInt(int64_t{h} - below);
  table->gScroll =
      qel_CreateScrollBar(name + ":Scroll", qel_SaturateInt(int64_t{x} + 2),
                          qel_SaturateInt(int64_t{y} + below), length, 0, 0, length, parent);
  // The bar's step is one pitch and its big step ten.
  table->gScroll->SetInc(qel_SaturateInt(table->Pitch()));
  table->gScroll->SetBigInc(qel_SaturateInt(table->Pitch() * 10));
  table->AddColumn(width, heading, image, imageWidth, 0);
  table->Refresh();
  return table;
}

qel_TTable* qel_CreateTable(const std::string& name, int x, int y, int h,
                            const std::string& heading, int width, const TImage& image,
                            int imageWidth, int itemHeight, int header, qel_TGadget* parent) {
  // An empty name gives nullptr and creates nothing.
  if (name.empty()) return nullptr;
  return qel_TTable::Create(name, x, y, h, heading, width, image, imageWidth, itemHeight, header,
                            parent);
}
