// The clock functions: clock texts, minutes of a text, and steps that wrap at midnight or carry
// whole days, also backwards.
#include "gui/dates/clock_time.h"

#include <gtest/gtest.h>

namespace {

// The second argument pads the hour to two digits. The third wraps hours past 24, so 1505 minutes
// (25:05) becomes 1:05.
TEST(ClockTime, ClockTextsAndMinutesOfATextGoBothWays) {
  struct Case {
    int32_t minutes, wrap;
    const char *plain, *zero;
  };
  const Case cases[] = {{0, 0, "0:00", "00:00"},
                        {65, 0, "1:05", "01:05"},
                        {785, 0, "13:05", "13:05"},
                        {1505, 0, "25:05", "25:05"},
                        {1505, 1, "1:05", "01:05"}};
  for (const Case& c : cases) {
    EXPECT_EQ(qel_ClockString(c.minutes, 0, c.wrap), c.plain);
    EXPECT_EQ(qel_ClockString(c.minutes, 1, c.wrap), c.zero);
  }
  int32_t h, m;
  // With wrapping off the hour stays 25.
  qel_ClockTime(1505, h, m, 0);
  EXPECT_EQ(h * 100 + m, 2505);
  EXPECT_EQ(qel_ClockMinutes(7, 30), 450);
  EXPECT_EQ(qel_ClockMinutesStr("7:30"), 450);
  // A seconds part is ignored: 12 x 60 + 34 = 754.
  EXPECT_EQ(qel_ClockMinutesStr("12:34:56"), 754);
  // A text with no colon reads as 0 minutes.
  EXPECT_EQ(qel_ClockMinutesStr("730"), 0);
  // Milliseconds are cut down to whole minutes, so 59999 gives 0.
  EXPECT_EQ(qel_MSToMin(59999), 0);
  EXPECT_EQ(qel_MSToMin(60000), 1);
  EXPECT_EQ(qel_MinToMS(1440), 86400000);
}

TEST(ClockTime, StepsWrapAtMidnightAndCarryOrBorrowWholeDays) {
  struct Case {
    int32_t minute, day, step, to_minute, to_day;
  };
  // Each step carries whole days. 10 - 20 = -10 borrows a day to give 1430. For -2881: 0 - 2881 =
  // 3 x -1440 + 1439, so the minute is 1439 and the day drops by 3 to 7.
  const Case cases[] = {{1430, 10, 20, 10, 11},
                        {0, 10, 2880, 0, 12},
                        {100, 10, 5, 105, 10},
                        {10, 10, -20, 1430, 9},
                        {0, 10, -2881, 1439, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minute << " + " << c.step);
    int32_t minute = c.minute, day = c.day;
    qel_IncTime(minute, day, c.step);
    EXPECT_EQ(minute, c.to_minute);
    EXPECT_EQ(day, c.to_day);
    // qel_IncMinutes wraps the same way but has no day to carry into.
    int32_t wrapped = c.minute;
    qel_IncMinutes(wrapped, c.step);
    EXPECT_EQ(wrapped, c.to_minute);
    // The millisecond versions must match the minute ones. The largest step, 2881 x 60000, still
    // fits in an int32_t.
    int32_t ms = c.minute * 60000, ms_day = c.day;
    qel_IncMSTime(ms, ms_day, c.step * 60000);
    EXPECT_EQ(ms, c.to_minute * 60000);
    EXPECT_EQ(ms_day, c.to_day);
    int32_t ms_wrapped = c.minute * 60000;
    qel_IncMillisecs(ms_wrapped, c.step * 60000);
    EXPECT_EQ(ms_wrapped, c.to_minute * 60000);
  }
}

}  // namespace
