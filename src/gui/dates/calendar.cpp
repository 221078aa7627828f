/*
 * Converts dates to day numbers and back with integer formulas that count months from March, so
 * the leap day comes at the end of each counted year. Month lengths, the month grid, weekday
 * lists, date moves and ages are all built by round trips through these two conversions.
 * Intermediate sums use 64 bits, and Wrap keeps the low 32 bits of each result.
 */
#include "gui/dates/calendar.h"

#include "gui/core/helpers.h"
#include "platform/text.h"

namespace {

const char* const kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};

// The low 32 bits, as the module's 32-bit sums keep them.
int32_t Wrap(int64_t value) {
  return static_cast<int32_t>(value);
}

// The last two characters of the decimal text of year + 1000.
std::string TwoDigitYear(int32_t year) {
  std::string text = IntToString(int64_t{year} + 1000);
  return text.size() > 2 ? text.substr(text.size() - 2) : text;
}

}  // namespace

int32_t qel_JulianDay(int32_t day, int32_t month, int32_t year) {
  // a is 1 for January and February and 0 from March on, so those two months become months 10 and
  // 11 of the previous year.
  int64_t a = (14 - int64_t{month}) / 12;
  int64_t y = int64_t{year} + 4800 - a;
  int64_t m = int64_t{month} + 12 * a - 3;
  // (153 * m + 2) / 5 counts the days before month m of the March-based year, and the 365 and leap
  // terms count whole years. Example: 1 January 1900 gives y = 6699 and m = 10, so 1 + 306 +
  // 2445135 + 1674 - 66 + 16 = 2447066, which the offset takes to 0.
  return Wrap(day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 2447066);
}

void qel_SplitDateText(const std::string& text, int32_t& day, int32_t& month, int32_t& year) {
  std::vector<std::string> parts = qel_SplitString(text, "/");
  auto part = [&](size_t i) { return i < parts.size() ? StringToInt(parts[i]) : 0; };
  day = part(0);
  month = part(1);
  year = part(2);
}

int32_t qel_JulianDayStr(const std::string& text) {
  int32_t day, month, year;
  qel_SplitDateText(text, day, month, year);
  return qel_JulianDay(day, month, year);
}

void qel_JulianDate(int32_t number, int32_t& day, int32_t& month, int32_t& year) {
  // Adding 2447065, one less than qel_JulianDay's offset, starts the count at the March-based
  // epoch. b counts centuries (146097 days per four), d counts years within the century, e is the
  // day of the March-based year and m its month counted from March.
  int64_t a = int64_t{number} + 2447065;
  int64_t b = (4 * a + 3) / 146097;
  int64_t c = a - (146097 * b) / 4;
  int64_t d = (4 * c + 3) / 1461;
  int64_t e = c - (1461 * d) / 4;
  int64_t m = (5 * e + 2) / 153;
  day = Wrap(e - (153 * m + 2) / 5 + 1);
  // m / 10 is 1 only for m = 10 and 11, which become months 1 and 2 of the following year.
  month = Wrap(m + 3 - 12 * (m / 10));
  year = Wrap(100 * b + d - 4800 + m / 10);
}

int32_t qel_GetYear(int32_t number) {
  int32_t day, month, year;
  qel_JulianDate(number, day, month, year);
  return year;
}

void qel_MoveDate(int32_t& day, int32_t& month, int32_t& year, int32_t days) {
  // The round trip through the day number carries an impossible date: 32 January with 0 days
  // becomes 1 February.
  qel_JulianDate(Wrap(int64_t{qel_JulianDay(day, month, year)} + days), day, month, year);
}

int32_t qel_JulianWeekday(int32_t number) {
  // Day 0 is a Monday, so number + 1 puts Sunday at 0. A negative remainder is raised by 7: number
  // -2 gives -1, then 6 (Saturday).
  int64_t w = (int64_t{number} + 1) % 7;
  return static_cast<int32_t>(w < 0 ? w + 7 : w);
}

int32_t qel_Weekday(int32_t day, int32_t month, int32_t year) {
  int64_t m = month, y = year;
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  int64_t j = y / 100, k = y % 100;
  return Wrap((day + ((m + 1) * 26) / 10 + k + k / 4 + j / 4 + 5 * j + 6) % 7);
}

int32_t qel_WeekdayType(int32_t weekday) {
  return (weekday == 0 || weekday == 6) ? 0 : 1;
}

std::string qel_WeekdayString(int32_t weekday) {
  return (weekday >= 0 && weekday < 7) ? kWeekdays[weekday] : "";
}

std::string qel_CutName(const std::string& name, int32_t length) {
  if (length <= 0) return name;
  std::string cut = name.substr(0, static_cast<size_t>(length));
  cut.resize(static_cast<size_t>(length), ' ');
  return cut;
}

std::string qel_WeekdayStr(int32_t day, int32_t month, int32_t year, int32_t length) {
  return qel_CutName(qel_WeekdayString(qel_Weekday(day, month, year)), length);
}

std::string qel_JulianWeekdayStr(int32_t number, int32_t length) {
  return qel_CutName(qel_WeekdayString(qel_JulianWeekday(number)), length);
}

std::string qel_Month(int32_t month, int32_t whole) {
  if (month < 1 || month > 12) return "";
  std::string name = kMonths[month - 1];
  return whole != 0 ? name : name.substr(0, 3);
}

int32_t qel_MonthDays(int32_t month, int32_t year) {
  // Moves to the 1st of the next month and takes the day before it. For February 2008 that is 1
  // March minus one, read back as day 29.
  qel_IncMonthYear(month, year, 1);
  int32_t day, m, y;
  qel_JulianDate(Wrap(int64_t{qel_JulianDay(1, month, year)} - 1), day, m, y);
  return day;
}

qel_TMonthGrid qel_Calendar(int32_t month, int32_t year) {
  qel_TMonthGrid grid{};
  // The true weekday of the 1st (Zeller's, wherever that is right), so the cells always fall in
  // the grid; a month that does not fit six weeks (only far before the year 0) is cut.
  int64_t first = qel_JulianWeekday(qel_JulianDay(1, month, year));
  int32_t days = qel_MonthDays(month, year);
  for (int64_t k = 0; k < days; ++k) {
    int64_t cell = first + k;
    if (cell / 7 >= 6) break;
    // The column is cell % 7 (the weekday) and the row is cell / 7 (the week). With first = 6, the
    // 1st goes to [6][0] and the 2nd to [0][1].
    grid[static_cast<size_t>(cell % 7)][static_cast<size_t>(cell / 7)] =
        static_cast<int32_t>(k + 1);
  }
  return grid;
}

std::vector<int32_t> qel_Weekdays(int32_t first, int32_t count, int32_t weekday) {
  // offset is the number of days from first to the next day on the weekday. Example: a Tuesday (2)
  // asked for Monday (1) gives -1 + 7 = 6.
  int64_t w = qel_JulianWeekday(first);
  int64_t offset = int64_t{weekday} - w;
  if (weekday < w) offset += 7;
  std::vector<int32_t> days;
  if (offset > int64_t{count} - 1) return days;
  // Example: count 10 and offset 6 give (10 - 1 - 6) / 7 + 1 = 1, since first + 13 lies past first
  // + 9.
  int64_t n = (int64_t{count} - 1 - offset) / 7 + 1;
  days.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) days.push_back(Wrap(first + offset + 7 * i));
  return days;
}

std::string qel_TwoDigits(int32_t value) {
  return (value < 10 ? "0" : "") + IntToString(value);
}

std::string qel_DateStr(int32_t day, int32_t month, int32_t year, int32_t format, int32_t weekday) {
  std::string text;
  switch (format) {
    case 0:
      if (weekday != 0) text = qel_WeekdayStr(day, month, year, 0) + " ";
      return text + IntToString(day) + " " + qel_Month(month, 1) + " " + IntToString(year);
    case 1:
      if (weekday != 0) text = qel_WeekdayStr(day, month, year, 2) + " ";
      return text + IntToString(day) + " " + qel_Month(month, 0) + " " + TwoDigitYear(year);
    case 2:
      if (weekday != 0) text = qel_WeekdayStr(day, month, year, 2) + " ";
      return text + qel_TwoDigits(day) + "-" + qel_TwoDigits(month) + "-" + TwoDigitYear(year);
    default:
      return "";
  }
}

std::string qel_JulianDateStr(int32_t number, int32_t format, int32_t weekday) {
  int32_t day, month, year;
  qel_JulianDate(number, day, month, year);
  return qel_DateStr(day, month, year, format, weekday);
}

int32_t qel_IncMonths(int32_t month) {
  return month % 12 + 1;
}

void qel_IncMonthYear(int32_t& month, int32_t& year, int32_t count) {
  // Whole years are added first, then the remaining months. A single carry is enough for a month
  // from 1 to 12, because m is then at most 12 + 11 = 23.
  int64_t y = int64_t{year} + count / 12;
  int64_t m = int64_t{month} + count % 12;
  if (m > 12) {
    y += 1;
    m -= 12;
  }
  month = Wrap(m);
  year = Wrap(y);
}

int32_t qel_IncDateYear(int32_t number) {
  int32_t day, month, year;
  qel_JulianDate(number, day, month, year);
  return qel_JulianDay(day, month, Wrap(int64_t{year} + 1));
}

int32_t qel_JulianAge(int32_t today, int32_t birth) {
  if (today < birth) return 0;
  int32_t day, month, year, birth_day, birth_month, birth_year;
  qel_JulianDate(today, day, month, year);
  qel_JulianDate(birth, birth_day, birth_month, birth_year);
  int64_t age = int64_t{year} - birth_year;
  // The year difference is one too high until the birthday comes in the reckoning year. Born 10
  // May 2000, on 9 May 2010 the difference of 10 drops to 9.
  if (birth_month > month || (birth_month == month && birth_day > day)) age -= 1;
  return Wrap(age);
}
