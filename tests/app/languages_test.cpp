/*
 * Tests the language list: the codes a language file names, its default among them, come back
 * sorted, and lookups run both ways between a code and its place in the list.
 */
#include "app/languages.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/locale.h"
#include "support/test_support.h"

namespace {

TEST(Languages, TheCodesOfTheLanguageFileInOrderWithEnglishAlwaysAmongThem) {
  vqtest::TempDir dir;
  vqtest::WriteFile(dir / "texts.blf",
                    "<texts default=\"en\"><tag name=\"Yes\"><trans lang=\"fr\">Oui</trans>"
                    "<trans lang=\"de\">Ja</trans></tag></texts>");
  // The locale is reset before and after so no loaded file leaks between tests.
  ResetLocale();
  ASSERT_TRUE(LoadLocaleFile(dir / "texts.blf"));
  FetchLocales();
  EXPECT_EQ(locales, (std::vector<std::string>{"de", "en", "fr"}));
  ResetLocale();
}

TEST(Languages, CodeToItemAndBack) {
  locales = {"de", "en", "fr"};
  struct {
    const char* code;
    int32_t index;
  } nums[] = {{"de", 0},  {"en", 1},   {"fr", 2}, {"EN", -1},
              {"De", -1}, {"de ", -1}, {"", -1},  {"it", -1}};
  // Matching is exact: another case, a trailing space, an empty or unknown code all give -1.
  for (const auto& c : nums) EXPECT_EQ(GetLanguageNum(c.code), c.index) << '"' << c.code << '"';
  struct {
    int32_t index;
    const char* code;
  } names[] = {{0, "de"},       {1, "en"}, {2, "fr"},      {-1, "de"},
               {INT_MIN, "de"}, {3, "fr"}, {INT_MAX, "fr"}};
  // An index out of range is clamped: below 0 gives the first code and past the end gives the
  // last, so INT_MIN gives "de" and 3 gives "fr".
  for (const auto& c : names) EXPECT_EQ(GetLanguageName(c.index), c.code) << c.index;
  locales.clear();
  // With the list empty no code is found, yet index 0 still names "en".
  EXPECT_EQ(GetLanguageNum("en"), -1);
  EXPECT_EQ(GetLanguageName(0), "en");
}

}  // namespace
