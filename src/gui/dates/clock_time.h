// The toolkit's clock functions: counts of minutes (a minute of the day, or any count where the
// hours may pass 23) and milliseconds of the day, their texts, and additions that wrap at
// midnight or carry whole days into a day number. Pure arithmetic.
//
// Divisions truncate toward zero, except that a time of the day that a step takes below 0 is
// brought back into the day (and qel_IncTime and qel_IncMSTime then borrow the day).
#pragma once

#include <cstdint>
#include <string>

// Hours = minutes / 60 and minute = minutes modulo 60; with wrap != 0 the hours modulo 24.
void qel_ClockTime(int32_t minutes, int32_t& hours, int32_t& minute, int32_t wrap);
// "h:mm" ("hh:mm" below 10 hours when zero != 0), the hours as qel_ClockTime gives them.
std::string qel_ClockString(int32_t minutes, int32_t zero, int32_t wrap);
// hours * 60 + minutes.
int32_t qel_ClockMinutes(int32_t hours, int32_t minutes);
// The minutes of hours ":" minutes (each read as an integer); 0 when the text holds no ":".
int32_t qel_ClockMinutesStr(const std::string& text);
// The minute (millisecond) of the day moved by the step, within the day.
void qel_IncMinutes(int32_t& minute, int32_t step);
void qel_IncMillisecs(int32_t& millisecond, int32_t step);
// The minute (millisecond) of the day moved by the step; whole days passed move the day number.
void qel_IncTime(int32_t& minute, int32_t& day, int32_t step);
void qel_IncMSTime(int32_t& millisecond, int32_t& day, int32_t step);
// Whole minutes of the milliseconds (59999 gives 0), and the milliseconds of the minutes.
int32_t qel_MSToMin(int32_t milliseconds);
int32_t qel_MinToMS(int32_t minutes);
