// Starts a copy of the real game whose menu file is cut short or missing, or whose tuning file
// (the menus' colours among its values) is missing: it must end with a notice that names the
// file, not leave a window whose buttons do nothing or cannot be seen. Writes
// <build>/e2e/broken_menu.png where the notice can be shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/e2e_support.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// The X id of a visible window titled like the game whose size is not the settings window's:
// the notice; 0 while there is none.
std::string NoticeWindow(const vqtest::VirtualScreen& screen) {
  std::istringstream ids(
      screen.Output("xdotool search --onlyvisible --name '^Velquor$' 2>/dev/null"));
  for (std::string id; std::getline(ids, id);) {
    std::string shape = screen.Output("xdotool getwindowgeometry --shell " + id + " 2>/dev/null");
    if (shape.find("WIDTH=") != std::string::npos &&
        (shape.find("WIDTH=600\n") == std::string::npos ||
         shape.find("HEIGHT=400\n") == std::string::npos))
      return id;
  }
  return "";
}

}  // namespace

// The start screen's file cut short, then missing, and the tuning file missing or a folder in
// its place: each way the game ends with a notice before the settings window draws, and says
// once, on a line of its own, what is wrong. A broken menu file is found once the save folder is
// in place; a tuning file is needed first, before anything is written.
TEST(BrokenMenuFile, EndsTheGameWithANoticeThatNamesIt) {
  enum Break { kCut, kDelete, kFolder };
  struct Case {
    const char* what;
    const char* file;     // below the data folder
    Break how;            // cut in half, deleted, or a folder put in its place
    const char* header;   // what the message begins with, once, at the start of a line
    const char* message;  // what follows the file's path
    bool saves_folder;    // the save folder is made with the default settings file
  } cases[] = {
      {"menu file cut short", "Skin/Screens/start.xml", kCut,
       "The game's menus cannot be built:\nskin file '", "' cannot be read: line ", true},
      {"menu file missing", "Skin/Screens/start.xml", kDelete,
       "The game's menus cannot be built:\nskin file '",
       "' not found: no file holds the screen 'screen_start'\n", true},
      {"tuning file missing", "Settings/Engine.ini", kDelete, "tuning file '", "' not found\n",
       false},
      {"tuning file a folder", "Settings/Engine.ini", kFolder, "tuning file '",
       "' cannot be opened\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vqtest::VirtualScreen screen(1024, 768);
    ASSERT_TRUE(screen.ok());
    vqtest::TempDir home, copy;
    // The game finds its data folder beside itself, so the copy gets its own.
    const std::string data = copy / "velquor.app/Contents/Resources/Data/";
    fs::copy_file(VQ_GAME_BINARY, copy / "velquor");
    fs::create_directories(data);
    fs::copy(vqtest::DataDir(), data, fs::copy_options::recursive);
    const std::string file = data + c.file;
    const std::string text = vqtest::ReadFile(file);
    ASSERT_FALSE(text.empty());
    if (c.how == kCut)
      vqtest::WriteFile(file, text.substr(0, text.size() / 2));
    else
      fs::remove(file);
    if (c.how == kFolder) fs::create_directory(file);

    vqtest::GameRun game(home.path(), screen, false, copy / "velquor");
    // The notice shows where the system can draw one (an X server without core fonts cannot,
    // and the message then goes to standard error alone); either way the game must end.
    std::string notice;
    vqtest::WaitUntil([&] {
      notice = NoticeWindow(screen);
      return !notice.empty() || game.Ended(0);
    });
    if (!notice.empty()) {
      fs::create_directories(std::string(VQ_BINARY_DIR) + "/e2e");
      screen.Shot(std::string(VQ_BINARY_DIR) + "/e2e/broken_menu.png");
      // The game waits for the notice to be closed: Return closes it, pressed again until the
      // notice has taken it.
      EXPECT_FALSE(game.Ended(500));
      vqtest::WaitUntil([&] {
        screen.Run("xdotool windowfocus " + notice + " key Return 2>/dev/null");
        return game.Ended(1000);
      });
    }
    // It ends with the status of a missing language file, having named the file once, on a
    // line of its own.
    EXPECT_EQ(game.Wait(), 255);
    const std::string err = vqtest::ReadFile(home / "err.txt");
    const size_t at = err.find(c.header);
    ASSERT_NE(at, std::string::npos) << err;
    EXPECT_NE(err.find(c.file + std::string(c.message), at), std::string::npos) << err;
    EXPECT_EQ(err.find(c.header, at + 1), std::string::npos) << err;
    EXPECT_TRUE(at == 0 || err[at - 1] == '\n') << err;
    EXPECT_EQ(err.back(), '\n') << err;
    if (c.saves_folder) {
      // Nothing of the broken menus was saved.
      EXPECT_EQ(vqtest::ReadFile(home / "Documents/Velquor/Settings/Settings.ini"),
                "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\n"
                "language=en\r\ndetail=1\r\ndebug=0\r\n");
    } else {
      // Nothing was written: the home folder holds only what the test caught of the output.
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(home.path()))
        names.push_back(entry.path().filename().string());
      std::sort(names.begin(), names.end());
      EXPECT_EQ(names, (std::vector<std::string>{"err.txt", "out.txt"}));
    }
  }
}
