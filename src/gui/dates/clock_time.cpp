/*
 * Does clock arithmetic on minutes and milliseconds of the day. All four additions share Advance,
 * which adds the step, floors the sum into the day and returns the days crossed. qel_IncTime and
 * qel_IncMSTime add those days to the day number; the other two discard them.
 */
#include "gui/dates/clock_time.h"

#include "gui/dates/calendar.h"
#include "platform/text.h"

namespace {

constexpr int64_t kMinutesADay = 1440;
constexpr int64_t kMillisecsADay = 86400000;

// Adds the step to the time of the day and gives the whole days it passed (negative below 0);
// the time is left within the day.
int64_t Advance(int32_t& time, int32_t step, int64_t day_length) {
  int64_t sum = int64_t{time} + step;
  // Division truncates toward zero, so a negative remainder is raised by a day and the day count
  // lowered. Example: time 10 and step -30 with 1440 give sum -20, then rest 1420 and days -1.
  int64_t days = sum / day_length;
  int64_t rest = sum % day_length;
  if (rest < 0) {
    rest += day_length;
    days -= 1;
  }
  time = static_cast<int32_t>(rest);
  return days;
}

}  // namespace

void qel_ClockTime(int32_t minutes, int32_t& hours, int32_t& minute, int32_t wrap) {
  // Negative minutes give both parts negative: -90 gives hours -1 and minute -30.
  hours = minutes / 60;
  minute = minutes % 60;
  if (wrap != 0) hours %= 24;
}

std::string qel_ClockString(int32_t minutes, int32_t zero, int32_t wrap) {
  int32_t hours, minute;
  qel_ClockTime(minutes, hours, minute, wrap);
  std::string hour = zero != 0 ? qel_TwoDigits(hours) : IntToString(hours);
  return hour + ":" + qel_TwoDigits(minute);
}

int32_t qel_ClockMinutes(int32_t hours, int32_t minutes) {
  return static_cast<int32_t>(int64_t{hours} * 60 + minutes);
}

int32_t qel_ClockMinutesStr(const std::string& text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos) return 0;
  return qel_ClockMinutes(StringToInt(text.substr(0, colon)), StringToInt(text.substr(colon + 1)));
}

void qel_IncMinutes(int32_t& minute, int32_t step) {
  Advance(minute, step, kMinutesADay);
}

void qel_IncMillisecs(int32_t& millisecond, int32_t step) {
  Advance(millisecond, step, kMillisecsADay);
}

void qel_IncTime(int32_t& minute, int32_t& day, int32_t step) {
  day = static_cast<int32_t>(day + Advance(minute, step, kMinutesADay));
}

void qel_IncMSTime(int32_t& millisecond, int32_t& day, int32_t step) {
  day = static_cast<int32_t>(day + Advance(millisecond, step, kMillisecsADay));
}

int32_t qel_MSToMin(int32_t milliseconds) {
  return milliseconds / 60000;
}

int32_t qel_MinToMS(int32_t minutes) {
  return static_cast<int32_t>(int64_t{minutes} * 60000);
}
