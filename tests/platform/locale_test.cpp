// Locale texts from a language file.
#include "platform/locale.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/test_support.h"

namespace {

// Locale tables are global, so they are reset both before and after each test. Write stores the
// XML under the temp dir and returns its path.
class Locale : public ::testing::Test {
 protected:
  void SetUp() override { ResetLocale(); }
  void TearDown() override { ResetLocale(); }
  std::string Write(const std::string& name, const std::string& xml) {
    std::string path = dir_ / name;
    vqtest::WriteFile(path, xml);
    return path;
  }
  vqtest::TempDir dir_;
};

// The current locale is "fr" and the default is "en". A missing fr text falls back to en, and if
// neither exists the result is "@" plus the key. An empty fr text counts as present. Whitespace
// and newlines are kept. A later fr entry for the same key replaces the earlier one, while a
// second tag with that key only adds de. A trans without lang goes to the default locale. A trans
// outside any tag, and a tag nested inside another, add nothing, so "xx" and "yy" never appear in
// the codes.
TEST_F(Locale, TextsFallBackToTheDefaultLocaleThenToTheKey) {
  std::string path = Write("VQ.blf",
                           "<?xml version=\"1.0\"?>\n<lang default=\"en\">\n"
                           "  <tag name=\"Race\"><trans lang=\"en\">Race</trans>"
                           "<trans lang=\"fr\">Course</trans></tag>\n"
                           "  <tag name=\"OnlyEn\"><trans lang=\"en\">English</trans></tag>\n"
                           "  <tag name=\"OnlyDe\"><trans lang=\"de\">Deutsch</trans></tag>\n"
                           "  <tag name=\"Empty\"><trans lang=\"fr\"></trans>"
                           "<trans lang=\"en\">not this</trans></tag>\n"
                           "  <tag name=\"Spaces\"><trans lang=\"fr\"> a\n b </trans></tag>\n"
                           "  <tag name=\"Twice\"><trans lang=\"fr\">old</trans>"
                           "<trans lang=\"fr\">new</trans></tag>\n"
                           "  <tag name=\"Twice\"><trans lang=\"de\">zwei</trans></tag>\n"
                           "  <tag name=\"NoLang\"><trans>default</trans></tag>\n"
                           "  <tag name=\"Entity\"><trans lang=\"fr\">a &amp; b</trans></tag>\n"
                           "  <trans lang=\"xx\">stray</trans>\n"
                           "  <tag name=\"Outer\"><tag name=\"Inner\"><trans lang=\"yy\">x"
                           "</trans></tag></tag>\n"
                           "</lang>\n");
  ASSERT_TRUE(LoadLocaleFile(path));
  SetCurrentLocale("fr");
  struct Case {
    const char* key;
    const char* text;
  } cases[] = {
      {"Race", "Course"},      {"OnlyEn", "English"}, {"OnlyDe", "@OnlyDe"}, {"Empty", ""},
      {"Spaces", " a\n b "},   {"Twice", "new"},      {"NoLang", "default"}, {"Entity", "a & b"},
      {"Missing", "@Missing"}, {"Inner", "@Inner"},
  };
  for (const Case& c : cases) EXPECT_EQ(LocaleText(c.key), c.text) << c.key;
  // An explicit locale argument overrides the current one.
  EXPECT_EQ(LocaleText("Twice", "de"), "zwei");
  EXPECT_EQ(LocaleText("OnlyDe", "en"), "@OnlyDe");  // the default locale itself: no fallback
  // The codes come back sorted and without duplicates.
  EXPECT_EQ(LocaleCodes(), (std::vector<std::string>{"de", "en", "fr"}));

  // An empty current locale falls back to the default, so "Race" returns en's "Race".
  SetCurrentLocale("");
  EXPECT_EQ(LocaleText("Race"), "Race");
}

// The root's default attribute sets both the default and the current locale. A second file without
// one keeps current "en" and default "fr". Loads merge into the tables rather than replace them.
TEST_F(Locale, TheRootNamesTheDefaultAndCurrentLocaleAndLoadsAddUp) {
  std::string first = Write("a.blf",
                            "<r default=\"fr\"><tag name=\"A\"><trans lang=\"fr\">un</trans>"
                            "<trans lang=\"de\">eins</trans></tag></r>");
  std::string second =
      Write("b.blf", "<r><tag name=\"B\"><trans>deux</trans></tag></r>");  // no default
  ASSERT_TRUE(LoadLocaleFile(first));
  EXPECT_EQ(DefaultLocale(), "fr");
  EXPECT_EQ(CurrentLocale(), "fr");
  SetCurrentLocale("en");
  EXPECT_EQ(LocaleText("A"), "un");
  ASSERT_TRUE(LoadLocaleFile(second));
  EXPECT_EQ(CurrentLocale(), "en");
  EXPECT_EQ(LocaleText("A"), "un");    // kept from the first load
  EXPECT_EQ(LocaleText("B"), "deux");  // a translation without lang went to "fr"
  EXPECT_EQ(LocaleCodes(), (std::vector<std::string>{"de", "en", "fr"}));
}

// A disk file that does not exist reports "not found", while an embedded name that does not exist
// reports "cannot be read: no such file". A folder fails, and parse errors report their line. A
// failed parse keeps nothing from the file, even the A/de entry both broken files contain, so only
// the default "en" remains.
TEST_F(Locale, MissingAndBrokenFiles) {
  std::string error;
  EXPECT_FALSE(LoadLocaleFile(dir_ / "none.blf", &error));
  EXPECT_EQ(error, "blf file '" + dir_ / "none.blf" + "' not found");
  EXPECT_FALSE(LoadLocaleFile(dir_.path(), &error));  // a folder
  // A file that cannot be parsed counts as missing: every text would show as its key.
  std::string broken = Write("broken.blf", "<r>\n<tag name=\"A\"><trans lang=\"de\">x</r>");
  EXPECT_FALSE(LoadLocaleFile(broken, &error));
  EXPECT_EQ(error, "blf file '" + broken +
                       "' cannot be read: line 2: Opening and ending tag mismatch: trans line 2 "
                       "and r");
  std::string cut = Write("cut.blf", "<r><tag name=\"A\"><trans lang=\"de\">x</trans></tag>\n<ta");
  EXPECT_FALSE(LoadLocaleFile(cut, &error));
  EXPECT_EQ(error.rfind("blf file '" + cut + "' cannot be read: line 2: ", 0), 0u) << error;
  EXPECT_EQ(LocaleText("A", "de"), "@A");
  EXPECT_EQ(LocaleCodes(), std::vector<std::string>{"en"});
  EXPECT_FALSE(LoadLocaleFile("incbin::Inc/NoSuch.blf", &error));  // not tested, nothing loaded
  EXPECT_EQ(error, "blf file 'incbin::Inc/NoSuch.blf' cannot be read: no such file");

  static const char kDoc[] = "<r><tag name=\"E\"><trans lang=\"it\">ciao</trans></tag></r>";
  // The length excludes the array's terminating NUL.
  IncbinAdd("Test/lang.blf", kDoc, sizeof(kDoc) - 1);
  EXPECT_TRUE(LoadLocaleFile("incbin::Test/lang.blf"));
  EXPECT_EQ(LocaleText("E", "it"), "ciao");
}

// A language file with a document type is refused whole, before any text is built from it:
// were the entity expanded, the key would hold a megabyte of text.
TEST_F(Locale, AFileWithADocumentTypeLoadsNothing) {
  std::string uses;
  for (int i = 0; i < 1000; ++i) uses += "&e;";
  const std::string entity = "<!DOCTYPE r [<!ENTITY e \"" + std::string(1000, 'e') + "\">]>";
  const std::string files[] = {
      entity + "<r default=\"de\"><tag name=\"A\"><trans lang=\"de\">" + uses +
          "</trans></tag></r>",
      entity + "<r default=\"de\"><tag name=\"A\"><trans lang=\"" + uses + "\">x</trans></tag></r>",
      "<!DOCTYPE r><r default=\"de\"><tag name=\"A\"><trans lang=\"de\">x</trans></tag></r>",
  };
  for (const std::string& xml : files) {
    ResetLocale();
    EXPECT_FALSE(LoadLocaleFile(Write("doctype.blf", xml)));
    EXPECT_EQ(LocaleText("A", "de"), "@A");
    EXPECT_EQ(DefaultLocale(), "en");
    EXPECT_EQ(LocaleCodes(), std::vector<std::string>{"en"});
  }

  // Nor does a broken encoding print anything.
  testing::internal::CaptureStderr();
  // A broken EUC-JP byte sequence fails the load, and the test checks that nothing is written to
  // stderr.
  EXPECT_FALSE(LoadLocaleFile(Write("euc.blf",
                                    "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><r>"
                                    "<tag name=\"A\"><trans>\x8f\xff\xff</trans></tag></r>")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Only a path that begins with exactly "incbin::" names an embedded file; any other path is a
// file on disk, tested for existence and read as it is, "::" and all.
TEST_F(Locale, OnlyTheExactPrefixNamesAnEmbeddedFile) {
  static const char kDoc[] = "<r><tag name=\"K\"><trans lang=\"nl\">ja</trans></tag></r>";
  IncbinAdd("Test/prefix.blf", kDoc, sizeof(kDoc) - 1);
  vqtest::WriteFile(dir_ / "a::b.blf", kDoc);
  struct Case {
    std::string path;
    bool loaded;
  } cases[] = {
      {"incbin::Test/prefix.blf", true}, {dir_ / "a::b.blf", true},
      {"incbin_x.blf", false},           {dir_ / "incbin::x.blf", false},
      {"incbinTest/prefix.blf", false},  {"INCBIN::Test/prefix.blf", false},
      {"other::Test/prefix.blf", false},
  };
  for (const Case& c : cases) {
    ResetLocale();
    std::string error;
    EXPECT_EQ(LoadLocaleFile(c.path, &error), c.loaded) << c.path;
    EXPECT_EQ(LocaleText("K", "nl"), c.loaded ? "ja" : "@K") << c.path;
    EXPECT_EQ(error, c.loaded ? "" : "blf file '" + c.path + "' not found") << c.path;
  }
}

// The one-argument form gives the native name, 0 gives the English name and 1 the native one. A
// code without a native name falls back to English, and an unknown code comes back as itself. The
// names come from the embedded languages.xml, looked up without the "incbin::" prefix.
TEST_F(Locale, LanguagesHaveTheirOwnAndEnglishNames) {
  EXPECT_EQ(LocaleLanguageName("de"), "Deutsch");
  EXPECT_EQ(LocaleLanguageName("de", 0), "German");
  EXPECT_EQ(LocaleLanguageName("fr", 1), "Français");
  EXPECT_EQ(LocaleLanguageName("ae", 1), "Avestan");  // no native name: the English one
  EXPECT_EQ(LocaleLanguageName("haw", 0), "Hawaiian");
  EXPECT_EQ(LocaleLanguageName("zz"), "zz");
  EXPECT_EQ(IncbinLen("languages.xml") > 0, true);
}

}  // namespace
