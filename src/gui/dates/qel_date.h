// A date held as its Julian Day Number (1 January 1900 is 2415021), with its texts, weekdays
// numbered from Monday (0 Monday .. 6 Sunday: the number modulo 7) and moves by days, months and
// years. Pure arithmetic, like the toolkit's calendar (gui/dates/calendar.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QelDate {
 public:
  int32_t gDate = 0;

  // A date of day, month and year when month is 1 or more; else the date whose Julian Day Number
  // is first.
  static QelDate Create(int32_t first, int32_t month, int32_t year);

  // Sets the date (carrying a day or month beyond its range) and gives its Julian Day Number.
  int32_t SetDate(int32_t day, int32_t month, int32_t year);
  // Sets the date from day "/" month "/" year (a missing part counts as 0); its Julian Day Number.
  int32_t SetDateStr(const std::string& text);
  // Stores the Julian Day Number unchecked.
  void SetJulian(int32_t number) { gDate = number; }
  int32_t GetJulian() const { return gDate; }
  void GetDate(int32_t& day, int32_t& month, int32_t& year) const;
  // The date as text; the weekday's name in front when weekday != 0. Format 0 "05 03 2008",
  // 1 "05 Mar 2008", 2 "5th March 2008" (with the weekday "We 05 03 2008", "We 05 Mar 2008",
  // "Wednesday 5th March 2008"); any other format gives "".
  std::string GetString(int32_t format, int32_t weekday) const;
  // Moves the date by all three at once (each may be negative); a day beyond the new month's end
  // carries into the next.
  void ChangeDate(int32_t days, int32_t months, int32_t years);
  int32_t GetWeekday() const { return Weekday(gDate); }

  // The weekday of a Julian Day Number.
  static int32_t Weekday(int32_t number);
  // The weekday's name cut to the length (0: whole); "" outside 0 .. 6.
  static std::string WeekdayString(int32_t weekday, int32_t length);
  // The month's name (whole != 0) or its first three letters; "" outside 1 .. 12.
  static std::string MonthString(int32_t month, int32_t whole);
  // The dates from first up to but not including last that fall on the weekday, ascending.
  static std::vector<QelDate> GetWeekdayDates(const QelDate& first, const QelDate& last,
                                              int32_t weekday);
};
