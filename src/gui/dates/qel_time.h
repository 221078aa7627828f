// A time of day held in seconds since midnight, with its texts in 12-hour and 24-hour form. Pure
// arithmetic: nothing reads the system clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QelTime {
 public:
  int32_t gSeconds = 0;

  // A time holding the seconds unchanged.
  static QelTime Create(int32_t seconds);
  // A time set by SetMinutes.
  static QelTime CreateMins(int32_t minutes);
  // A time set by SetTime.
  static QelTime CreateTime(int32_t hours, int32_t minutes, int32_t seconds);
  // A time from hours ":" minutes, optionally followed by ":" seconds (two characters each after
  // a ":"; a trailing " AM" or " PM" is not read); none when the text holds no ":".
  static std::optional<QelTime> CreateString(const std::string& text);

  // Store the value brought into the day (0 .. 86399 seconds) by whole days.
  void SetSeconds(int32_t seconds);
  void SetMinutes(int32_t minutes);
  // Stores hours * 3600 + minutes * 60 + seconds unchecked.
  void SetTime(int32_t hours, int32_t minutes, int32_t seconds);
  void GetTime(int32_t& hours, int32_t& minutes, int32_t& seconds) const;
  int32_t GetSeconds() const { return gSeconds; }
  int32_t GetMinutes() const { return gSeconds / 60; }
  // "13:05", "13:05:09", "1:05 PM" or "1:05:09 PM" (midnight is 12:00 AM, noon 12:00 PM). The
  // time is taken within its day, so 90000 seconds read 01:00 and -60 seconds 23:59.
  std::string GetString(int32_t hours24, int32_t withSeconds) const;
};
