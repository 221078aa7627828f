// Plays the real game on an X server of its own with real mouse and key events: through the
// settings window, a quick race set up down to the ship (which announces the race and comes
// back), a control rebound on the options screen, and out through the exit button.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/settings_file.h"
#include "platform/database.h"
#include "platform/files.h"
#include "support/db_support.h"
#include "support/gadget_rect_support.h"
#include "support/test_support.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Starts a program with arguments, with the variables of env set over this process's; its pid,
// or -1.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e; ++e) envp.push_back(*e);  // the first of a name counts
  envp.push_back(nullptr);
  pid_t pid = -1;
  return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

// The process's exit status once it has ended within the time, else -1 (it is then killed).
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(50ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

// An X server of the test's own, so that no other test's window lies under the pointer.
class PrivateX {
 public:
  PrivateX() {
    for (int n = 150 + getpid() % 50; n < 400; ++n)
      if (FileType("/tmp/.X" + std::to_string(n) + "-lock") == 0) {
        display_ = ":" + std::to_string(n);
        break;
      }
    pid_ = Spawn({"Xvfb", display_, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    for (int i = 0; i < 100 && !ready_; ++i) {
      std::this_thread::sleep_for(100ms);
      ready_ = X("getdisplaygeometry >/dev/null 2>&1") == 0;
    }
  }
  ~PrivateX() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool ready() const { return ready_; }
  const std::string& display() const { return display_; }
  // Runs xdotool on this display; its status.
  int X(const std::string& arguments) const {
    return std::system(("DISPLAY=" + display_ + " xdotool " + arguments).c_str());
  }

 private:
  std::string display_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

class FrontEndE2e : public ::testing::Test {
 protected:
  // Points at the middle of the gadget, presses and lets go, a few frames apart.
  void Click(const std::string& path) {
    vqtest::GadgetRect g = layout_->Rect(path);
    ASSERT_FALSE(g.empty()) << path;
    x_.X("mousemove " + std::to_string(window_.x + g.MidX()) + " " +
         std::to_string(window_.y + g.MidY()));
    std::this_thread::sleep_for(150ms);
    x_.X("mousedown 1");
    std::this_thread::sleep_for(150ms);
    x_.X("mouseup 1");
    std::this_thread::sleep_for(600ms);
  }
  void Key(const std::string& keysym) {
    x_.X("key " + keysym);
    std::this_thread::sleep_for(600ms);
  }

  void TearDown() override {
    if (game_ > 0) WaitFor(game_, 0ms);  // a game left running is stopped
  }

  PrivateX x_;
  pid_t game_ = -1;
  vqtest::GadgetRect window_;
  std::unique_ptr<vqtest::ShippedLayout> layout_;
};

// Disabled until start-up shows the settings window and opens the game window.
TEST_F(FrontEndE2e, DISABLED_SetsUpARaceRebindsLeftAndLeavesThroughTheExitButton) {
  ASSERT_TRUE(x_.ready());
  vqtest::TempDir home;
  const std::string save = home / "Documents/Velquor/";
  // A window, not the full screen: the settings window keeps this choice on Enter.
  vqtest::WriteFile(save + "Settings/Settings.ini",
                    "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=0\r\n"
                    "language=en\r\ndetail=1\r\ndebug=0\r\n");
  game_ = Spawn({VQ_GAME_BINARY}, {"HOME=" + home.path(), "XDG_CONFIG_HOME=" + home / ".config",
                                   "DISPLAY=" + x_.display(), "SDL_AUDIODRIVER=dummy"});
  ASSERT_GT(game_, 0);

  vqtest::GadgetRect settings = vqtest::FindWindow(x_.display(), "Velquor", 20000);
  ASSERT_EQ(settings.w, 600) << "no settings window";
  std::this_thread::sleep_for(500ms);
  Key("Return");
  window_ = vqtest::FindWindow(x_.display(), "Velquor", 30000, 600, 400);
  ASSERT_FALSE(window_.empty()) << "no game window";
  // The accepted settings give the window's size, the GUI its layout.
  const std::string ini = save + "Settings/Settings.ini";
  const int width = static_cast<int>(LoadVariable(ini, "screenw", 800, 12000));
  const int height = static_cast<int>(LoadVariable(ini, "screenh", 600, 12000));
  EXPECT_EQ(window_.w, width);
  layout_ = std::make_unique<vqtest::ShippedLayout>(width, height);
  std::this_thread::sleep_for(3s);  // the loading screen

  // A quick race: Normal, Easy, the first track, the first ship; the race says it is coming
  // and the title music fades back in on the start screen.
  Click("pan_start/btn_quickrace");
  Click("pan_chooseracetype/btn_normalrace");
  Click("pan_choosedifficulty/btn_easy");
  Click("pan_choosetrack/btn_ok");
  Click("pan_chooseship/btn_ok");
  Key("Return");
  std::this_thread::sleep_for(4s);

  // Steer left rebound to A, held a while as a player would, then OK.
  Click("pan_start/btn_options");
  Click("pan_options/btn_left");
  x_.X("keydown a");
  std::this_thread::sleep_for(250ms);
  x_.X("keyup a");
  std::this_thread::sleep_for(600ms);
  Click("pan_options/btn_ok");

  Click("pan_exitgame/btn_ExitGame");
  EXPECT_EQ(WaitFor(game_, 20s), 0);
  game_ = -1;
  layout_.reset();

  TSQLiter options;
  ASSERT_EQ(options.Open(save + "Database/VQ.db", 1), kSqlOk);
  EXPECT_EQ(vqtest::QueryColumn(options, "SELECT keyleft FROM options WHERE id = 1", "keyleft"),
            (std::vector<std::string>{"65"}));
}

}  // namespace
