/*
 * Stores a date as its Julian Day Number in gDate and converts through the calendar module by
 * subtracting or adding kDayZero. Texts and month and weekday names come from calendar functions,
 * but the weekday is the Julian Day Number modulo 7, numbered from Monday.
 */
#include "gui/dates/qel_date.h"

#include "gui/dates/calendar.h"
#include "platform/text.h"

namespace {

// The Julian Day Number of the calendar's day 0, 1 January 1900.
constexpr int64_t kDayZero = 2415021;

std::string Ordinal(int32_t day) {
  // The endings 11, 12 and 13 (also 111 to 113) take "th" whatever their last digit, giving 11th
  // but 21st, 22nd and 23rd.
  if (day % 100 >= 11 && day % 100 <= 13) return "th";
  switch (day % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

}  // namespace

QelDate QelDate::Create(int32_t first, int32_t month, int32_t year) {
  QelDate date;
  // A month below 1 makes first the Julian Day Number itself, and year is then ignored.
  if (month >= 1)
    date.SetDate(first, month, year);
  else
    date.SetJulian(first);
  return date;
}

int32_t QelDate::SetDate(int32_t day, int32_t month, int32_t year) {
  gDate = static_cast<int32_t>(qel_JulianDay(day, month, year) + kDayZero);
  return gDate;
}

int32_t QelDate::SetDateStr(const std::string& text) {
  int32_t day, month, year;
  qel_SplitDateText(text, day, month, year);
  return SetDate(day, month, year);
}

void QelDate::GetDate(int32_t& day, int32_t& month, int32_t& year) const {
  qel_JulianDate(static_cast<int32_t>(gDate - kDayZero), day, month, year);
}

std::string QelDate::GetString(int32_t format, int32_t weekday) const {
  int32_t day, month, year;
  GetDate(day, month, year);
  std::string text;
  switch (format) {
    case 0:
      if (weekday != 0) text = WeekdayString(GetWeekday(), 2) + " ";
      return text + qel_TwoDigits(day) + " " + qel_TwoDigits(month) + " " + IntToString(year);
    case 1:
      if (weekday != 0) text = WeekdayString(GetWeekday(), 2) + " ";
      return text + qel_TwoDigits(day) + " " + MonthString(month, 0) + " " + IntToString(year);
    case 2:
      if (weekday != 0) text = WeekdayString(GetWeekday(), 0) + " ";
      return text + IntToString(day) + Ordinal(day) + " " + MonthString(month, 1) + " " +
             IntToString(year);
    default:
      return "";
  }
}

void QelDate::ChangeDate(int32_t days, int32_t months, int32_t years) {
  int32_t day, month, year;
  GetDate(day, month, year);
  // Counting months from 0 lets t % 12 + 1 and t / 12 split them into a month and extra years.
  // Example: 31 January plus one month gives t = 1, so 31 February, which SetDate carries into
  // March.
  int64_t t = int64_t{month} + months - 1;
  SetDate(static_cast<int32_t>(int64_t{day} + days), static_cast<int32_t>(t % 12 + 1),
          static_cast<int32_t>(int64_t{year} + years + t / 12));
}

int32_t QelDate::Weekday(int32_t number) {
  // Julian Day Numbers divisible by 7 are Mondays: 2415021 (1 January 1900, a Monday) gives 0.
  return number % 7;
}

std::string QelDate::WeekdayString(int32_t weekday, int32_t length) {
  if (weekday < 0 || weekday > 6) return "";
  // Maps Monday-first numbers onto the calendar's Sunday-first names: 0 (Monday) becomes 1, and 6
  // (Sunday) becomes 0.
  return qel_CutName(qel_WeekdayString((weekday + 1) % 7), length);
}

std::string QelDate::MonthString(int32_t month, int32_t whole) {
  return qel_Month(month, whole);
}

std::vector<QelDate> QelDate::GetWeekdayDates(const QelDate& first, const QelDate& last,
                                              int32_t weekday) {
  int64_t w = first.GetWeekday();
  int64_t span = int64_t{last.GetJulian()} - first.GetJulian();
  int64_t offset = int64_t{weekday} - w;
  if (weekday < w) offset += 7;
  std::vector<QelDate> dates;
  // Testing offset < span leaves last out, and the list is empty when last is not beyond the first
  // match.
  for (; offset < span; offset += 7)
    dates.push_back(Create(static_cast<int32_t>(first.GetJulian() + offset), 0, 0));
  return dates;
}
