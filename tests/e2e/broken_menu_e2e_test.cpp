// Starts a copy of the real game whose menu file is cut short or missing: it must end with a
// notice that names the file, not leave a window whose buttons do nothing. Writes
// <build>/e2e/broken_menu.png where the notice can be shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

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

// The start screen's file cut short, then missing: either way the game ends with a notice
// before the settings window draws, and says once, on a line of its own, what is wrong.
TEST(BrokenMenuFile, EndsTheGameWithANoticeThatNamesIt) {
  struct Case {
    const char* what;
    bool cut;             // cut in half, else deleted
    const char* message;  // what follows the file's path
  } cases[] = {
      {"cut short", true, "' cannot be read: line "},
      {"missing", false, "' not found: no file holds the screen 'screen_start'\n"},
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
    const std::string start = data + "Skin/Screens/start.xml";
    const std::string xml = vqtest::ReadFile(start);
    ASSERT_FALSE(xml.empty());
    if (c.cut)
      vqtest::WriteFile(start, xml.substr(0, xml.size() / 2));
    else
      fs::remove(start);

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
    const std::string header = "The game's menus cannot be built:\nskin file '";
    const size_t at = err.find(header);
    ASSERT_NE(at, std::string::npos) << err;
    EXPECT_NE(err.find("Skin/Screens/start.xml" + std::string(c.message), at), std::string::npos)
        << err;
    EXPECT_EQ(err.find(header, at + 1), std::string::npos) << err;
    EXPECT_TRUE(at == 0 || err[at - 1] == '\n') << err;
    EXPECT_EQ(err.back(), '\n') << err;
    // Nothing of the broken menus was saved.
    EXPECT_EQ(vqtest::ReadFile(home / "Documents/Velquor/Settings/Settings.ini"),
              "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\n"
              "language=en\r\ndetail=1\r\ndebug=0\r\n");
  }
}
