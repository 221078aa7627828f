// The date object: Julian Day Numbers, its own weekday numbering, its texts and its moves.
#include "gui/dates/qel_date.h"

#include <gtest/gtest.h>

#include "gui/dates/calendar.h"

namespace {

TEST(QelDate, HoldsTheJulianDayNumberWithWeekdaysFromMonday) {
  QelDate date = QelDate::Create(5, 3, 2008);
  // The object holds the calendar's day number plus 2415021, so 1 January 1900 is 2415021.
  EXPECT_EQ(date.GetJulian(), 39510 + 2415021);
  // As the round trip shows, with month and year 0 the first argument is taken as the stored
  // number itself.
  EXPECT_EQ(QelDate::Create(date.GetJulian(), 0, 0).GetJulian(), date.GetJulian());
  EXPECT_EQ(QelDate::Create(1, 1, 1900).GetJulian(), 2415021);
  // The object counts weekdays from Monday = 0; the calendar's Wednesday is 3.
  EXPECT_EQ(date.GetWeekday(), 2);        // Wednesday, counted from Monday
  EXPECT_EQ(qel_Weekday(5, 3, 2008), 3);  // the calendar counts from Sunday
  int32_t d, m, y;
  date.GetDate(d, m, y);
  EXPECT_EQ((std::array<int32_t, 3>{d, m, y}), (std::array<int32_t, 3>{5, 3, 2008}));
  EXPECT_EQ(date.SetDateStr("31/4/2008"), QelDate::Create(1, 5, 2008).GetJulian());
  EXPECT_EQ(QelDate::WeekdayString(6, 0), "Sunday");
  // The second argument is a length, 0 giving the full name. For MonthString, by contrast, 0 gives
  // the short name and 1 the full one.
  EXPECT_EQ(QelDate::WeekdayString(0, 2), "Mo");
  EXPECT_EQ(QelDate::WeekdayString(7, 0), "");
  EXPECT_EQ(QelDate::MonthString(3, 0), "Mar");
  EXPECT_EQ(QelDate::MonthString(13, 1), "");
}

TEST(QelDate, TextsInEveryFormatWithOrdinalDays) {
  struct Case {
    int32_t day, month, year, format, weekday;
    const char* text;
  };
  // Format 0 writes two-digit day and month and a four-digit year, separated by spaces; format 1
  // uses the short month; format 2 uses full names and an ordinal day. Days 11, 12 and 13 take
  // "th", while 1, 22, 23 and 31 take "st", "nd" and "rd".
  const Case cases[] = {
      {5, 3, 2008, 0, 1, "We 05 03 2008"},
      {5, 3, 2008, 0, 0, "05 03 2008"},
      {5, 3, 2008, 1, 1, "We 05 Mar 2008"},
      {5, 3, 2008, 1, 0, "05 Mar 2008"},
      {5, 3, 2008, 2, 1, "Wednesday 5th March 2008"},
      {1, 1, 1900, 2, 1, "Monday 1st January 1900"},
      {22, 1, 1900, 2, 0, "22nd January 1900"},
      {23, 1, 1900, 2, 0, "23rd January 1900"},
      {31, 1, 1900, 2, 0, "31st January 1900"},
      {11, 1, 1900, 2, 0, "11th January 1900"},
      {12, 1, 1900, 2, 0, "12th January 1900"},
      {13, 1, 1900, 2, 0, "13th January 1900"},
      {5, 3, 2008, 3, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QelDate::Create(c.day, c.month, c.year).GetString(c.format, c.weekday), c.text);
}

TEST(QelDate, ChangeDateMovesByDaysMonthsAndYearsAtOnce) {
  struct Case {
    int32_t day, month, year, days, months, years, to_day, to_month, to_year;
  };
  // Days are applied after months and years. For 15 June 2008 with +18 months and -2 years, the
  // result is 15 December 2007, and 20 days on gives 4 January 2008; days first would give 5
  // January. 31 February 2008 carries to 2 March.
  const Case cases[] = {
      {15, 1, 2008, 0, -1, 0, 15, 12, 2007}, {15, 1, 2008, 0, -13, 0, 15, 12, 2006},
      {31, 1, 2008, 0, 1, 0, 2, 3, 2008},    {31, 1, 2008, 1, 0, 0, 1, 2, 2008},
      {29, 2, 2008, 0, 0, 1, 1, 3, 2009},    {15, 6, 2008, 20, 18, -2, 4, 1, 2008},
  };
  for (const Case& c : cases) {
    QelDate date = QelDate::Create(c.day, c.month, c.year);
    date.ChangeDate(c.days, c.months, c.years);
    EXPECT_EQ(date.GetJulian(), QelDate::Create(c.to_day, c.to_month, c.to_year).GetJulian())
        << c.day << "/" << c.month << "/" << c.year;
  }
}

// The weekday is counted from Monday = 0 and the end date is excluded. 3 to 10 March gives one
// Monday, Sundays before 31 March give 9 to 30 March, and a reversed range gives nothing.
TEST(QelDate, WeekdayDatesRunUpToButNotIncludingTheLastDate) {
  QelDate monday = QelDate::Create(3, 3, 2008), next = QelDate::Create(10, 3, 2008);
  std::vector<QelDate> mondays = QelDate::GetWeekdayDates(monday, next, 0);
  ASSERT_EQ(mondays.size(), 1u);
  EXPECT_EQ(mondays[0].GetJulian(), monday.GetJulian());
  std::vector<QelDate> sundays = QelDate::GetWeekdayDates(monday, QelDate::Create(31, 3, 2008), 6);
  ASSERT_EQ(sundays.size(), 4u);
  EXPECT_EQ(sundays[0].GetJulian(), QelDate::Create(9, 3, 2008).GetJulian());
  EXPECT_EQ(sundays[3].GetJulian(), QelDate::Create(30, 3, 2008).GetJulian());
  EXPECT_TRUE(QelDate::GetWeekdayDates(next, monday, 0).empty());
}

}  // namespace
