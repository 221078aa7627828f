// The calendar: day numbers both ways with their carries, weekdays, month lengths across leap
// years, month grids, date texts and date arithmetic.
#include "gui/dates/calendar.h"

#include <gtest/gtest.h>

namespace {

// Fields follow the argument order of qel_JulianDay: day, month, year.
struct Date {
  int32_t day, month, year;
};

// Numbers count days from 1 January 1900 = 0. For 1 January 2000: 100 years x 365 + 24 leap days,
// since 1900 is not leap, gives 36524. 58 and 59 on either side of 1 March 1900 show that no 29
// February 1900 exists.
TEST(Calendar, DayNumbersAndDatesAreInversesAndCarryImpossibleDates) {
  struct Case {
    Date date;
    int32_t number;
  };
  const Case exact[] = {
      {{1, 1, 1900}, 0},     {{31, 12, 1899}, -1},   {{1, 1, 2000}, 36524},
      {{5, 3, 2008}, 39510}, {{29, 2, 2008}, 39505}, {{1, 3, -4800}, -2447065},
      {{28, 2, 1900}, 58},   {{1, 3, 1900}, 59},     {{31, 12, 999999}, 364548538},
  };
  for (const Case& c : exact) {
    SCOPED_TRACE(testing::Message() << c.date.day << "/" << c.date.month << "/" << c.date.year);
    EXPECT_EQ(qel_JulianDay(c.date.day, c.date.month, c.date.year), c.number);
    Date back{};
    qel_JulianDate(c.number, back.day, back.month, back.year);
    EXPECT_EQ(back.day, c.date.day);
    EXPECT_EQ(back.month, c.date.month);
    EXPECT_EQ(back.year, c.date.year);
  }
  // Days and months beyond their range carry; months 0, -1, 13 and 14 too.
  const std::pair<Date, Date> carried[] = {
      {{0, 5, 2008}, {30, 4, 2008}},    {{31, 4, 2008}, {1, 5, 2008}},
      {{32, 4, 2008}, {2, 5, 2008}},    {{15, 0, 2008}, {15, 12, 2007}},
      {{15, -1, 2008}, {15, 11, 2007}}, {{15, 13, 2008}, {15, 1, 2009}},
      {{15, 14, 2008}, {15, 2, 2009}},
  };
  // Impossible dates are checked by comparing day numbers with the dates they should carry to, not
  // by reading dates back.
  for (const auto& [in, out] : carried)
    EXPECT_EQ(qel_JulianDay(in.day, in.month, in.year), qel_JulianDay(out.day, out.month, out.year))
        << in.day << "/" << in.month << "/" << in.year;
  // A move of 0 days only puts 31 April into range as 1 May. The move of -1 then goes to 30 April.
  int32_t d = 31, m = 4, y = 2008;
  qel_MoveDate(d, m, y, 0);
  EXPECT_EQ((std::array<int32_t, 3>{d, m, y}), (std::array<int32_t, 3>{1, 5, 2008}));
  qel_MoveDate(d, m, y, -1);
  EXPECT_EQ((std::array<int32_t, 3>{d, m, y}), (std::array<int32_t, 3>{30, 4, 2008}));
  EXPECT_EQ(qel_GetYear(36524), 2000);
  // Texts: each part read as an integer; a missing part counts as 0.
  EXPECT_EQ(qel_JulianDayStr("5/3/2008"), 39510);
  EXPECT_EQ(qel_JulianDayStr("31/4/2008"), qel_JulianDay(1, 5, 2008));
  // A two-digit year is read as year 8, not widened to 2008.
  EXPECT_EQ(qel_JulianDayStr(" 5/ 3/08"), qel_JulianDay(5, 3, 8));
  // An unreadable day counts as 0, the day before 1 May.
  EXPECT_EQ(qel_JulianDayStr("x/5/2008"), qel_JulianDay(30, 4, 2008));
  EXPECT_EQ(qel_JulianDayStr("5/3"), qel_JulianDay(5, 3, 0));
}

// Weekdays run 0 = Sunday to 6 = Saturday. Negative day numbers still give values in 0 to 6: -2 is
// Saturday, -8 Sunday.
TEST(Calendar, WeekdaysAndTheirNames) {
  EXPECT_EQ(qel_JulianWeekday(0), 1);  // 1 January 1900 was a Monday
  EXPECT_EQ(qel_JulianWeekday(-1), 0);
  EXPECT_EQ(qel_JulianWeekday(-2), 6);  // the true weekday before 1900 as well
  EXPECT_EQ(qel_JulianWeekday(-8), 0);
  EXPECT_EQ(qel_Weekday(5, 3, 2008), 3);
  EXPECT_EQ(qel_Weekday(1, 1, 2000), 6);
  EXPECT_EQ(qel_Weekday(1, 2, 2009), 0);
  // Cross-checks both routes to the weekday on every 37th day up to 800.
  for (int32_t n = 0; n < 800; n += 37) {
    Date date{};
    qel_JulianDate(n, date.day, date.month, date.year);
    EXPECT_EQ(qel_Weekday(date.day, date.month, date.year), qel_JulianWeekday(n)) << n;
  }
  EXPECT_EQ(qel_JulianWeekdayStr(0, 0), "Monday");
  EXPECT_EQ(qel_WeekdayStr(5, 3, 2008, 3), "Wed");
  // A width longer than the name pads it with spaces, a shorter one cuts it, and 0 gives the full
  // name.
  EXPECT_EQ(qel_WeekdayStr(5, 3, 2008, 10), "Wednesday ");
  EXPECT_EQ(qel_WeekdayStr(5, 3, 2008, 2), "We");
  EXPECT_EQ(qel_WeekdayString(7), "");
  EXPECT_EQ(qel_WeekdayString(-1), "");
  // Sunday and Saturday are type 0, a weekday such as Wednesday type 1.
  EXPECT_EQ(qel_WeekdayType(0) + qel_WeekdayType(6), 0);
  EXPECT_EQ(qel_WeekdayType(3), 1);
  // A second argument of 0 gives the short month name and 1 the full one. Months outside 1 to 12
  // give an empty text.
  EXPECT_EQ(qel_Month(5, 0), "May");
  EXPECT_EQ(qel_Month(9, 1), "September");
  EXPECT_EQ(qel_Month(12, 0), "Dec");
  EXPECT_EQ(qel_Month(0, 1), "");
  EXPECT_EQ(qel_Month(13, 0), "");
}

TEST(Calendar, MonthLengthsFollowTheLeapYearsOfTheGregorianCalendar) {
  struct Case {
    int32_t month, year, days;
  };
  // 1900 and 2100 are century years not divisible by 400, so February has 28 days. 2000, 2400 and
  // year 0 are divisible by 400 and get 29.
  const Case cases[] = {{2, 1900, 28}, {2, 2000, 29},  {2, 2008, 29}, {2, 2009, 28}, {2, 2100, 28},
                        {2, 2400, 29}, {12, 2008, 31}, {4, 2008, 30}, {1, 2009, 31}, {2, 0, 29}};
  for (const Case& c : cases)
    EXPECT_EQ(qel_MonthDays(c.month, c.year), c.days) << c.month << "/" << c.year;
}

// The grid is indexed [column][row], with column 0 for Sunday and six rows of seven cells. Blank
// cells hold 0.
TEST(Calendar, MonthGridsPlaceEachDayUnderItsWeekdayInSixWeeks) {
  struct Case {
    int32_t month, year;
    int first_column, last_day, last_column, last_row;
  };
  // For March 2008, day 1 sits in column 6, so day 31 is cell 6 + 30 = 36: row 5, column 1.
  const Case cases[] = {
      {3, 2008, 6, 31, 1, 5},  // begins on a Saturday and needs the sixth week
      {1, 2000, 6, 31, 1, 5}, {2, 2009, 0, 28, 6, 3},  // begins on a Sunday: four full weeks
      {2, 2008, 5, 29, 5, 4}, {9, 2024, 0, 30, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
    qel_TMonthGrid grid = qel_Calendar(c.month, c.year);
    EXPECT_EQ(grid[c.first_column][0], 1);
    EXPECT_EQ(grid[c.last_column][c.last_row], c.last_day);
    // Every day once, in order, and nothing else.
    int expected = 1, blanks = 0;
    for (int row = 0; row < 6; ++row)
      for (int column = 0; column < 7; ++column) {
        int day = grid[column][row];
        if (day == 0) {
          ++blanks;
          continue;
        }
        EXPECT_EQ(day, expected++);
      }
    EXPECT_EQ(expected - 1, c.last_day);
    // The grid always has 42 cells, so the blanks are 42 minus the month's length.
    EXPECT_EQ(blanks, 42 - c.last_day);
  }
  qel_TMonthGrid february = qel_Calendar(2, 2009);
  for (int column = 0; column < 7; ++column)
    EXPECT_EQ(february[column][4] + february[column][5], 0);
  // Far before the calendar's exact range the grid still holds only cells of its own.
  qel_TMonthGrid ancient = qel_Calendar(1, -100000);
  for (const auto& column : ancient)
    for (int day : column) EXPECT_GE(day, 0);
}

TEST(Calendar, DateTextsInEveryFormat) {
  struct Case {
    Date date;
    int32_t format, weekday;
    const char* text;
  };
  // Format 0 writes full names and a four-digit year; format 1 writes a two-letter weekday, a
  // short month and a two-digit year; format 2 writes two-digit day, month and year joined by
  // hyphens. A weekday flag of 0 leaves the weekday out.
  const Case cases[] = {
      {{5, 3, 2008}, 0, 1, "Wednesday 5 March 2008"},
      {{5, 3, 2008}, 1, 1, "We 5 Mar 08"},
      {{5, 3, 2008}, 2, 1, "We 05-03-08"},
      {{1, 1, 1900}, 0, 0, "1 January 1900"},
      {{1, 1, 1900}, 1, 0, "1 Jan 00"},
      {{1, 1, 1900}, 2, 0, "01-01-00"},
      {{12, 11, 5}, 2, 0, "12-11-05"},
      {{5, 3, 2008}, 3, 1, ""},
      {{5, 3, 2008}, -1, 0, ""},
      {{5, 13, 2008}, 0, 0, "5 January 2009"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qel_JulianDateStr(qel_JulianDay(c.date.day, c.date.month, c.date.year), c.format,
                                c.weekday),
              c.text);
  }
  // A month of no name leaves two blanks side by side.
  EXPECT_EQ(qel_DateStr(5, 13, 2008, 1, 0), "5  08");
}

// Returns the days among count days from the start that fall on the given weekday. 3 March 2008 is
// a Monday, so a 15-day span holds three Mondays (+0, +7, +14) and two Sundays (+6, +13).
TEST(Calendar, WeekdaysOfASpanMonthsAndYearsOnAndAges) {
  int32_t monday = qel_JulianDay(3, 3, 2008);
  for (int32_t weekday = 0; weekday < 7; ++weekday) {
    std::vector<int32_t> days = qel_Weekdays(monday, 7, weekday);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(qel_JulianWeekday(days[0]), weekday);
  }
  EXPECT_TRUE(qel_Weekdays(monday, 0, 1).empty());
  EXPECT_EQ(qel_Weekdays(monday, 15, 1), (std::vector<int32_t>{monday, monday + 7, monday + 14}));
  EXPECT_EQ(qel_Weekdays(monday, 15, 0), (std::vector<int32_t>{monday + 6, monday + 13}));

  // Month 12 steps round to 1.
  EXPECT_EQ(qel_IncMonths(12), 1);
  EXPECT_EQ(qel_IncMonths(3), 4);
  struct Step {
    int32_t month, year, count, to_month, to_year;
  };
  // November 2008 plus 14 months: 11 + 14 = 25, which is January of the year after next, 2010.
  const Step steps[] = {{12, 2008, 1, 1, 2009},
                        {11, 2008, 2, 1, 2009},
                        {11, 2008, 14, 1, 2010},
                        {5, 2008, 0, 5, 2008},
                        {1, 2008, 24, 1, 2010}};
  for (const Step& s : steps) {
    int32_t month = s.month, year = s.year;
    qel_IncMonthYear(month, year, s.count);
    EXPECT_EQ(month, s.to_month);
    EXPECT_EQ(year, s.to_year);
  }
  // 29 February 2009 does not exist, so a year on from a leap day carries to 1 March.
  EXPECT_EQ(qel_IncDateYear(qel_JulianDay(29, 2, 2008)), qel_JulianDay(1, 3, 2009));
  EXPECT_EQ(qel_IncDateYear(qel_JulianDay(5, 3, 2008)), qel_JulianDay(5, 3, 2009));

  // For someone born on 29 February, a year is not complete until 1 March in other years. A day
  // before birth gives age 0.
  int32_t born = qel_JulianDay(29, 2, 2000);
  EXPECT_EQ(qel_JulianAge(qel_JulianDay(28, 2, 2001), born), 0);
  EXPECT_EQ(qel_JulianAge(qel_JulianDay(1, 3, 2001), born), 1);
  EXPECT_EQ(qel_JulianAge(qel_JulianDay(28, 2, 2010), born), 9);
  EXPECT_EQ(qel_JulianAge(qel_JulianDay(29, 2, 2012), born), 12);
  EXPECT_EQ(qel_JulianAge(born - 1, born), 0);
}

}  // namespace
