// Tables: creation with the scroll bar, the layout of columns and bar, rows and cells with the
// row -2, the selection after removals, the hit test, clicks, the wheel, hiding with the bar,
// colours by kind and column and what the drawing makes of them.
#include "gui/lists/table.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/panel.h"
#include "gui/widgets/scroll_bar.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "support/gui_support.h"
#include "support/list_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::Posted;
using vqtest::WidgetTest;
using Events = std::vector<Posted>;
using Rgb = std::array<int, 3>;

// A table "tbl" at (100, 100) in the panel with columns of the widths, rows ih high and n rows
// "r<i>c<j>" with data 10 * i.
qel_TTable* MakeTable(qel_TPanel* panel, const std::vector<int>& widths, int rows, int h = 120,
                      int header = 1, int ih = 20) {
  qel_TTable* table =
      qel_CreateTable("tbl", 100, 100, h, "", widths[0], nullptr, 0, ih, header, panel);
  for (size_t c = 1; c < widths.size(); ++c) table->AddColumn(widths[c], "", nullptr, 0, 0);
  for (int i = 0; i < rows; ++i) {
    std::vector<std::string> texts;
    for (size_t c = 0; c < widths.size(); ++c)
      texts.push_back("r" + std::to_string(i) + "c" + std::to_string(c));
    table->AddItem(texts, 10 * i, nullptr, {});
  }
  DrainPosted();
  return table;
}

std::vector<int> Reductions(const qel_TTable* table) {
  std::vector<int> r;
  for (const auto& column : table->gColumns) r.push_back(column->gReduction);
  return r;
}

Rgb ColourOf(const TDrawRecord& r) {
  return {r.state.red, r.state.green, r.state.blue};
}

// The filled rectangles drawn with their top at y.
std::vector<TDrawRecord> RectsAt(float y) {
  std::vector<TDrawRecord> rects;
  for (const TDrawRecord& r : vqtest::DrawsOf(DrawOp::kRect))
    if (r.y == y) rects.push_back(r);
  return rects;
}

const TDrawRecord* TextDraw(const std::string& text) {
  for (const TDrawRecord& r : DrawRecords())
    if (r.op == DrawOp::kText && r.text == text) return &r;
  return nullptr;
}

TEST_F(WidgetTest, ATableComesWithItsScrollBarStepsOfARowAndNothingForAnEmptyName) {
  struct Case {
    int ih, want_ih, inc, big;
  };
  for (const Case& c : {Case{0, 20, 22, 220}, Case{16, 16, 18, 180}, Case{-4, 20, 22, 220}}) {
    qel_TTable* table = qel_CreateTable("tbl" + std::to_string(c.ih), 10, 20, 100, "", 50, nullptr,
                                        0, c.ih, 1, panel);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->gIH, c.want_ih);
    qel_TScrollBar* bar = table->gScroll;
    EXPECT_EQ(bar->gName, table->gName + ":Scroll");
    EXPECT_EQ(bar->gParent, panel);
    EXPECT_EQ(panel->gChildren.back(), bar);  // right after the table, so drawn over it
    EXPECT_EQ(bar->gInc, c.inc);
    EXPECT_EQ(bar->gBig, c.big);
    EXPECT_EQ(table->CountColumns(), 1);
    EXPECT_EQ(table->SelectedItem(), -1);
  }
  size_t children = panel->gChildren.size();
  EXPECT_EQ(qel_CreateTable("", 0, 0, 100, "", 50, nullptr, 0, 0, 1, panel), nullptr);
  EXPECT_EQ(panel->gChildren.size(), children);
}

TEST_F(WidgetTest, TheLayoutSharesTheScrollBarsEighteenPixelsAmongTheColumnsThatHaveAWidth) {
  struct Case {
    std::vector<int> widths;
    int rows, header;
    bool shown;
    std::vector<int> reductions;
    float width;
    int bar_x, bar_y, length, max;
  };
  const Case cases[] = {
      {{100, 50}, 10, 1, true, {9, 9}, 135, 238, 123, 97, 218},
      {{100, 50, 50, 50}, 10, 1, true, {5, 5, 4, 4}, 241, 344, 123, 97, 218},
      {{30, 30, 30, 30, 30, 30, 30}, 10, 1, true, {3, 3, 3, 3, 2, 2, 2}, 210, 313, 123, 97, 218},
      {{100, 50}, 4, 1, false, {0, 0}, 153, 238, 123, 97, 86},
      {{100, 50}, 10, 0, true, {9, 9}, 135, 238, 100, 120, 218},  // no header: the full height
      // A column of no width keeps out of it, and takes its extra pixel with it.
      {{40, 0, 40, 40, 40}, 10, 1, true, {5, 0, 4, 4, 4}, 151, 254, 123, 97, 218},
      {{100, 50}, 0, 1, false, {0, 0}, 153, 238, 123, 97, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.widths.size() << " columns, " << c.rows << " rows");
    qel_ResetGUI();
    WidgetTest::SetUp();
    qel_TTable* table = MakeTable(panel, c.widths, c.rows, 120, c.header);
    qel_TScrollBar* bar = table->gScroll;
    EXPECT_EQ(bar->gHidden == 0, c.shown);
    EXPECT_EQ(Reductions(table), c.reductions);
    EXPECT_EQ(table->gW, c.width);
    EXPECT_EQ(bar->gX, c.bar_x);
    EXPECT_EQ(bar->gY, c.bar_y);
    EXPECT_EQ(bar->gH, c.length);
    EXPECT_EQ(bar->GetRange(), c.length);
    EXPECT_EQ(bar->GetMax(), c.max);
  }
}

TEST_F(WidgetTest, RowsAreCutOrPaddedToTheColumnsAndRowMinusTwoIsTheSelectedRow) {
  qel_TTable* table = MakeTable(panel, {100, 50}, 0);
  TImage icon = CreateImage(8, 8);
  table->AddItem({"a", "b", "c"}, 1, nullptr, {icon, icon, icon});
  table->AddItem({"only"}, 5, qel_TextObject("extra"), {});
  EXPECT_EQ(table->GetAllText(0), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(table->GetAllImages(0).size(), 2u);
  EXPECT_EQ(table->GetText(1, 1), "");
  EXPECT_EQ(table->GetImage(1, 1), nullptr);
  // A column added later has no cell in the rows before it.
  table->AddColumn(40, "", nullptr, 0, 0);
  EXPECT_EQ(table->GetText(0, 2), "");
  EXPECT_EQ(table->GetImage(0, 2), nullptr);
  table->SetText(0, 2, "ignored");
  EXPECT_EQ(table->GetAllText(0).size(), 2u);

  DrainPosted();
  EXPECT_EQ(table->GetText(-2, 0), "");
  EXPECT_EQ(table->GetData(-2), 0);
  EXPECT_TRUE(table->GetAllText(-2).empty());
  table->SelectItem(1);
  EXPECT_EQ(table->GetText(-2, 0), "only");
  EXPECT_EQ(table->GetExtra(-2)->ToString(), "extra");
  table->SetData(-2, 7);
  table->SetAllText(-2, {"x", "y", "z"});
  EXPECT_EQ(table->GetData(1), 7);
  EXPECT_EQ(table->GetAllText(1), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(DrainPosted(), Events{});  // selecting posts nothing
  for (int row : {-2, 2, -1}) {
    table->SelectItem(1);
    table->SelectItem(row);
    EXPECT_EQ(table->SelectedItem(), -1) << row;
    EXPECT_EQ(table->GetItem(-2), nullptr);
  }

  table->ClearItems();
  table->AddItem({"p"}, 1, nullptr, {});
  table->AddItem({"q"}, 5, nullptr, {});
  table->AddItem({"r"}, 5, nullptr, {});
  EXPECT_EQ(table->FindData(5, 0), 1);
  EXPECT_EQ(table->FindData(5, 2), 2);
  EXPECT_EQ(table->FindData(9, 0), -1);
}

TEST_F(WidgetTest, RemovingARowKeepsTheSelectionOnTheSameRowOrClearsIt) {
  struct Case {
    int selected, removed;
    int want_selected;
    std::string want_text;  // of row -2
  };
  const Case cases[] = {
      {2, 2, -1, ""},     // the selected row itself
      {2, -2, -1, ""},    // the same through -2
      {2, 0, 1, "r2c0"},  // a row above: the same row stays selected
      {2, 3, 2, "r2c0"},  // a row below
      {-1, -2, -1, ""},   // -2 with nothing selected removes nothing
      {-1, 9, -1, ""},    // no such row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "selected " << c.selected << ", removed " << c.removed);
    qel_ResetGUI();
    WidgetTest::SetUp();
    qel_TTable* table = MakeTable(panel, {100}, 4);
    table->SelectItem(c.selected);
    table->RemoveItem(c.removed);
    bool removes = c.removed == -2 ? c.selected >= 0 : c.removed >= 0 && c.removed < 4;
    EXPECT_EQ(table->CountItems(), removes ? 3 : 4);
    EXPECT_EQ(table->SelectedItem(), c.want_selected);
    EXPECT_EQ(table->GetText(-2, 0), c.want_text);
    // Nothing: the scroll bar stays hidden, so the layout says nothing to it.
    EXPECT_EQ(DrainPosted(), Events{});
  }
}

TEST_F(WidgetTest, ClearItemsLeavesTheScrollBarUntilTheNextLayoutAndShowItemScrollsARowToTheTop) {
  qel_TTable* table = MakeTable(panel, {100}, 20);
  table->SelectItem(3);
  table->ClearItems();
  EXPECT_EQ(table->CountItems(), 0);
  EXPECT_EQ(table->SelectedItem(), -1);
  EXPECT_EQ(table->gScroll->gHidden, 0);
  EXPECT_EQ(table->gScroll->GetMax(), 438);
  table->AddItem({"one"}, 0, nullptr, {});
  EXPECT_EQ(table->gScroll->gHidden, 1);

  table = MakeTable(panel, {100}, 20);
  table->ShowItem(4);
  EXPECT_EQ(table->gScroll->GetValue(), 88);
  EXPECT_EQ(table->gOY, -88);
  EXPECT_EQ(table->SelectedItem(), -1);
  table->ShowItem(19);  // as far as the bar goes
  EXPECT_EQ(table->gScroll->GetValue(), 438 - 97);
  table->ShowItem(0);
  EXPECT_EQ(table->gScroll->GetValue(), 0);
}

TEST_F(WidgetTest, TheHitTestFindsTheRowAndColumnUnderTheMouse) {
  MakeTable(panel, {100, 50}, 10, 240);  // effective widths 91 and 41, rows area from y 122
  qel_TTable* table = dynamic_cast<qel_TTable*>(panel->GetChild("tbl"));
  struct Case {
    int x, y, row, column, cursor;
  };
  const Case cases[] = {
      {192, 122, 0, 0, 1},   {193, 143, 0, 1, 1},   {150, 144, 1, 0, 1}, {150, 165, 1, 0, 1},
      {150, 166, 2, 0, 1},   {150, 121, -1, -1, 1},  // the gap below the header
      {150, 105, -1, -1, 1},                         // the header
      {150, 339, 9, 0, 1},   {150, 340, 9, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    Frame(c.x, c.y);
    EXPECT_EQ(table->gHiRow, c.row);
    EXPECT_EQ(table->gHiColumn, c.column);
    EXPECT_EQ(qel_Context().gCursorType, c.cursor);
  }
}

TEST_F(WidgetTest, AClickSelectsTheRowOfThePressAndPostsItsCell) {
  qel_TTable* table = MakeTable(panel, {100, 50}, 10, 240);
  const Posted row3{qel_TEvent::GADGETSELECT, "tbl", 30, 1, 3, "r3c1"};
  vqtest::Click(193, 122 + 3 * 22 + 5);
  EXPECT_EQ(table->SelectedItem(), 3);
  EXPECT_EQ(DrainPosted(), Events{row3});
  vqtest::Click(193, 122 + 3 * 22 + 5);  // again: the same event again
  EXPECT_EQ(DrainPosted(), Events{row3});

  // The row and column of the press count, wherever in the rows area the release is.
  Frame(150, 122 + 2 * 22 + 5, true);
  Frame(200, 122 + 5 * 22 + 5, true);
  Frame(200, 122 + 5 * 22 + 5);
  EXPECT_EQ(table->SelectedItem(), 2);
  EXPECT_EQ(DrainPosted(), (Events{{qel_TEvent::GADGETSELECT, "tbl", 20, 0, 2, "r2c0"}}));
  // A release over the header, or outside the table, selects nothing and posts nothing.
  table->SelectItem(-1);
  vqtest::Drag(150, 122 + 2 * 22 + 5, 150, 105);
  vqtest::Drag(150, 122 + 2 * 22 + 5, 500, 500);
  EXPECT_EQ(table->SelectedItem(), -1);
  EXPECT_EQ(DrainPosted(), Events{});
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
}

TEST_F(WidgetTest, BelowTheLastRowTheCursorStaysNormalAndAClickSelectsNothing) {
  qel_TTable* table = MakeTable(panel, {100, 50}, 3);
  Frame(150, 122 + 3 * 22 + 5);
  EXPECT_EQ(table->gHiRow, 3);
  EXPECT_EQ(qel_Context().gCursorType, 0);
  vqtest::Click(150, 122 + 3 * 22 + 5);
  EXPECT_EQ(table->SelectedItem(), -1);
  EXPECT_EQ(DrainPosted(), Events{});
  Frame(150, 122 + 5, true);
  EXPECT_EQ(qel_Context().gCursorType, 2);
}

TEST_F(WidgetTest, TheWheelScrollsOneRowPerFrameOnlyWhileTheMouseIsOverTheTable) {
  qel_TTable* table = MakeTable(panel, {100}, 20);
  Frame(150, 150);
  InjectMouseWheel(-3);  // three notches towards the user in one frame
  Frame(150, 150);
  EXPECT_EQ(table->gScroll->GetValue(), 22);
  Frame(150, 150);
  EXPECT_EQ(table->gOY, -22);
  InjectMouseWheel(1);
  Frame(150, 150);
  EXPECT_EQ(table->gScroll->GetValue(), 0);
  // Turned elsewhere, then moved onto the table: nothing.
  Frame(600, 500);
  InjectMouseWheel(-2);
  Frame(600, 500);
  Frame(150, 150);
  Frame(150, 150);
  EXPECT_EQ(table->gScroll->GetValue(), 0);
}

TEST_F(WidgetTest, TheScrollBarIsHiddenAndShownWithTheTable) {
  qel_TTable* table = MakeTable(panel, {100}, 1);
  table->Show();
  EXPECT_EQ(table->gScroll->gHidden, 0);  // shown although the row fits
  EXPECT_EQ(DrainPosted(), (Events{{qel_TEvent::SHOW, "tbl", 0, 0, 0, ""},
                                   {qel_TEvent::SHOW, "tbl:Scroll", 0, 0, 0, ""}}));
  table->AddItem({"two"}, 0, nullptr, {});
  EXPECT_EQ(table->gScroll->gHidden, 1);
  table->Hide();
  DrainPosted();
  Frame(700, 500);
  Frame(700, 500);
  const Posted bar_hide{qel_TEvent::HIDE, "tbl:Scroll", 0, 0, 0, ""};
  EXPECT_EQ(DrainPosted(), (Events{bar_hide, bar_hide}));  // one in every frame
}

TEST_F(WidgetTest, ColoursGoToTheTableOrOneColumnByKindAndWrongKindsAndColumnsAreIgnored) {
  qel_TTable* table = MakeTable(panel, {100, 50, 50}, 0);
  table->SetColour(1, 2, 3, 1, -1);
  table->SetTextColour(4, 5, 6, 2, 1);
  table->SetAlpha(0.5f, 0, 7);
  table->SetAlpha(0.5f, 5, -1);
  table->SetTextAlpha(0.25f, 2, 2);
  table->HexColour("12345", 0, -1);
  EXPECT_EQ(table->gColour[1], (Rgb{1, 2, 3}));
  EXPECT_EQ(table->gColour[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(table->gTextColour[2], (Rgb{0, 0, 0}));
  ASSERT_EQ(table->gColumns[1]->HasTextColour(2), 1);
  EXPECT_EQ(*table->gColumns[1]->gTextColour[2], (Rgb{4, 5, 6}));
  EXPECT_EQ(table->gAlpha, (std::array<float, 3>{1, 1, 1}));
  for (const auto& column : table->gColumns) EXPECT_EQ(column->HasAlpha(0), 0);
  EXPECT_EQ(table->gColumns[2]->HasTextAlpha(2), 1);
  EXPECT_EQ(table->gColumns[2]->HasTextAlpha(5), 0);
  table->gColumns[2]->ResetColours(2);
  EXPECT_EQ(table->gColumns[2]->HasTextAlpha(2), 0);
  // The base colour of the gadget plays no part.
  EXPECT_EQ(static_cast<qel_TGadget*>(table)->gColour, (Rgb{255, 255, 255}));
}

TEST_F(WidgetTest, TheSelectedRowIsDrawnInKindOneWithAColumnsOwnColourAndRowColoursOverAll) {
  qel_TTable* table = MakeTable(panel, {100, 50}, 3);
  table->SelectItem(1);
  table->SetColour(200, 0, 0, 1, -1);
  table->SetColour(0, 0, 200, 1, 0);
  table->gRowColour[2] = {0, 90, 0};
  ClearDrawRecords();
  Frame(700, 500);
  // Rows lie 22 apart below the 22 of the header; columns start at 100 and 203.
  std::vector<TDrawRecord> header = RectsAt(100), row0 = RectsAt(122), row1 = RectsAt(144),
                           row2 = RectsAt(166);
  ASSERT_EQ(header.size(), 2u);
  ASSERT_EQ(row1.size(), 2u);
  EXPECT_EQ(ColourOf(header[0]), (Rgb{255, 255, 255}));
  EXPECT_EQ(ColourOf(row0[1]), (Rgb{255, 255, 255}));
  EXPECT_EQ(row1[0].x, 100);
  EXPECT_EQ(row1[0].width, 100);
  EXPECT_EQ(ColourOf(row1[0]), (Rgb{0, 0, 200}));
  EXPECT_EQ(row1[1].x, 203);
  EXPECT_EQ(ColourOf(row1[1]), (Rgb{200, 0, 0}));
  EXPECT_EQ(ColourOf(row2[0]), (Rgb{0, 90, 0}));
  const TDrawRecord* selected = TextDraw("r1c0");
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(ColourOf(*selected), (Rgb{255, 255, 255}));
  EXPECT_EQ(selected->x, 103);
  EXPECT_EQ(selected->y, 147);
  EXPECT_EQ(ColourOf(*TextDraw("r0c0")), (Rgb{0, 0, 0}));

  // Without row backgrounds only the text shows the selection.
  table->SetBackground(0, 0);
  table->SetItemHighlight(0);
  ClearDrawRecords();
  Frame(700, 500);
  EXPECT_TRUE(RectsAt(144).empty());
  EXPECT_EQ(RectsAt(100).size(), 2u);
  EXPECT_EQ(ColourOf(*TextDraw("r1c0")), (Rgb{255, 255, 255}));
}

TEST_F(WidgetTest, TheLayoutCentresHeadingsAndTextsAndDropsImagesThatDoNotFit) {
  qel_TTable* table = MakeTable(panel, {100, 50}, 0);
  table->SetColumnHeading(0, "abcd");  // 28 pixels
  table->CentreColumn(0, 126);
  table->SetImageWidth(0, 16);
  TImage fits = CreateImage(16, 16), tall = CreateImage(16, 24), wide = CreateImage(17, 8);
  table->AddItem({"ab", "x"}, 0, nullptr, {fits});
  table->AddItem({"ab"}, 0, nullptr, {tall});
  table->AddItem({"ab"}, 0, nullptr, {wide});
  EXPECT_EQ(table->gColumns[0]->gX, 50 - 14);
  EXPECT_EQ(table->GetImage(0, 0), fits);
  EXPECT_EQ(table->GetImageY(0, 0), 2);
  EXPECT_EQ(table->GetImage(1, 0), nullptr);
  EXPECT_EQ(table->GetImage(2, 0), nullptr);
  // Image and text form one block centred on the cell: 50 - 7 - (16 + 3) / 2.
  EXPECT_EQ(table->gItems[0]->gX[0], 34);
  EXPECT_EQ(table->gItems[1]->gX[0], 43);
  ClearDrawRecords();
  Frame(700, 500);
  EXPECT_EQ(TextDraw("abcd")->x, 100 + 3 + 36 - 2);
  ASSERT_EQ(vqtest::DrawsOf(fits).size(), 1u);
  EXPECT_EQ(vqtest::DrawsOf(fits)[0].x, 103 + 34);
  EXPECT_EQ(vqtest::DrawsOf(fits)[0].y, 124);
  EXPECT_EQ(ColourOf(vqtest::DrawsOf(fits)[0]), (Rgb{255, 255, 255}));
  // Left-aligned again from the next layout.
  table->CentreColumn(0, 0);
  EXPECT_EQ(table->gColumns[0]->gX, 36);
  table->Refresh();
  EXPECT_EQ(table->gColumns[0]->gX, 2);
}

}  // namespace
