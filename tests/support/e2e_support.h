// Helpers for the tests that start the real game: a virtual X server of their own at a chosen
// size, real X input through xdotool, screenshots of the whole screen, and the game's process.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics.h"
#include "support/test_support.h"

namespace vqtest {

// An Xvfb server on a free display number for the scope, one screen of width x height at 24
// bits. SDL lists exactly one display mode there: the screen's size, 32-bit, rate 0.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height);
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;
  // True when the server runs.
  bool ok() const { return pid_ > 0 && !display_.empty(); }
  // ":N".
  const std::string& display() const { return display_; }
  // Runs a shell command line with DISPLAY set to this screen; its exit status.
  int Run(const std::string& command) const;
  // What the command line writes to standard output.
  std::string Output(const std::string& command) const;
  // Moves the pointer to (x, y), then presses and lets go of the left button with pauses of a
  // few frames between.
  void Click(int x, int y) const;
  // Gives the game's window the focus, then presses and lets go of a key by its X name
  // ("Escape", "Return").
  void Key(const std::string& name) const;
  // Asks the game's window to close as a window manager does for its close button, with a
  // WM_DELETE_WINDOW message; false when the screen shows no such window.
  bool CloseWindow() const;
  // The whole screen, also written as a PNG file to path when given; empty on failure.
  TPixmap Shot(const std::string& path = "") const;

 private:
  std::unique_ptr<TempDir> fb_dir_;
  int pid_ = -1;
  std::string display_;
};

// The game's window on the screen as X reports it.
struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
};

// One run of the real game with HOME at home (its Documents folder the documents folder) on
// the screen, its standard error in home + "err.txt". Its standard output goes to home +
// "out.txt", or, with stop_at_output, into a pipe kept so full that the game stops at its first
// line of output until ReleaseOutput. The game is the built one, or a copy of it at binary (which
// finds its data folder beside it).
class GameRun {
 public:
  GameRun(const std::string& home, const VirtualScreen& screen, bool stop_at_output = false,
          const std::string& binary = VQ_GAME_BINARY);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;
  // Waits (up to 20 s) for the visible window titled "Velquor" to have the size; its place, or
  // all 0 when it did not come.
  WindowPlace WaitForWindow(int width, int height) const;
  // Lets the game write on and gives everything it wrote.
  std::string ReleaseOutput();
  // True once a line of the game's standard output holds text, waiting up to timeout_ms for it.
  bool WaitForLog(const std::string& text, int timeout_ms) const;
  // Sends the game SIGTERM, as the system does to end a program.
  void Terminate() const;
  // True once the game has ended, waiting up to timeout_ms for it (Wait then gives its status).
  bool Ended(int timeout_ms);
  // Waits (up to 30 s) for the game to end: its exit status, or -1 when it had to be killed.
  int Wait();

 private:
  std::string home_;
  const VirtualScreen& screen_;
  int pid_ = -1;
  int out_fd_ = -1;
  int status_ = -2;
};

// Writes the save folder's Settings/Settings.ini (save ends with "/") for a game of width x
// height at 32 bits, in a window unless fullscreen, in English at full detail, with the log on
// when debug.
void WriteGameSettings(const std::string& save, int width, int height, bool fullscreen, bool debug);

// The largest difference of one colour channel between the two pixels (0xAARRGGBB).
int ColourDistance(uint32_t a, uint32_t b);

}  // namespace vqtest
