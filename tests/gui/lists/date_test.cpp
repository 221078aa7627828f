// Date fields: the date and its text, the calendar turned to its month, the range of years, the
// calendar's place below or above the field and the events of opening and closing.
#include "gui/lists/date.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/panel.h"
#include "gui/dates/calendar.h"
#include "gui/lists/combo_box.h"
#include "gui/lists/date_panel.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/list_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::Posted;
using Events = std::vector<Posted>;

// A field "dat" at (100, 100), 160 x 20, offering the years 2000 to 2010.
class DateField : public vqtest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    field = qel_CreateDate("dat", 100, 100, 160, 20, 2000, 2010, panel);
    calendar = field->gDatePanel;
    DrainPosted();
  }
  qel_TDate* field = nullptr;
  qel_TDatePanel* calendar = nullptr;
};

TEST_F(DateField, ANewFieldShowsNoDateAndItsCalendarJanuaryOfTheFirstYear) {
  EXPECT_EQ(field->GetDate(), 0);
  EXPECT_EQ(field->gText, "");
  EXPECT_EQ(calendar->gName, "dat:Panel");
  EXPECT_EQ(calendar->gHidden, 1);
  EXPECT_EQ(calendar->gMonthItem, 1);
  EXPECT_EQ(calendar->gYearItem, 2000);
  EXPECT_EQ(calendar->gYear->CountItems(), 11);
  // The calendar, then the lists of its two pickers, are extras of the GUI.
  const auto& extras = qel_Context().gExtras;
  ASSERT_EQ(extras.size(), 3u);
  EXPECT_EQ(extras[0], calendar);
  EXPECT_EQ(extras[1]->gName, "dat:Panel:Month:Menu");
  EXPECT_EQ(extras[2]->gName, "dat:Panel:Year:Menu");
  ClearDrawRecords();
  Frame(700, 500);
  std::vector<TDrawRecord> arrow = vqtest::DrawsOf(qel_TDate::gDateImage());
  ASSERT_EQ(arrow.size(), 1u);
  EXPECT_EQ(arrow[0].x, 100 + 160 - 12);
  EXPECT_EQ(arrow[0].y, 100 + 20 - 10);
  EXPECT_EQ(qel_CreateDate("", 0, 0, 10, 10, 0, 0, panel), nullptr);
}

// Adding the rows of a long list of years lays its table out again only when its scroll bar comes,
// so two such fields leave the event queue (4,096 events) almost empty for the real events.
TEST_F(DateField, AThousandYearsQueueNoFloodOfEvents) {
  DrainPosted();
  qel_TDate* wide = qel_CreateDate("wide", 100, 200, 160, 20, 1900, 2899, panel);
  qel_TDate* other = qel_CreateDate("other", 100, 300, 160, 20, 1900, 2899, panel);
  EXPECT_EQ(wide->gDatePanel->gYear->CountItems(), 1000);
  EXPECT_EQ(other->gDatePanel->gYear->CountItems(), 1000);
  EXPECT_LT(qel_EventQueueSize(), 100);
  DrainPosted();
}

TEST_F(DateField, SetDateShowsTheDateAndTurnsTheCalendarToItsMonthAndOfferedYear) {
  int leap_day = qel_JulianDay(29, 2, 2008);
  field->SetDate(leap_day);
  EXPECT_EQ(field->GetDate(), leap_day);
  EXPECT_EQ(field->gText, "29 February 2008");
  EXPECT_EQ(calendar->gMonth->SelectedData(), 2);
  EXPECT_EQ(calendar->gYear->SelectedData(), 2008);
  EXPECT_EQ(calendar->gMonthItem, 1);  // the grid follows at the calendar's next update
  Frame(700, 500);
  EXPECT_EQ(calendar->gMonthItem, 2);
  EXPECT_EQ(calendar->gYearItem, 2008);

  // A new range leaves the date and goes back to January of its first year ...
  field->SetRange(2010, 2020);
  EXPECT_EQ(field->gText, "29 February 2008");
  EXPECT_EQ(field->GetDate(), leap_day);
  EXPECT_EQ(calendar->gMonthItem, 1);
  EXPECT_EQ(calendar->gYearItem, 2010);
  DrainPosted();
  // ... and a year it does not offer leaves the year as it was.
  field->SetCalendarDate(29, 2, 2008);
  EXPECT_EQ(calendar->gMonth->SelectedData(), 2);
  EXPECT_EQ(calendar->gYear->SelectedData(), 2010);
  // Days are not checked: the 31st of April is the 1st of May.
  field->SetCalendarDate(31, 4, 2012);
  EXPECT_EQ(field->gText, "1 May 2012");
  // The pickers' choices, from the menu and the box each: the month twice, the year once.
  EXPECT_EQ(DrainPosted().size(), 6u);
}

TEST_F(DateField, TheCalendarOpensBelowTheFieldOrAboveItWhenItWouldPassTheBottom) {
  struct Case {
    int top, calendar_top;
  };
  for (const Case& c : {Case{100, 122}, Case{398, 420}, Case{399, 217}, Case{560, 378}}) {
    SCOPED_TRACE(c.top);
    field->gY = static_cast<float>(c.top);
    vqtest::Drag(150, c.top + 10, 700, 30);  // let go off the field: it still opens
    EXPECT_EQ(calendar->gHidden, 0);
    EXPECT_EQ(calendar->gX, 100);
    EXPECT_EQ(calendar->gY, c.calendar_top);
    EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
    field->Close();
  }
}

TEST_F(DateField, OpeningAndClosingPostFromTheCalendarAndTheField) {
  vqtest::Click(150, 110);
  EXPECT_EQ(DrainPosted(), (Events{{qel_TEvent::SHOW, "dat:Panel", 0, 0, 0, ""},
                                   {qel_TEvent::GADGETOPEN, "dat:Panel", 1, 0, 0, ""},
                                   {qel_TEvent::GADGETOPEN, "dat", 1, 0, 0, "dat:Panel"}}));
  field->Close();
  field->Close();  // closed already: the same again
  const Events closed{{qel_TEvent::HIDE, "dat:Panel", 0, 0, 0, ""},
                      {qel_TEvent::GADGETCLOSE, "dat", 0, 0, 0, ""}};
  EXPECT_EQ(DrainPosted(), (Events{closed[0], closed[1], closed[0], closed[1]}));
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
}

TEST_F(DateField, OpenedByTheProgramTheCalendarHoldsTheMouseAndTheFirstPressClosesIt) {
  field->SetCalendarDate(5, 3, 2008);
  Frame(700, 500);
  field->Open(100, 122);
  EXPECT_EQ(qel_Context().gActiveGadget, calendar);
  DrainPosted();
  vqtest::Click(105 + 3 * 25 + 10, 172 + 8);  // over a day of the grid
  EXPECT_EQ(calendar->gHidden, 1);
  EXPECT_EQ(field->gText, "5 March 2008");
  EXPECT_EQ(DrainPosted(), (Events{{qel_TEvent::GADGETCLOSE, "dat:Panel", 0, 0, 0, "dat:Panel"},
                                   {qel_TEvent::HIDE, "dat:Panel", 0, 0, 0, ""}}));
}

}  // namespace
