// Calendar panels: the grid of a month's weeks, the years offered, picking a day by the mouse
// with its events, blank cells, presses that close the panel and the pickers' own lists.
#include "gui/lists/date_panel.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/panel.h"
#include "gui/dates/calendar.h"
#include "gui/lists/combo_box.h"
#include "gui/lists/combo_menu.h"
#include "gui/lists/date.h"
#include "gui/lists/table.h"
#include "gui/widgets/scroll_bar.h"
#include "support/gui_support.h"
#include "support/list_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::Click;
using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::Posted;
using Events = std::vector<Posted>;

// A field "dat" at (100, 100), 160 x 20, offering 2000 to 2010 and showing February 2008. Its
// calendar opens at (100, 122): the month picker at (105, 127), the year picker at (205, 127),
// the grid's rows 20 apart from y 172 and its columns 25 apart from x 105.
class CalendarPanel : public vqtest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    field = qel_CreateDate("dat", 100, 100, 160, 20, 2000, 2010, panel);
    calendar = field->gDatePanel;
    field->SetCalendarDate(14, 2, 2008);
    Click(150, 110);
    DrainPosted();
  }
  static int CellX(int column) { return 105 + 25 * column + 10; }
  static int CellY(int row) { return 172 + 20 * row + 8; }
  std::string Cell(int row, int column) { return calendar->gCalendar->GetText(row, column); }
  qel_TDate* field = nullptr;
  qel_TDatePanel* calendar = nullptr;
};

TEST_F(CalendarPanel, TheGridHoldsSixWeeksFromSundayWithTheNeighbouringMonthsBlank) {
  struct Case {
    int month, year;
    int first_row, first_column;
    std::string last;
    int last_row, last_column;
  };
  const Case cases[] = {
      {1, 2000, 0, 6, "31", 5, 1}, {2, 2009, 0, 0, "28", 3, 6}, {2, 2008, 0, 5, "29", 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
    field->SetCalendarDate(1, c.month, c.year);
    calendar->RefreshCalendar();
    EXPECT_EQ(calendar->gCalendar->CountItems(), 6);
    EXPECT_EQ(Cell(c.first_row, c.first_column), "1");
    EXPECT_EQ(Cell(c.last_row, c.last_column), c.last);
  }
  EXPECT_EQ(Cell(5, 0), "");
  field->SetCalendarDate(1, 1, 2000);
  calendar->RefreshCalendar();
  EXPECT_EQ(Cell(5, 0), "30");
  field->SetCalendarDate(1, 2, 2009);
  calendar->RefreshCalendar();
  for (int column = 0; column < 7; ++column) EXPECT_EQ(Cell(4, column) + Cell(5, column), "");
  EXPECT_EQ(calendar->gCalendar->gScroll->gHidden, 1);          // six weeks fit
  EXPECT_EQ(calendar->gCalendar->gColumns[0]->gHeading, "@S");  // a localisation key
  EXPECT_EQ(calendar->gCalendar->gColour[2], (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(calendar->gCalendar->gTextColour[2], (std::array<int, 3>{255, 255, 255}));
  EXPECT_FLOAT_EQ(calendar->gCalendar->gAlpha[2], 0.5f);
}

TEST_F(CalendarPanel, ARangeEndingBeforeItsStartOffersOneYearAndLongRangesAreCut) {
  field->SetRange(2010, 2005);
  EXPECT_EQ(calendar->gYear->CountItems(), 1);
  EXPECT_EQ(calendar->gYear->GetText(0), "2010");
  EXPECT_EQ(calendar->gMonthItem, 1);
  EXPECT_EQ(calendar->gYearItem, 2010);
  EXPECT_EQ(Cell(0, 5), "1");  // 1 January 2010 was a Friday
  field->SetRange(0, 2147483647);
  EXPECT_EQ(calendar->gYear->CountItems(), qel_TDatePanel::MOST_YEARS);
  EXPECT_EQ(calendar->gEnd, qel_TDatePanel::MOST_YEARS - 1);
}

TEST_F(CalendarPanel, ClickingADaySetsTheDateAndPostsTheChoiceOfEveryPicker) {
  Click(CellX(5), CellY(4));  // the 29th
  EXPECT_EQ(field->gText, "29 February 2008");
  EXPECT_EQ(field->GetDate(), qel_JulianDay(29, 2, 2008));
  EXPECT_EQ(calendar->gHidden, 1);
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
  const int select = qel_TEvent::GADGETSELECT;
  EXPECT_EQ(DrainPosted(), (Events{{select, "dat:Panel:Results", 0, 5, 4, "29"},
                                   {qel_TEvent::GADGETCLOSE, "dat", 0, 0, 0, ""},
                                   {select, "dat:Panel:Month:Menu", 2, 0, 1, ""},
                                   {select, "dat:Panel:Month", 2, 0, 1, ""},
                                   {select, "dat:Panel:Year:Menu", 2008, 0, 8, ""},
                                   {select, "dat:Panel:Year", 2008, 0, 8, ""},
                                   {qel_TEvent::HIDE, "dat:Panel", 0, 0, 0, ""}}));
}

TEST_F(CalendarPanel, ABlankCellClosesAndKeepsTheDateAndAPressNoPartTakesClosesFromThePanel) {
  Click(CellX(0), CellY(5));
  EXPECT_EQ(field->gText, "14 February 2008");
  EXPECT_EQ(calendar->gHidden, 1);
  EXPECT_EQ(DrainPosted(), (Events{{qel_TEvent::GADGETSELECT, "dat:Panel:Results", 0, 0, 5, ""},
                                   {qel_TEvent::GADGETCLOSE, "dat", 0, 0, 0, ""},
                                   {qel_TEvent::HIDE, "dat:Panel", 0, 0, 0, ""}}));
  const Events closed{{qel_TEvent::GADGETCLOSE, "dat:Panel", 0, 0, 0, "dat:Panel"},
                      {qel_TEvent::HIDE, "dat:Panel", 0, 0, 0, ""}};
  // The frame, the gap between the pickers and the grid, and anywhere outside.
  for (auto [x, y] : {std::pair{102, 140}, std::pair{150, 150}, std::pair{600, 500}}) {
    SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
    Click(150, 110);
    DrainPosted();
    Click(x, y);
    EXPECT_EQ(calendar->gHidden, 1);
    EXPECT_EQ(DrainPosted(), closed);
    EXPECT_EQ(field->gText, "14 February 2008");
  }
}

TEST_F(CalendarPanel, APickersOpenListTakesTheNextPressAndAChoiceThereTurnsTheGrid) {
  Click(150, 135);  // the month picker opens its list below it, from y 149
  qel_TComboMenu* months = calendar->gMonth->gMenu;
  ASSERT_EQ(months->gHidden, 0);
  EXPECT_EQ(months->gY, 149);
  DrainPosted();
  Click(CellX(5), CellY(4));  // beside the list, over the grid: only the list closes
  EXPECT_EQ(months->gHidden, 1);
  EXPECT_EQ(calendar->gHidden, 0);
  EXPECT_EQ(field->gText, "14 February 2008");
  Click(150, 135);
  Click(150, 154 + 2 * 20 + 5);  // March
  EXPECT_EQ(months->gHidden, 1);
  EXPECT_EQ(calendar->gMonthItem, 3);
  EXPECT_EQ(Cell(0, 6), "1");                   // 1 March 2008 was a Saturday
  EXPECT_EQ(field->gText, "14 February 2008");  // until a day is picked
  Click(CellX(1), CellY(1));
  EXPECT_EQ(field->gText, "3 March 2008");
}

}  // namespace
