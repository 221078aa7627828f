// The time object: seconds since midnight, brought into the day or stored unchanged, its texts
// in 12-hour and 24-hour form and its reading from a text.
#include "gui/dates/qel_time.h"

#include <gtest/gtest.h>

namespace {

TEST(QelTime, TextsInTwelveAndTwentyFourHourForm) {
  struct Case {
    int32_t seconds;
    const char *twelve, *twelve_seconds, *twenty_four, *twenty_four_seconds;
  };
  // Create keeps 90000 and -60 as given, yet their texts fall within the day: 90000 is 86400 plus
  // 3600, so 1:00 AM, and -60 is 23:59.
  const Case cases[] = {
      {0, "12:00 AM", "12:00:00 AM", "00:00", "00:00:00"},
      {3900, "1:05 AM", "1:05:00 AM", "01:05", "01:05:00"},
      {43200, "12:00 PM", "12:00:00 PM", "12:00", "12:00:00"},
      {46740, "12:59 PM", "12:59:00 PM", "12:59", "12:59:00"},
      {46800, "1:00 PM", "1:00:00 PM", "13:00", "13:00:00"},
      {47109, "1:05 PM", "1:05:09 PM", "13:05", "13:05:09"},
      {86399, "11:59 PM", "11:59:59 PM", "23:59", "23:59:59"},
      {90000, "1:00 AM", "1:00:00 AM", "01:00", "01:00:00"},
      {-60, "11:59 PM", "11:59:00 PM", "23:59", "23:59:00"},  // taken within its day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    QelTime time = QelTime::Create(c.seconds);
    EXPECT_EQ(time.GetSeconds(), c.seconds);
    // The first argument of GetString picks 24-hour form, the second adds seconds.
    EXPECT_EQ(time.GetString(0, 0), c.twelve);
    EXPECT_EQ(time.GetString(0, 1), c.twelve_seconds);
    EXPECT_EQ(time.GetString(1, 0), c.twenty_four);
    EXPECT_EQ(time.GetString(1, 1), c.twenty_four_seconds);
  }
}

TEST(QelTime, SettersBringTheValueIntoTheDayOrStoreItUnchanged) {
  QelTime time;
  // SetSeconds wraps into the day: 86400 becomes 0 and -1 becomes 86399.
  time.SetSeconds(86400);
  EXPECT_EQ(time.GetSeconds(), 0);
  time.SetSeconds(-1);
  EXPECT_EQ(time.GetSeconds(), 86399);
  // CreateMins wraps too: 1500 minutes is 90000 seconds, less 86400 leaves 3600.
  EXPECT_EQ(QelTime::CreateMins(1500).GetSeconds(), 3600);
  EXPECT_EQ(QelTime::CreateMins(-30).GetString(1, 0), "23:30");
  // CreateTime stores 25 hours unchanged as 90000, while the text still shows 01:00.
  QelTime late = QelTime::CreateTime(25, 0, 0);
  EXPECT_EQ(late.GetSeconds(), 90000);
  EXPECT_EQ(late.GetMinutes(), 1500);
  EXPECT_EQ(late.GetString(1, 0), "01:00");
  int32_t h, m, s;
  // 47109 splits as 13 times 3600, plus 5 times 60, plus 9.
  QelTime::Create(47109).GetTime(h, m, s);
  EXPECT_EQ((std::array<int32_t, 3>{h, m, s}), (std::array<int32_t, 3>{13, 5, 9}));
}

TEST(QelTime, CreateStringReadsTwoCharactersAfterEachColon) {
  struct Case {
    const char* text;
    int32_t seconds;
  };
  // Only two characters after each colon are read and an empty part reads as zero: "7:3x:9" is 7
  // hours, 3 minutes and 9 seconds, 25389, and "7::5" is 25205; "24:00" stays 86400 and " PM" is
  // ignored.
  const Case cases[] = {{"13:05", 47100},    {"9:5", 32700},    {"9:05", 32700},
                        {"12:34:56", 45296}, {"24:00", 86400},  {"1:05 PM", 3900},
                        {":30", 1800},       {"7:3x:9", 25389}, {"7::5", 25205}};
  for (const Case& c : cases) {
    std::optional<QelTime> time = QelTime::CreateString(c.text);
    ASSERT_TRUE(time.has_value()) << c.text;
    EXPECT_EQ(time->GetSeconds(), c.seconds) << c.text;
  }
  // Text without a colon, or empty text, gives no time.
  EXPECT_FALSE(QelTime::CreateString("1230").has_value());
  EXPECT_FALSE(QelTime::CreateString("").has_value());
}

}  // namespace
