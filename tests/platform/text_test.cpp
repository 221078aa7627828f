#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
      {"4294967297", 1}, {"12.9", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(StringToInt(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(static_cast<uint32_t>(StringToInt("$FF6600FF")), 0xFF6600FFu);
}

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

TEST(Text, StringToFloatReadsLikeAtof) {
  EXPECT_FLOAT_EQ(StringToFloat(" 5"), 5.0f);
  EXPECT_FLOAT_EQ(StringToFloat("0.25xyz"), 0.25f);
  EXPECT_FLOAT_EQ(StringToFloat("3,75"), 3.0f);
  EXPECT_FLOAT_EQ(StringToFloat("1e2"), 100.0f);
  EXPECT_FLOAT_EQ(StringToFloat("=5"), 0.0f);
  EXPECT_FLOAT_EQ(StringToFloat(""), 0.0f);
  EXPECT_TRUE(std::isnan(StringToFloat("nan")));
  EXPECT_TRUE(std::isinf(StringToFloat("-inf")));
}

TEST(Text, TruncationTowardZero) {
  EXPECT_EQ(TruncToInt(2.9), 2);
  EXPECT_EQ(TruncToInt(-2.9), -2);
  EXPECT_EQ(TruncToInt(1279.99), 1279);
  EXPECT_EQ(TruncToInt(std::nan("")), 0);
  EXPECT_EQ(TruncToInt(1e20), std::numeric_limits<int32_t>::max());
}

TEST(Text, TrimAndCase) {
  EXPECT_EQ(Trim(" \t\x01/xy/\r\n "), "/xy/");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(ToLowerAscii("Saves/ÄB"),
            "saves/\xc3\x84"
            "b");
  EXPECT_TRUE(EqualsNoCase("Screen_Start", "screen_start"));
  EXPECT_FALSE(EqualsNoCase("abc", "abd"));
}

TEST(Text, Utf8RoundTripsAndCountsCodePoints) {
  std::string s = "Zo\xc3\xab \xe2\x82\xac";  // "Zoë €"
  EXPECT_EQ(Utf8Length(s), 5);
  EXPECT_EQ(Utf8Encode(Utf8Decode(s)), s);
  EXPECT_EQ(Utf8ToLatin1("\xc3\xab"), "\xeb");
  EXPECT_EQ(Latin1ToUtf8("\xeb"), "\xc3\xab");
  EXPECT_EQ(Utf8Decode("\xc3").size(), 1u);  // a cut sequence becomes one replacement
}
