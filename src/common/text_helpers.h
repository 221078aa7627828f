// Game values as display texts: lap times, race places and cut decimal numbers.
#pragma once

#include <cstdint>
#include <string>

// A time in milliseconds as "mm:ss:ttt" (minutes not limited, no hours), or as "ss:hh" when
// short_form is not 0 (hundredths cut, minutes left out); "--:--:--" for a time below 1.
std::string GetStringTime(int32_t time, int32_t short_form = 0);

// A race place as an English ordinal: "1st", "2nd", "3rd", and the number and "th" for any
// other value ("11th", "21th", "0th").
std::string GetPositionString(int32_t position);

// The number's 9-digit text cut after places decimals (places 0: the digits before the point),
// not rounded; "" when nothing is left.
std::string GetFloatAsString(float value, int32_t places);
