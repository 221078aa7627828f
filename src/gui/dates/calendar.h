// The toolkit's calendar: dates as day numbers counted from 1 January 1900 (day 0) in the
// proleptic Gregorian calendar, weekdays (0 Sunday .. 6 Saturday), English month and weekday
// names, month lengths, the month grid of the calendar panel, date texts, date arithmetic and
// ages. Pure arithmetic on the arguments: nothing reads the system clock and nothing is kept.
//
// Integers are 32-bit; divisions and remainders truncate toward zero. Day numbers and dates
// convert both ways exactly from 1 March of the year -4800 on. A day or month outside its range
// is carried (day 0 is the last day of the month before, month 13 January of the next year).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The month grid: 7 weekday columns (0 Sunday first), each of 6 week rows (0 the week of the
// 1st); a cell holds the day of the month, or 0.
using qel_TMonthGrid = std::array<std::array<int32_t, 6>, 7>;

// The day number of a date.
int32_t qel_JulianDay(int32_t day, int32_t month, int32_t year);
// The day number of a text day "/" month "/" year (each part read as an integer; a missing part
// counts as 0).
int32_t qel_JulianDayStr(const std::string& text);
// The date of a day number.
void qel_JulianDate(int32_t number, int32_t& day, int32_t& month, int32_t& year);
// The year of a day number.
int32_t qel_GetYear(int32_t number);
// Moves the date by the number of days (which also carries an impossible date into a real one).
void qel_MoveDate(int32_t& day, int32_t& month, int32_t& year, int32_t days);
// The weekday of a day number (day 0 is a Monday); the true weekday for every day number.
int32_t qel_JulianWeekday(int32_t number);
// The weekday of a date by Zeller's congruence; the weekday for the years from 1 on (a negative
// value, which has no name, for some dates before).
int32_t qel_Weekday(int32_t day, int32_t month, int32_t year);
// 0 for Sunday and Saturday, 1 for every other value.
int32_t qel_WeekdayType(int32_t weekday);
// The weekday's English name, or "" outside 0 .. 6.
std::string qel_WeekdayString(int32_t weekday);
// The weekday's name cut to the length (0: the whole name).
std::string qel_WeekdayStr(int32_t day, int32_t month, int32_t year, int32_t length);
std::string qel_JulianWeekdayStr(int32_t number, int32_t length);
// The month's English name (whole != 0) or its first three letters; "" outside 1 .. 12.
std::string qel_Month(int32_t month, int32_t whole);
// The number of days of the month (1 .. 12) of the year.
int32_t qel_MonthDays(int32_t month, int32_t year);
// The grid of the month (1 .. 12) of the year.
qel_TMonthGrid qel_Calendar(int32_t month, int32_t year);
// The day numbers, ascending, of the days first .. first + count - 1 that fall on the weekday.
std::vector<int32_t> qel_Weekdays(int32_t first, int32_t count, int32_t weekday);
// The date as text; the weekday's name in front when weekday != 0. Format 0 "5 March 2008",
// 1 "5 Mar 08", 2 "05-03-08" (with the weekday "Wednesday 5 March 2008", "We 5 Mar 08",
// "We 05-03-08"); any other format gives "".
std::string qel_DateStr(int32_t day, int32_t month, int32_t year, int32_t format, int32_t weekday);
std::string qel_JulianDateStr(int32_t number, int32_t format, int32_t weekday);
// The month after (12 gives 1).
int32_t qel_IncMonths(int32_t month);
// Moves the month (1 .. 12) and year on by count (0 or more) months.
void qel_IncMonthYear(int32_t& month, int32_t& year, int32_t count);
// The day number of the same day and month a year later (29 February carries into March).
int32_t qel_IncDateYear(int32_t number);
// The age in whole years on the day of reckoning of one born on the day of birth; 0 when the
// birth lies after it.
int32_t qel_JulianAge(int32_t today, int32_t birth);

// The name cut to the length: exactly length characters, blanks filling up a shorter name; the
// whole name for a length of 0 or less.
std::string qel_CutName(const std::string& name, int32_t length);
// Day, month and year of a text day "/" month "/" year (a missing part gives 0).
void qel_SplitDateText(const std::string& text, int32_t& day, int32_t& month, int32_t& year);
// The value in decimal with a "0" in front below 10.
std::string qel_TwoDigits(int32_t value);
