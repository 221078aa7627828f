#include "app/settings_ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "app/app_globals.h"
#include "app/languages.h"
#include "common/globals.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/locale.h"
#include "support/test_support.h"

using vqtest::ReadFile;
using vqtest::WriteFile;

namespace {

TEST(SettingsIni, TheChosenItemIsMappedBackToItsMode) {
  const std::vector<TGraphicsMode> modes = {
      {640, 480, 32, 60}, {800, 600, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}};
  EXPECT_EQ(SettingsIniText(modes, 1, 0, "de", 1, 0),
            "screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=60\r\n"
            "fullscreen=0\r\nlanguage=de\r\ndetail=1\r\ndebug=0\r\n");
  // No mode chosen, or an item the list has not: the display lines are left out.
  for (int item : {-1, 2})
    EXPECT_EQ(SettingsIniText(modes, item, 1, "en", 0, 1),
              "fullscreen=1\r\nlanguage=en\r\ndetail=0\r\ndebug=1\r\n")
        << item;
  // Equal modes with another between them are two items; a rate of 0 is written as 0.
  const std::vector<TGraphicsMode> aba = {
      {1280, 800, 16, 0}, {800, 600, 32, 60}, {1280, 800, 16, 0}};
  const std::string a = "screenw=1280\r\nscreenh=800\r\nbitdepth=16\r\nhertz=0\r\n";
  EXPECT_EQ(SettingsIniText(aba, 2, 1, "en", 1, 0).substr(0, a.size()), a);
}

class SettingsIniFile : public testing::Test {
 protected:
  void SetUp() override {
    gSaveLoc = dir_.path();
    CreateDir(dir_ / "Settings");
    cmb_Language = cmb_Screen = cmb_Detail = cmb_Res = nullptr;
    gDebugMode = 0;
    SetGraphicsModes({{1024, 768, 32, 0}});
  }
  void TearDown() override {
    gSaveLoc.clear();
    locales.clear();
    ResetLocale();
    SetGraphicsModes({});
  }
  std::string file() const { return dir_ / "Settings/Settings.ini"; }
  vqtest::TempDir dir_;
};

TEST_F(SettingsIniFile, WithoutAChosenLanguageTheSavedCodeStaysOrEnglishComes) {
  // The first code of the list ("de") would silently switch the game's language.
  locales = {"de", "en", "fr"};
  struct {
    const char* saved;
    const char* written;
  } cases[] = {{"language=de\r\n", "de"},  // the list's first code is a language too
               {"language=fr\r\n", "fr"},
               {"language=xx\r\n", "en"},
               {"", "en"}};
  for (const auto& c : cases) {
    WriteFile(file(), c.saved);
    EXPECT_EQ(ChosenLanguage(), c.written) << c.saved;
    WriteIni();
    EXPECT_NE(ReadFile(file()).find(std::string("\nlanguage=") + c.written + "\r\n"),
              std::string::npos)
        << c.saved;
  }
}

TEST_F(SettingsIniFile, AFailedWriteKeepsTheOldFileWhole) {
  const std::string old = "screenw=1280\r\nscreenh=1024\r\nlanguage=de\r\n";
  WriteFile(file(), old);
  chmod((dir_ / "Settings").c_str(), 0555);
  // A folder that its owner may still write to (root) refuses the write by a file size limit.
  std::optional<vqtest::FileSizeLimit> full_disk;
  if (access((dir_ / "Settings").c_str(), W_OK) == 0) full_disk.emplace(8);
  vqtest::LogCapture log;  // its lines are gathered as they come, past the file size limit
  WriteIni();
  full_disk.reset();
  chmod((dir_ / "Settings").c_str(), 0755);
  EXPECT_EQ(ReadFile(file()), old);
  EXPECT_TRUE(log.Contains("ERROR! >>>>>>>>>>>>>> Settings could not be saved: " + file()));
  EXPECT_EQ(ReadDir(dir_ / "Settings"), std::vector<std::string>{"Settings.ini"});
}

// A settings file the player made read-only stays as it is, with the error said; one that is a
// link to a file elsewhere stays a link, and the file it names is saved.
TEST_F(SettingsIniFile, AReadOnlyFileIsKeptAndALinkWrittenThrough) {
  locales = {"en"};
  const std::string old = "screenw=1280\r\nlanguage=en\r\n";
  WriteFile(file(), old);
  chmod(file().c_str(), 0444);
  {
    vqtest::LogCapture log;
    WriteIni();
    EXPECT_TRUE(log.Contains("ERROR! >>>>>>>>>>>>>> Settings could not be saved: " + file()));
  }
  EXPECT_EQ(ReadFile(file()), old);
  struct stat st;
  ASSERT_EQ(stat(file().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);

  chmod(file().c_str(), 0644);
  std::remove(file().c_str());
  WriteFile(dir_ / "dotfiles/Settings.ini", old);
  ASSERT_EQ(symlink((dir_ / "dotfiles/Settings.ini").c_str(), file().c_str()), 0);
  WriteIni();
  ASSERT_EQ(lstat(file().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile(dir_ / "dotfiles/Settings.ini"),
            "fullscreen=-1\r\nlanguage=en\r\ndetail=-1\r\ndebug=0\r\n");
}

// A settings file linked to a pipe or to a folder is never replaced by a file: the save fails
// with the error said, and the pipe and the folder stay.
TEST_F(SettingsIniFile, ALinkToAPipeOrAFolderIsKept) {
  locales = {"en"};
  ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0644), 0);
  CreateDir(dir_ / "folder");
  for (const char* target : {"pipe", "folder"}) {
    std::remove(file().c_str());
    ASSERT_EQ(symlink((dir_ / target).c_str(), file().c_str()), 0) << target;
    vqtest::LogCapture log;
    WriteIni();
    EXPECT_TRUE(log.Contains("ERROR! >>>>>>>>>>>>>> Settings could not be saved: " + file()))
        << target;
  }
  struct stat st;
  ASSERT_EQ(stat((dir_ / "pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(ReadDir(dir_ / "folder").empty());
  EXPECT_EQ(ReadDir(dir_ / "Settings"), std::vector<std::string>{"Settings.ini"});
}

}  // namespace
