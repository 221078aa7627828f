/*
 * Checks the text helpers against tables: lap times in long and short form, race places with their
 * suffixes, and floats cut to a number of places.
 */
#include "common/text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(TextHelpers, LapTimes) {
  struct Case {
    int time;
    const char* long_form;
    const char* short_form;
  } cases[] = {
      {0, "--:--:--", "--:--:--"},      {-5, "--:--:--", "--:--:--"},
      {1, "00:00:001", "00:00"},        {999, "00:00:999", "00:99"},
      {59999, "00:59:999", "59:99"},    {60000, "01:00:000", "00:00"},
      {65042, "01:05:042", "05:04"},    {3600000, "60:00:000", "00:00"},
      {6000000, "100:00:000", "00:00"}, {610, "00:00:610", "00:61"},
  };
  for (const Case& c : cases) {
    // Mode 0 gives minutes:seconds:milliseconds. Any other mode gives seconds:hundredths and drops
    // the minutes, so 65042 gives "05:04" and 60000 gives "00:00". Zero or negative times give
    // dashes.
    EXPECT_EQ(GetStringTime(c.time, 0), c.long_form) << c.time;
    EXPECT_EQ(GetStringTime(c.time, 1), c.short_form) << c.time;
    EXPECT_EQ(GetStringTime(c.time, -7), c.short_form) << c.time;
  }
}

TEST(TextHelpers, Places) {
  struct Case {
    int position;
    const char* text;
  } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
               {13, "13th"}, {21, "21th"}, {22, "22th"}, {23, "23th"}, {0, "0th"},   {-1, "-1th"}};
  for (const Case& c : cases) EXPECT_EQ(GetPositionString(c.position), c.text) << c.position;
}

TEST(TextHelpers, FloatsCutAfterTheirPlaces) {
  struct Case {
    float value;
    int places;
    const char* text;
  } cases[] = {
      {1.5f, 1, "1.5"}, {1.5f, 2, "1.50"},   {1.99f, 1, "1.9"},        {1.5f, 0, "1"},
      {1.5f, -1, "1"},  {123.5f, -2, "12"},  {1.5f, 20, "1.50000000"}, {-2.25f, 1, "-2.2"},
      {1.5f, -5, ""},   {1e20f, 3, "1.000"}, {INFINITY, 2, "in"},      {INFINITY, 0, ""},
  };
  // Digits are cut, not rounded: 1.99 at one place gives "1.9", and -2.25 gives "-2.2".
  for (const Case& c : cases)
    EXPECT_EQ(GetFloatAsString(c.value, c.places), c.text) << c.value << " " << c.places;
}
