/*
 * Keeps a time of day as seconds in gSeconds. SetSeconds and SetMinutes fold their value into one
 * day, while SetTime and Create store it as given. GetString folds into the day only for display.
 * CreateString reads "h:mm" or "h:mm:ss" text and passes the parts to CreateTime.
 */
#include "gui/dates/qel_time.h"

#include "gui/dates/calendar.h"
#include "platform/text.h"

namespace {

constexpr int64_t kDay = 86400;

// The value brought into 0 .. divisor - 1 by whole divisors.
int64_t FloorMod(int64_t value, int64_t divisor) {
  int64_t r = value % divisor;
  return r < 0 ? r + divisor : r;
}

}  // namespace

QelTime QelTime::Create(int32_t seconds) {
  QelTime time;
  time.gSeconds = seconds;
  return time;
}

QelTime QelTime::CreateMins(int32_t minutes) {
  QelTime time;
  time.SetMinutes(minutes);
  return time;
}

QelTime QelTime::CreateTime(int32_t hours, int32_t minutes, int32_t seconds) {
  QelTime time;
  time.SetTime(hours, minutes, seconds);
  return time;
}

std::optional<QelTime> QelTime::CreateString(const std::string& text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  int32_t hours = StringToInt(text.substr(0, colon));
  // Only the two characters after a colon are read, so "9:305" gives 30 minutes.
  int32_t minutes = StringToInt(text.substr(colon + 1, 2));
  size_t second = text.find(':', colon + 1);
  // A text with one colon gets 0 seconds.
  int32_t seconds = second == std::string::npos ? 0 : StringToInt(text.substr(second + 1, 2));
  return CreateTime(hours, minutes, seconds);
}

void QelTime::SetSeconds(int32_t seconds) {
  gSeconds = static_cast<int32_t>(FloorMod(seconds, kDay));
}

void QelTime::SetMinutes(int32_t minutes) {
  gSeconds = static_cast<int32_t>(FloorMod(minutes, 1440) * 60);
}

void QelTime::SetTime(int32_t hours, int32_t minutes, int32_t seconds) {
  gSeconds = static_cast<int32_t>(int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds);
}

void QelTime::GetTime(int32_t& hours, int32_t& minutes, int32_t& seconds) const {
  hours = gSeconds / 3600;
  // Hours are taken out first, leaving the minutes and seconds in the rest. Example: 3725 gives 1
  // hour and a rest of 125, so 2 minutes and 5 seconds.
  int32_t rest = gSeconds - 3600 * hours;
  minutes = rest / 60;
  seconds = rest - 60 * minutes;
}

std::string QelTime::GetString(int32_t hours24, int32_t withSeconds) const {
  int32_t hours, minutes, seconds;
  // Folding first keeps the hours in 0 to 23: -60 seconds becomes 86340, shown as 23:59.
  Create(static_cast<int32_t>(FloorMod(gSeconds, kDay))).GetTime(hours, minutes, seconds);
  std::string hour;
  bool morning = hours < 12;
  if (hours24 != 0) {
    hour = qel_TwoDigits(hours);
  } else {
    // In 12-hour form both 0 and 12 show as 12. morning is decided before the fold, so 0:xx is 12
    // AM and 12:xx is 12 PM.
    hours %= 12;
    hour = IntToString(hours == 0 ? 12 : hours);
  }
  std::string text = hour + ":" + qel_TwoDigits(minutes);
  if (withSeconds != 0) text += ":" + qel_TwoDigits(seconds);
  if (hours24 == 0) text += morning ? " AM" : " PM";
  return text;
}
