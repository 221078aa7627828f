/*
 * Checks the number and string helpers: integer parsing with $ hex and % binary forms, in both
 * wrapping and saturating versions; nine-digit float output; atof-like and decimal-only real
 * parsing under any process locale; trimming and ASCII case; and UTF-8 and Latin-1 conversion.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "support/test_support.h"

// Parsing skips leading whitespace and stops at the first digit its base rejects: "$1G" reads 1
// and "%102" reads binary 10, which is 2. Overflow wraps modulo 2^32, so 2147483648 becomes
// INT32_MIN and 4294967297 becomes 1.
TEST(Text, StringToIntTable) {
  struct Case {
    const char* text;
    int32_t want;
  } cases[] = {
      {"", 0},           {"abc", 0},    {"42", 42},
      {"  -12x", -12},   {"+7", 7},     {"\t\n 9", 9},
      {"27\n", 27},      {"$ff", 255},  {"$FF", 255},
      {"$1G", 1},        {"$G1", 0},    {"%101", 5},
      {"%102", 2},       {"-$10", -16}, {"2147483648", std::numeric_limits<int32_t>::min()},
      {"4294967297", 1}, {"12.9", 12},  {"\r\v\f3", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(StringToInt(c.text), c.want) << '"' << c.text << '"';
  // A hex colour above INT32_MAX comes back negative, but its bit pattern survives a cast to
  // unsigned.
  EXPECT_EQ(static_cast<uint32_t>(StringToInt("$FF6600FF")), 0xFF6600FFu);
}

// The same grammar, but numbers beyond the range hold at its ends.
TEST(Text, StringToSaturatedIntTable) {
  // Unlike the wrapping parser, "$FF6600FF" ends at kMax here, and "15000000000.0" stops at the
  // point and then saturates.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    const char* text;
    int32_t want;
  } cases[] = {
      {"", 0},
      {" -12x", -12},
      {"$ff", 255},
      {"%101", 5},
      {"12.9", 12},
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"-2147483648", kMin},
      {"-2147483649", kMin},
      {"99999999999999", kMax},
      {"-99999999999999999999999999", kMin},
      {"$FF6600FF", kMax},
      {"15000000000.0", kMax},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringToSaturatedInt(c.text), c.want) << '"' << c.text << '"';
}

// Output keeps nine significant digits with trailing zeros and switches to exponent form for 1e10.
// 0.8f shows its float rounding as 0.800000012.
TEST(Text, FloatToStringKeepsNineDigits) {
  struct Case {
    float value;
    const char* want;
  } cases[] = {
      {1.0f, "1.00000000"},   {0.8f, "0.800000012"},     {0.0f, "0.00000000"},
      {-2.5f, "-2.50000000"}, {1e10f, "1.00000000e+10"}, {123456.0f, "123456.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToString(c.value), c.want);
  EXPECT_EQ(IntToString(-305), "-305");
  EXPECT_EQ(IntToString(0), "0");
}

namespace {
// Hex floats, nan and infinities are accepted. A comma ends the number, so "3,75" reads 3.
void ExpectReadsLikeAtof() {
  struct Case {
    const char* text;
    double want;
  } cases[] = {
      {" 5", 5.0},    {"0.25xyz", 0.25}, {"3,75", 3.0},       {"1e2", 100.0},
      {"=5", 0.0},    {"", 0.0},         {"\t-2.5e1", -25.0}, {"+.5", 0.5},
      {"0x1p3", 8.0}, {"0X1.8", 1.5},    {"1.5.2", 1.5},      {"1e", 1.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(StringToDouble(c.text), c.want) << c.text;
  EXPECT_TRUE(std::isnan(StringToDouble("nan")));
  EXPECT_TRUE(std::isinf(StringToDouble("-inf")));
  EXPECT_TRUE(std::isinf(StringToDouble(" INFINITY")));
}

// The settings files' numbers: only the decimal form, and how much of the text it took.
void ExpectDecimals() {
  // The used count includes leading whitespace, as in " 5" gives 2. An 'e' with no exponent digits
  // is not taken, and "0x10" takes only the 0. Overflow gives HUGE_VAL with all five characters
  // used.
  struct Case {
    const char* text;
    double want;
    size_t used;
  } cases[] = {
      {" 5", 5.0, 2},       {"0.25xyz", 0.25, 4}, {"3,75", 3.0, 1},  {"1e2", 100.0, 3},
      {"\t-2.5e1", -25, 7}, {"+.5", 0.5, 3},      {"5.", 5.0, 2},    {"1e", 1.0, 1},
      {"1e+x", 1.0, 1},     {"2E-1 ", 0.2, 4},    {"", 0.0, 0},      {"=5", 0.0, 0},
      {".", 0.0, 0},        {"-", 0.0, 0},        {"inf", 0.0, 0},   {"-INFINITY", 0.0, 0},
      {"nan", 0.0, 0},      {"0x10", 0.0, 1},     {"0X1.8", 0.0, 1}, {"1e999", HUGE_VAL, 5},
  };
  for (const Case& c : cases) {
    // Preset to 99 so that a parse which takes nothing must still write 0.
    size_t used = 99;
    EXPECT_DOUBLE_EQ(StringToDecimal(c.text, &used), c.want) << c.text;
    EXPECT_EQ(used, c.used) << c.text;
  }
  // The count pointer may be left out.
  EXPECT_DOUBLE_EQ(StringToDecimal("0.1"), 0.1);
}
}  // namespace

TEST(Text, StringToDoubleReadsLikeAtof) {
  ExpectReadsLikeAtof();
}

TEST(Text, StringToDecimalReadsOnlyTheDecimalForm) {
  ExpectDecimals();
}

// A library may switch the process to a locale whose decimal point is ",": data files still
// read with ".".
TEST(Text, NumbersReadTheSameWhateverTheProcessLocale) {
  vqtest::TempDir dir;
  if (!setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    // Build the locale for this test alone when the system has none.
    std::string command = "localedef -i de_DE -f UTF-8 '" + dir / "de_DE.UTF-8" + "' 2>/dev/null";
    // LOCPATH makes setlocale look in the folder where localedef put the locale it built.
    if (std::system(command.c_str()) == 0) setenv("LOCPATH", dir.path().c_str(), 1);
    if (!setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no locale with a decimal comma";
  }
  // Without this check, a locale that still used "." would let the test pass without testing
  // anything.
  ASSERT_EQ(std::strtod("1,5", nullptr), 1.5);  // the locale is in force
  ExpectReadsLikeAtof();
  ExpectDecimals();
  // Restores the C numeric locale so that later tests in the process parse as before.
  setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
}

TEST(Text, TruncationTowardZero) {
  EXPECT_EQ(TruncToInt(2.9), 2);
  EXPECT_EQ(TruncToInt(-2.9), -2);
  EXPECT_EQ(TruncToInt(1279.99), 1279);
  // NaN gives 0, and values beyond the range clamp to its end.
  EXPECT_EQ(TruncToInt(std::nan("")), 0);
  EXPECT_EQ(TruncToInt(1e20), std::numeric_limits<int32_t>::max());
}

TEST(Text, TrimAndCase) {
  // Control bytes such as \x01 are trimmed along with spaces, tabs and line ends.
  EXPECT_EQ(Trim(" \t\x01/xy/\r\n "), "/xy/");
  EXPECT_EQ(Trim("   "), "");
  // Only ASCII letters change. The UTF-8 bytes of Ä pass through untouched.
  EXPECT_EQ(ToLowerAscii("Saves/ÄB"),
            "saves/\xc3\x84"
            "b");
  EXPECT_TRUE(EqualsNoCase("Screen_Start", "screen_start"));
  EXPECT_FALSE(EqualsNoCase("abc", "abd"));
}

TEST(Text, Utf8RoundTripsAndCountsCodePoints) {
  std::string s = "Zo\xc3\xab \xe2\x82\xac";  // "Zoë €"
  // Seven bytes hold five code points.
  EXPECT_EQ(Utf8Length(s), 5);
  EXPECT_EQ(Utf8Encode(Utf8Decode(s)), s);
  EXPECT_EQ(Utf8ToLatin1("\xc3\xab"), "\xeb");
  EXPECT_EQ(Latin1ToUtf8("\xeb"), "\xc3\xab");
  // A lone lead byte with no continuation still yields one code point.
  EXPECT_EQ(Utf8Decode("\xc3").size(), 1u);  // a cut sequence becomes one replacement
}
