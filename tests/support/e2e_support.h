// Helpers for the tests that start the real game: a virtual X server of their own at a chosen
// size, real X input through xdotool, screenshots of the whole screen, and the game's process.
//
// These tests must hold on a machine busy with other work, where the game may draw a frame a
// second. They never sleep for a time that assumes a speed: they wait, up to kGenerousMs, for
// what they must see (a window, a log line, a file, pixels: ShotWhen), and every input they give
// waits for the frames the game draws after it (WaitForFrames), so the game has read each press,
// each release and the pointer's place before the next comes. The game reads its input between
// frames and acts on a click where the pointer is then: Click holds the pointer still until the
// game has taken it. A key that ends the window it goes to waits for no frame (KeyThatEnds):
// the game may end there, or go on in the same window and stop before it draws a frame.
#pragma once

#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics.h"
#include "support/test_support.h"

namespace vqtest {

// How long a whole-game test waits for what it must see before it gives up: long enough for a
// start, a loading screen or a race's set-up on a machine with several times more work than
// cores.
inline constexpr int kGenerousMs = 90000;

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
  // Waits for the game's window (the topmost visible one titled "Velquor") to draw this many
  // whole frames after the call, the second and the one before the last at least span_ms apart.
  // False when they did not come within timeout_ms; true once they came, or when there is no
  // such window (any more: closed, or replaced by another).
  bool WaitForFrames(int frames, int timeout_ms = kGenerousMs, int span_ms = 0) const;
  // Moves the pointer to (x, y), then presses and lets go of the mouse button (1 left, 3 right),
  // each step followed by a few of the game's frames (and at least a tenth of a second), so
  // the game sees the pointer there, the button down in one frame and up in a later one. The
  // pointer stays at (x, y). False when the game's window drew too few frames after a step.
  bool Click(int x, int y, int button = 1) const;
  // Gives the game's window the focus, then presses and lets go of a key by its X name
  // ("Escape", "Return"), each followed by a few of the game's frames. False as for Click.
  bool Key(const std::string& name) const;
  // Gives the game's window the focus, then presses and lets go of a key that ends that window
  // or what it shows (the settings window's Return or Escape) without waiting for any frame
  // after it: the game may end, or go on in the same window and stop before it draws (its
  // output held). The test then waits for what the key must bring: the game's window, a log
  // line, the game's end. False when the key could not be sent.
  bool KeyThatEnds(const std::string& name) const;
  // Holds the keys (xdotool's names joined by "+", "Control_L+m") down for at least the seconds
  // and a few frames, then lets go of them and waits for a few frames. False as for Click.
  bool Hold(const std::string& keys, double seconds) const;
  // Types the text through the keyboard, each character followed by a few of the game's frames.
  bool Type(const std::string& text) const;
  // Asks the game's window to close as a window manager does for its close button, with a
  // WM_DELETE_WINDOW message; false when the screen shows no such window.
  bool CloseWindow() const;
  // The whole screen, also written as a PNG file to path when given; empty on failure.
  TPixmap Shot(const std::string& path = "") const;
  // The first screenshot within timeout_ms for which the test holds, or none.
  TPixmap ShotWhen(const std::function<bool(const TPixmap&)>& test,
                   int timeout_ms = kGenerousMs) const;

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
// line of output until ReleaseOutput. The game writes its log file beside its executable, so
// each run starts a link to the game of its own, in a folder of its own beside a link to the
// data folder: runs side by side never share a log. A test that made a copy of the game (which
// finds its data folder beside it) passes it as binary instead.
class GameRun {
 public:
  GameRun(const std::string& home, const VirtualScreen& screen, bool stop_at_output = false,
          const std::string& binary = "");
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;
  // Waits (up to kGenerousMs) for the visible window titled "Velquor" to have the size; its
  // place, or all 0 when it did not come.
  WindowPlace WaitForWindow(int width, int height) const;
  // Waits for the settings window to draw, takes its settings as they stand with Return and
  // waits for the game's window of width x height: its place, or all 0 when either did not come.
  WindowPlace PastTheSettingsWindow(int width, int height) const;
  // Lets the game write on and gives everything it wrote.
  std::string ReleaseOutput();
  // True once the game's standard output holds text (at least times times), waiting up to
  // timeout_ms for it.
  bool WaitForLog(const std::string& text, int timeout_ms, int times = 1) const;
  // The log file that this run's game writes in debug mode.
  std::string LogFile() const;
  // Sends the game a signal: SIGTERM, as the system does to end a program, or another one
  // (SIGHUP, as a closed terminal sends).
  void Terminate(int sig = SIGTERM) const;
  // True once the game has ended, waiting up to timeout_ms for it (Wait then gives its status).
  bool Ended(int timeout_ms);
  // Waits (up to kGenerousMs) for the game to end: its exit status, or -1 when it had to be
  // killed.
  int Wait();

 private:
  std::unique_ptr<TempDir> game_dir_;
  std::string home_;
  std::string log_file_;
  const VirtualScreen& screen_;
  int pid_ = -1;
  int out_fd_ = -1;
  int status_ = -2;
};

// Writes the save folder's Settings/Settings.ini (save ends with "/") for a game of width x
// height at 32 bits, in a window unless fullscreen, in English at full detail, with the log on
// when debug.
void WriteGameSettings(const std::string& save, int width, int height, bool fullscreen, bool debug);

// True once done() holds, asking it again every tenth of a second for up to timeout_ms.
bool WaitUntil(const std::function<bool()>& done, int timeout_ms = kGenerousMs);

// Waits (up to kGenerousMs) for the pre-race prompt, the fades-th time the music fades for one,
// and for its instructions to stand whole on the screen (the game's window at the screen's
// corner): the shot that shows them, or none.
TPixmap WaitForPreRacePrompt(const VirtualScreen& screen, const GameRun& game, int fades = 1);

// The largest difference of one colour channel between the two pixels (0xAARRGGBB).
int ColourDistance(uint32_t a, uint32_t b);

// True when the picture stands in the shot with its top-left corner at (x, y): of a sample of
// its opaque pixels, every 37th row and 41st column, all but one in 50 within 8 of the shot's
// colour (the game's debug figures may stand over a few).
bool ShowsPicture(const TPixmap& shot, const TPixmap& picture, int x, int y);

}  // namespace vqtest
