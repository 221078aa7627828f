#include "app/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "common/db_values.h"
#include "common/globals.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/audio_support.h"
#include "support/front_end_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

using vqtest::ReadFile;
using vqtest::TempDir;
using vqtest::WriteFile;

namespace {

// A fake install: <tmp>/game/velquor and its bundle folder with a tuning file that configures
// no save folder, as the game's own, with HOME at <tmp>/home.
class StartUpTest : public testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = CurrentDir();
    const char* h = std::getenv("HOME");
    old_home_ = h ? h : "";
    CreateDir(root_ / "home");
    CreateDir(root_ / "game");
    setenv("HOME", (root_ / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "home/.config").c_str(), 1);
    SetExecutablePath(root_ / "game/velquor");
    ChangeDir(root_ / "game");
    SetNotifyHook([this](const std::string& text, bool) { notices_.push_back(text); });
    StartFacilities();
    // Stands in for the test track while none is embedded (refused once one is).
    static const char kTrack[] = "test track bytes";
    IncbinAdd("Inc/Tracks/Test_Track.trk", kTrack, sizeof kTrack - 1);
    WriteEngineIni("saveloc=\r\n");
  }
  void TearDown() override {
    ChangeDir(old_cwd_);
    setenv("HOME", old_home_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    SetExecutablePath("");
    SetNotifyHook(nullptr);
    db.Close();
    gSaveLoc.clear();
    gAppLoc.clear();
  }
  void WriteEngineIni(const std::string& text) {
    WriteFile(root_ / "game/velquor.app/Contents/Resources/Data/Settings/Engine.ini", text);
  }
  std::string Embedded(const std::string& name) {
    return std::string(reinterpret_cast<const char*>(IncbinPtr(name)),
                       static_cast<size_t>(IncbinLen(name)));
  }

  TempDir root_;
  std::string old_cwd_, old_home_;
  std::vector<std::string> notices_;
};

}  // namespace

TEST_F(StartUpTest, FirstRunMakesTheSaveFolderAndItsFiles) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(StartUp(), -1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(appName, "velquor.app");
  EXPECT_EQ(gAppLoc, "velquor.app/Contents/Resources/Data/");
  const std::string save = root_ / "home/Documents/Velquor/";
  EXPECT_EQ(gSaveLoc, save);
  for (const char* sub : {"Settings", "Database", "Tracks"}) EXPECT_EQ(FileType(save + sub), 2);
  EXPECT_EQ(ReadFile(save + "Settings/Settings.ini"),
            "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\n"
            "language=en\r\ndetail=1\r\ndebug=0\r\n");
  EXPECT_EQ(ReadFile(save + "Tracks/Test_Track.trk"), Embedded("Inc/Tracks/Test_Track.trk"));
  // The template arrives untouched and is the open database, with its ships and options.
  EXPECT_EQ(ReadFile(save + "Database/VQ.db"), Embedded("Inc/VQ.db"));
  EXPECT_EQ(GetDatabaseString("name", "team", 12), "Geo");
  EXPECT_EQ(GetDatabaseInt("keyshoot", "options", 1), 88);
  EXPECT_EQ(GetDatabaseIntByString("laprecord", "records", "trackname", "Vedo"), 0);
  EXPECT_NE(out.find("Settings.ini doesn't exist. Writing new one. (1)\r\n"), std::string::npos);
  EXPECT_TRUE(notices_.empty());
}

TEST_F(StartUpTest, LaterRunsOverwriteNothing) {
  ASSERT_EQ(StartUp(), -1);
  const std::string save = gSaveLoc;
  WriteFile(save + "Settings/Settings.ini", "screenw=1024\r\n");
  WriteFile(save + "Tracks/Test_Track.trk", "edited");
  WriteFile(save + "Database/VQ.db", "progress");
  testing::internal::CaptureStdout();
  ASSERT_EQ(StartUp(), -1);
  // A file that is no database is reported, kept aside for the player to rescue and replaced.
  EXPECT_NE(
      testing::internal::GetCapturedStdout().find("ERROR! >>>>>>>>>>>>>> Database is damaged"),
      std::string::npos);
  EXPECT_EQ(ReadFile(save + "Settings/Settings.ini"), "screenw=1024\r\n");
  EXPECT_EQ(ReadFile(save + "Tracks/Test_Track.trk"), "edited");
  std::vector<std::string> kept;
  for (const std::string& name : ReadDir(save + "Database/"))
    if (name.rfind("VQ.db.broken-", 0) == 0) kept.push_back(ReadFile(save + "Database/" + name));
  EXPECT_EQ(kept, std::vector<std::string>{"progress"});
  EXPECT_EQ(notices_.size(), 1u);
  EXPECT_EQ(GetDatabaseString("name", "team", 12), "Geo");
  // A deleted file comes back.
  DeleteFile(save + "Database/VQ.db");
  ASSERT_EQ(StartUp(), -1);
  EXPECT_EQ(ReadFile(save + "Database/VQ.db"), Embedded("Inc/VQ.db"));
}

TEST_F(StartUpTest, ConfiguredSaveFolderKeepsItsCaseAndGetsASlash) {
  WriteEngineIni("saveloc= \t" + root_.path() + "My Saves\r\n");
  ASSERT_EQ(StartUp(), -1);
  EXPECT_EQ(gSaveLoc, root_ / "My Saves/");
  EXPECT_EQ(FileType(root_ / "My Saves/Settings/Settings.ini"), 1);
}

TEST(SaveFolder, ShortValuesFallBackToTheDocumentsFolder) {
  struct Case {
    const char* saveloc;
    const char* documents;
    const char* want;
  } cases[] = {
      {"/x/", "/home/p/Documents", "/home/p/Documents/Velquor/"},
      {"/xy/", "/home/p/Documents", "/xy/"},
      {"   ", "/home/p/Documents", "/home/p/Documents/Velquor/"},
      {"saves/games", "/d", "saves/games/"},
      {"", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveFolderFor(c.saveloc, c.documents), c.want) << c.saveloc;
}

// A settings file that cannot be made ends start-up with Error 1, naming what is at fault: the
// file when a folder, a pipe or a link to nowhere stands at its path, else the save folder. What
// stands there is left as it is, and no database is made.
TEST_F(StartUpTest, AnUncreatableSettingsFileEndsWithError1NamingIt) {
  struct Case {
    const char* what;
    std::function<void(const std::string& file)> make;
    bool names_the_file;
  } cases[] = {
      {"a folder", [](const std::string& file) { CreateDir(file); }, true},
      {"a link to nowhere",
       [&](const std::string& file) {
         ASSERT_EQ(symlink((root_ / "none/Settings.ini").c_str(), file.c_str()), 0);
       },
       true},
      {"a link to a pipe",
       [&](const std::string& file) {
         ASSERT_EQ(mkfifo((root_ / "pipe").c_str(), 0644), 0);
         ASSERT_EQ(symlink((root_ / "pipe").c_str(), file.c_str()), 0);
       },
       true},
      {"a pipe", [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, true},
      {"a save folder below a file",
       [&](const std::string&) {
         WriteFile(root_ / "plain", "x");
         WriteEngineIni("saveloc=" + root_.path() + "plain/save/\n");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove((root_ / "pipe").c_str());
    std::filesystem::remove_all(root_ / "save");
    WriteEngineIni("saveloc=" + root_.path() + "save/\n");
    CreateDir(root_ / "save");
    CreateDir(root_ / "save/Settings");
    const std::string file = root_ / "save/Settings/Settings.ini";
    c.make(file);
    struct stat before {};
    const bool there = lstat(file.c_str(), &before) == 0;
    notices_.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(StartUp(), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].rfind("Error 1: Unable to create ", 0), 0u) << notices_[0];
    EXPECT_NE(notices_[0].find(" for assistance."), std::string::npos);
    if (c.names_the_file) {
      EXPECT_EQ(notices_[0], std::string("Error 1: Unable to create the settings file:\n") + file +
                                 "\nPlease go to " + kSupportAddress + " for assistance.");
      EXPECT_NE(out.find("ERROR! >>>>>>>>>>>>>> Settings file could not be written: " + file),
                std::string::npos)
          << out;
    } else {
      EXPECT_EQ(notices_[0].rfind("Error 1: Unable to create save folder. Please go to ", 0), 0u);
      EXPECT_NE(out.find("ERROR! >>>>>>>>>>>>>> Save folder could not be created: " + root_.path() +
                         "plain/save/Settings/"),
                std::string::npos)
          << out;
    }
    struct stat after {};
    EXPECT_EQ(lstat(file.c_str(), &after) == 0, there);
    if (there) {
      EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    }
    EXPECT_EQ(FileType(root_ / "save/Database/VQ.db"), 0);
  }
}

// A link to a settings file not there yet, in a folder that is, is written through.
TEST_F(StartUpTest, ALinkToASettingsFileNotThereYetGetsTheDefaults) {
  WriteEngineIni("saveloc=" + root_.path() + "save/\n");
  CreateDir(root_ / "save");
  CreateDir(root_ / "save/Settings");
  CreateDir(root_ / "dotfiles");
  ASSERT_EQ(symlink((root_ / "dotfiles/Settings.ini").c_str(),
                    (root_ / "save/Settings/Settings.ini").c_str()),
            0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(StartUp(), -1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ReadFile(root_ / "dotfiles/Settings.ini").substr(0, 13), "screenw=800\r\n");
  EXPECT_TRUE(notices_.empty());
}

// A database file that cannot be opened (a folder, a link to a pipe, a link to nowhere that
// cannot be made, a database whose side files cannot be used, beside the end of its link or
// in the save folder) is named at start in an error line and one notice, and stays as it is; so
// does a test track linked to a pipe, with its error line.
TEST_F(StartUpTest, ADatabaseThatCannotBeOpenedIsNamedAtStartAndKept) {
  const std::string save = root_ / "home/Documents/Velquor/";
  const std::string file = save + "Database/VQ.db";
  const std::string track_file = save + "Tracks/Test_Track.trk";
  const std::string good = root_ / "good.db";
  ASSERT_EQ(mkfifo((root_ / "pipe").c_str(), 0644), 0);
  WriteFile(root_ / "empty", "");
  enum class Made { kFolder, kLink, kFile };
  struct Case {
    const char* what;
    Made made;
    const char* target;  // of the link
    std::string side;    // a side file made a link to `side_to`, "" for none
    const char* side_to;
  } cases[] = {
      {"a folder", Made::kFolder, nullptr, "", nullptr},
      {"a link to a pipe", Made::kLink, "pipe", "", nullptr},
      {"a link to nowhere", Made::kLink, "none/x", "", nullptr},
      {"a database whose wal is a link to an empty file", Made::kFile, nullptr, file + "-wal",
       "empty"},
      {"a database whose journal is a link to nowhere", Made::kFile, nullptr, file + "-journal",
       "none/x"},
      // Last, as it would hold the rest should it fail.
      {"a link to a database with a pipe at its journal", Made::kLink, "good.db", good + "-journal",
       nullptr},
  };
  // Should the refusal break, the pipe would hold the start for ever: end the test instead.
  alarm(120);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(root_ / "home/Documents");
    std::remove(good.c_str());
    std::remove((good + "-journal").c_str());
    CreateDir(root_ / "home/Documents");
    CreateDir(save);
    CreateDir(save + "Database");
    CreateDir(save + "Tracks");
    if (c.made == Made::kLink) {
      ASSERT_EQ(symlink((root_ / c.target).c_str(), file.c_str()), 0);
    } else if (c.made == Made::kFolder) {
      CreateDir(file);
    }
    // A sound database, whose side file is at fault.
    const std::string database = c.side.empty() ? "" : c.made == Made::kLink ? good : file;
    if (!database.empty()) {
      ASSERT_TRUE(CopyFile("incbin::Inc/VQ.db", database));
    }
    const std::string bytes = database.empty() ? "" : ReadFile(database);
    if (!c.side.empty() && c.side_to) {
      ASSERT_EQ(symlink((root_ / c.side_to).c_str(), c.side.c_str()), 0);
    } else if (!c.side.empty()) {
      ASSERT_EQ(mkfifo(c.side.c_str(), 0644), 0);
    }
    ASSERT_EQ(symlink((root_ / "pipe").c_str(), track_file.c_str()), 0);
    notices_.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(StartUp(), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(db.IsOpen());
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0], "The game's database could not be opened:\n" + file +
                               "\nRecords and options will not be saved in this run.");
    const size_t error = out.find("ERROR! >>>>>>>>>>>>>> Database could not be opened (");
    ASSERT_NE(error, std::string::npos) << out;
    EXPECT_EQ(out.substr(error, out.find('\r', error) - error).ends_with("): " + file), true)
        << out;
    if (!c.side.empty()) {
      EXPECT_NE(out.find(c.side + "): " + file), std::string::npos) << out;
    }
    EXPECT_NE(out.find("ERROR! >>>>>>>>>>>>>> File could not be written: " + track_file),
              std::string::npos)
        << out;
    struct stat st {};
    ASSERT_EQ(lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(c.made == Made::kLink     ? S_ISLNK(st.st_mode)
                : c.made == Made::kFolder ? S_ISDIR(st.st_mode)
                                          : S_ISREG(st.st_mode));
    if (!database.empty()) {
      EXPECT_EQ(ReadFile(database), bytes);
    }
    if (!c.side.empty()) {
      ASSERT_EQ(lstat(c.side.c_str(), &st), 0);
      EXPECT_TRUE(c.side_to ? S_ISLNK(st.st_mode) : S_ISFIFO(st.st_mode));
    }
    EXPECT_EQ(FileType(root_ / "none"), 0);
    EXPECT_EQ(ReadFile(root_ / "empty"), "");
    ASSERT_EQ(lstat(track_file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat((root_ / "pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    db.Close();
  }
  alarm(0);
}

TEST_F(StartUpTest, DocumentsFolderFromXdgSettings) {
  CreateDir(root_ / "home/.config");
  CreateDir(root_ / "home/Docs");
  WriteFile(root_ / "home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
  EXPECT_EQ(DocumentsFolder(), root_ / "home/Docs");
  // Pointing at home itself (no documents folder configured) means $HOME/Documents.
  WriteFile(root_ / "home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n");
  EXPECT_EQ(DocumentsFolder(), root_ / "home/Documents");
}

TEST(StartFacilities, OffersTheOggLoaderAndTheSoftwareMixer) {
  StartFacilities();
  TempDir dir;
  TSound snd = LoadSound(vqtest::MakeOgg(dir / "a.ogg", "-r 44100 -c 1", "synth 0.1 sine 440"), 0);
  EXPECT_TRUE(snd);
  SetAudioDeviceless(true);
  EXPECT_EQ(SetAudioDriver(kSoftwareAudioDriver), 1);
  EXPECT_TRUE(PlaySound(snd));
  SetAudioDriver("");
  SetAudioDeviceless(false);
}

// Start-up's handlers reach up from the editor: Escape while editing shows the editor menu with
// the list of saved tracks filled.
using StartUpHandlersTest = vqtest::FrontEndTest;

TEST_F(StartUpHandlersTest, LeavingEditingShowsTheEditorMenuWithItsList) {
  StartFacilities();
  TempDir save;
  gSaveLoc = save.path();
  WriteFile(gSaveLoc + "Tracks/Mine.trk", "x");
  track = TTrack::Create();
  track->mode = TTrack::kEditing;
  track->editing = true;
  qel_SetScreen("screen_start", 0);
  vqtest::PressKey(27);
  track->Update();
  EXPECT_EQ(track->mode, TTrack::kEditorMenu);
  EXPECT_EQ(qel_ScreenName(), "screen_editor");
  ASSERT_EQ(tbl_Editor_LoadTrack->CountItems(), 1);
  EXPECT_EQ(tbl_Editor_LoadTrack->GetText(0, 0), "Mine");
  track.reset();
  gSaveLoc.clear();
}
