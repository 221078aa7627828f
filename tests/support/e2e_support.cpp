#include "support/e2e_support.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "support/test_support.h"

namespace vqtest {

namespace {

void SleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

using Clock = std::chrono::steady_clock;

int MsSince(Clock::time_point start) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The frames the game draws after an input before the next one. The game reads its input after
// showing a frame. Its menus act on it before the next frame; a race or the editor act on it in
// their next update, and they update only as the clock moves on, not every frame. So after the
// frame that may come before the input reaches the game, there must be frames that lie at least
// kUpdateSpanMs apart (by the server's clock), and one more for the update's answer.
constexpr int kInputFrames = 4;
constexpr int kUpdateSpanMs = 50;
// And the least time after an input, for a game that draws faster than it updates.
constexpr int kInputPauseMs = 120;

// A window of the game that went while it was asked about gives an X error, which is no fault.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

// The topmost visible top-level window titled "Velquor", or 0.
Window GameWindow(Display* x) {
  Window root = DefaultRootWindow(x), parent = 0, *children = nullptr, found = 0;
  unsigned int count = 0;
  if (!XQueryTree(x, root, &root, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable) continue;
    char* name = nullptr;
    if (XFetchName(x, children[i], &name) && name) {
      if (std::string(name) == "Velquor") found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

// Waits up to timeout_ms for the child; its exit status, -1 when killed by a signal, or -2 when
// it still runs.
int WaitFor(int pid, int timeout_ms) {
  for (int waited = 0;; waited += 20) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r < 0 || waited >= timeout_ms) return -2;
    SleepMs(20);
  }
}

}  // namespace

VirtualScreen::VirtualScreen(int width, int height) {
  fb_dir_ = std::make_unique<TempDir>();
  int fds[2];
  if (pipe(fds) != 0) return;
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::string fd = std::to_string(fds[1]);
    // A black root window, repainted where a window goes; the screen's memory is also a file,
    // read for screenshots without asking the server.
    std::string fb = fb_dir_->path();
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-br",
           "-fbdir", fb.c_str(), "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // The server writes its display number once it listens.
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return;
  display_ = ":" + number;
  // A key held while a busy machine draws its frames slowly would repeat, as a player's does
  // after half a second: a second Escape, an extra letter. Test keys are pressed once.
  if (Display* x = XOpenDisplay(display_.c_str())) {
    XAutoRepeatOff(x);
    XCloseDisplay(x);
  }
}

VirtualScreen::~VirtualScreen() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  if (WaitFor(pid_, 5000) == -2) {
    kill(pid_, SIGKILL);
    WaitFor(pid_, 5000);
  }
}

int VirtualScreen::Run(const std::string& command) const {
  std::string line = "DISPLAY=" + display_ + " " + command;
  int rc = std::system(line.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string VirtualScreen::Output(const std::string& command) const {
  std::string line = "DISPLAY=" + display_ + " " + command;
  std::string out;
  if (FILE* p = popen(line.c_str(), "r")) {
    char buf[256];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

bool VirtualScreen::WaitForFrames(int frames, int timeout_ms, int span_ms) const {
  static const auto previous = XSetErrorHandler(IgnoreXError);
  (void)previous;
  const Clock::time_point start = Clock::now();
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) return false;
  int event_base = 0, error_base = 0;
  const Window window = GameWindow(x);
  if (!window || !XDamageQueryExtension(x, &event_base, &error_base)) {
    XCloseDisplay(x);
    return !window;
  }
  // Every frame the game shows is put into its window whole, down to its bottom edge; the
  // server's own pointer, shown over the editor, is drawn in small pieces that are no frames.
  XSelectInput(x, window, StructureNotifyMask);
  const Damage damage = XDamageCreate(x, window, XDamageReportRawRectangles);
  XSync(x, False);
  int seen = 0;
  bool gone = false;
  // The server's times of the second frame and of the one before the last.
  Time second = 0, last = 0, before_last = 0;
  auto enough = [&] {
    return seen >= frames && (span_ms <= 0 || static_cast<int>(before_last - second) >= span_ms);
  };
  while (!enough() && !gone) {
    while (XPending(x) > 0 && !enough() && !gone) {
      XEvent e;
      XNextEvent(x, &e);
      if (e.type == event_base + XDamageNotify) {
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
        if (d.area.x == 0 && d.area.width == d.geometry.width &&
            d.area.y + d.area.height == d.geometry.height) {
          ++seen;
          before_last = last;
          last = d.timestamp;
          if (seen == 2) second = d.timestamp;
        }
      } else if (e.type == UnmapNotify || e.type == DestroyNotify) {
        gone = true;
      }
    }
    if (enough() || gone) break;
    const int left = timeout_ms - MsSince(start);
    if (left <= 0) break;
    pollfd p{ConnectionNumber(x), POLLIN, 0};
    if (poll(&p, 1, std::min(left, 500)) == 0 && GameWindow(x) != window) gone = true;
  }
  XDamageDestroy(x, damage);
  XCloseDisplay(x);
  return enough() || gone;
}

namespace {

// Runs the xdotool command line, then waits for the game to take what it gave.
bool Input(const VirtualScreen& screen, const std::string& command, int at_least_ms) {
  const Clock::time_point start = Clock::now();
  screen.Run("xdotool " + command);
  const bool taken = screen.WaitForFrames(kInputFrames, kGenerousMs, kUpdateSpanMs);
  if (const int left = at_least_ms - MsSince(start); left > 0) SleepMs(left);
  return taken;
}

}  // namespace

bool VirtualScreen::Click(int x, int y, int button) const {
  const std::string b = std::to_string(button);
  bool taken =
      Input(*this, "mousemove " + std::to_string(x) + " " + std::to_string(y), kInputPauseMs);
  taken = Input(*this, "mousedown " + b, kInputPauseMs) && taken;
  return Input(*this, "mouseup " + b, kInputPauseMs) && taken;
}

bool VirtualScreen::Key(const std::string& name) const {
  return Hold(name, 0);
}

bool VirtualScreen::KeyThatEnds(const std::string& name) const {
  // Press and release go in one command, both before the window can change under them; the
  // game counts a press even when its release came in the same frame.
  Run("xdotool search --onlyvisible --name '^Velquor$' windowfocus %1 2>/dev/null");
  return Run("xdotool key " + name) == 0;
}

bool VirtualScreen::Hold(const std::string& keys, double seconds) const {
  // Without a window manager the keys go to the window that has the focus. They go as real
  // key events, so the key is let go of even when the window has gone at its press.
  Run("xdotool search --onlyvisible --name '^Velquor$' windowfocus %1 2>/dev/null");
  const bool taken =
      Input(*this, "keydown " + keys, std::max(kInputPauseMs, static_cast<int>(seconds * 1000)));
  return Input(*this, "keyup " + keys, kInputPauseMs) && taken;
}

bool VirtualScreen::Type(const std::string& text) const {
  Run("xdotool search --onlyvisible --name '^Velquor$' windowfocus %1 2>/dev/null");
  // One character a few frames, as a player types.
  bool taken = true;
  for (char c : text)
    taken = Input(*this, "type '" + std::string(1, c) + "'", kInputPauseMs) && taken;
  return taken;
}

bool VirtualScreen::CloseWindow() const {
  const std::string found =
      Output("xdotool search --onlyvisible --name '^Velquor$' 2>/dev/null | tail -n 1");
  const unsigned long id = std::strtoul(found.c_str(), nullptr, 10);
  if (id == 0) return false;
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = id;
  e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(x, id, False, NoEventMask, &e) != 0;
  XSync(x, False);
  XCloseDisplay(x);
  return sent;
}

TPixmap VirtualScreen::Shot(const std::string& path) const {
  // The file is an XWD image: a header of big-endian 32-bit fields, the colour map, the pixels.
  // The server draws into it as it goes: while it is grabbed it draws nothing else, so the read
  // never catches a frame half drawn over the one before.
  Display* x = XOpenDisplay(display_.c_str());
  if (x) {
    XGrabServer(x);
    XSync(x, False);
  }
  std::string xwd = ReadFile(fb_dir_->path() + "Xvfb_screen0");
  if (x) {
    XUngrabServer(x);
    XCloseDisplay(x);
  }
  auto field = [&](size_t i) {
    if (xwd.size() < 4 * i + 4) return 0u;
    const auto* p = reinterpret_cast<const unsigned char*>(xwd.data()) + 4 * i;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  };
  const uint32_t header = field(0), width = field(4), height = field(5), lsb_first = field(7) == 0;
  const uint32_t bits = field(11), line = field(12), colours = field(19);
  const size_t start = header + 12 * static_cast<size_t>(colours);
  if (bits != 32 || width == 0 || xwd.size() < start + static_cast<size_t>(line) * height)
    return nullptr;
  TPixmap shot = CreatePixmap(static_cast<int>(width), static_cast<int>(height));
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(xwd.data()) + start + y * line + 4 * x;
      uint32_t v =
          lsb_first
              ? (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0]
              : (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
      WritePixel(shot, static_cast<int>(x), static_cast<int>(y), 0xFF000000u | (v & 0xFFFFFFu));
    }
  if (!path.empty()) SavePixmapPNG(shot, path);
  return shot;
}

TPixmap VirtualScreen::ShotWhen(const std::function<bool(const TPixmap&)>& test,
                                int timeout_ms) const {
  const Clock::time_point start = Clock::now();
  do {
    TPixmap shot = Shot();
    if (shot && test(shot)) return shot;
    SleepMs(30);
  } while (MsSince(start) < timeout_ms);
  return nullptr;
}

GameRun::GameRun(const std::string& home, const VirtualScreen& screen, bool stop_at_output,
                 const std::string& binary_path)
    : game_dir_(std::make_unique<TempDir>()), home_(home), screen_(screen) {
  // The game finds its data folder by its own name beside its executable (the link's folder,
  // as the system reports it): a hard link, or a copy where the build lies on another file
  // system, and a symbolic link to the data folder beside it.
  namespace fs = std::filesystem;
  const fs::path built(VQ_GAME_BINARY);
  const fs::path game = game_dir_->path() + built.filename().string();
  std::error_code error;
  fs::create_hard_link(built, game, error);
  if (error) fs::copy_file(built, game, error);
  const std::string app = built.filename().string() + ".app";
  fs::create_directory_symlink(built.parent_path() / app, game_dir_->path() + app, error);
  // A copy of the game made by the test already has a folder (and a log) of its own.
  const std::string binary = binary_path.empty() ? game.string() : binary_path;
  log_file_ =
      (fs::path(binary).parent_path() / (fs::path(binary).stem().string() + ".log")).string();

  int fds[2] = {-1, -1};
  if (stop_at_output) {
    if (pipe(fds) != 0) return;
    // One page of room, all but a few bytes taken: the game's first line cannot go in.
    fcntl(fds[1], F_SETPIPE_SZ, 4096);
    int room = fcntl(fds[1], F_GETPIPE_SZ);
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    std::string filler(static_cast<size_t>(room - 4), '.');
    ssize_t written = write(fds[1], filler.data(), filler.size());
    (void)written;
    fcntl(fds[1], F_SETFL, 0);
  }
  pid_ = fork();
  if (pid_ == 0) {
    int out = stop_at_output ? fds[1]
                             : open((home + "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open((home + "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    if (stop_at_output) close(fds[0]);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + ".config").c_str(), 1);
    setenv("DISPLAY", screen.display().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The game meets the signals as a program started from a desktop does, also when the tests
    // were started to ignore the one a closed terminal sends.
    signal(SIGHUP, SIG_DFL);
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (stop_at_output) {
    close(fds[1]);
    out_fd_ = fds[0];
  }
}

GameRun::~GameRun() {
  if (out_fd_ >= 0) close(out_fd_);
  if (pid_ > 0 && status_ == -2) {
    kill(pid_, SIGKILL);
    WaitFor(pid_, 5000);
  }
}

WindowPlace GameRun::WaitForWindow(int width, int height) const {
  WindowPlace place;
  for (const Clock::time_point start = Clock::now(); MsSince(start) < kGenerousMs;) {
    std::istringstream in(screen_.Output(
        "xdotool search --onlyvisible --name '^Velquor$' getwindowgeometry --shell 2>/dev/null"));
    WindowPlace seen;
    for (std::string line; std::getline(in, line);) {
      auto value = [&](const char* key) {
        return std::atoi(line.c_str() + std::string(key).size());
      };
      if (line.rfind("X=", 0) == 0) seen.x = value("X=");
      if (line.rfind("Y=", 0) == 0) seen.y = value("Y=");
      if (line.rfind("WIDTH=", 0) == 0) seen.width = value("WIDTH=");
      if (line.rfind("HEIGHT=", 0) == 0) seen.height = value("HEIGHT=");
    }
    if (seen.width == width && seen.height == height) return seen;
    SleepMs(100);
  }
  return place;
}

WindowPlace GameRun::PastTheSettingsWindow(int width, int height) const {
  if (WaitForWindow(600, 400).width == 0 || !screen_.WaitForFrames(3)) return {};
  if (!screen_.KeyThatEnds("Return")) return {};
  return WaitForWindow(width, height);
}

std::string GameRun::ReleaseOutput() {
  std::string out;
  if (out_fd_ < 0) return out;
  char buf[4096];
  // Up to 30 s of silence: a game that neither writes nor ends is left to Wait. A signal (the
  // end of an xdotool run started by another thread of the test) only interrupts the wait.
  pollfd p{out_fd_, POLLIN, 0};
  for (;;) {
    const int ready = poll(&p, 1, 30000);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    const ssize_t n = read(out_fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  close(out_fd_);
  out_fd_ = -1;
  size_t start = out.find_first_not_of('.');
  return start == std::string::npos ? "" : out.substr(start);
}

bool GameRun::WaitForLog(const std::string& text, int timeout_ms, int times) const {
  for (const Clock::time_point start = Clock::now();;) {
    const std::string out = ReadFile(home_ + "out.txt");
    int found = 0;
    for (size_t at = out.find(text); at != std::string::npos && found < times;
         at = out.find(text, at + text.size()))
      ++found;
    if (found >= times) return true;
    if (MsSince(start) >= timeout_ms) return false;
    SleepMs(100);
  }
}

std::string GameRun::LogFile() const {
  return log_file_;
}

void GameRun::Terminate(int sig) const {
  if (pid_ > 0 && status_ == -2) kill(pid_, sig);
}

bool GameRun::Ended(int timeout_ms) {
  if (pid_ <= 0) return true;
  if (status_ == -2) status_ = WaitFor(pid_, timeout_ms);
  return status_ != -2;
}

int GameRun::Wait() {
  if (pid_ <= 0) return -1;
  if (status_ != -2) return status_;
  status_ = WaitFor(pid_, kGenerousMs);
  if (status_ == -2) {
    kill(pid_, SIGKILL);
    WaitFor(pid_, 5000);
    status_ = -1;
  }
  return status_;
}

void WriteGameSettings(const std::string& save, int width, int height, bool fullscreen,
                       bool debug) {
  WriteFile(save + "Settings/Settings.ini",
            "screenw=" + std::to_string(width) + "\r\nscreenh=" + std::to_string(height) +
                "\r\nbitdepth=32\r\nhertz=0\r\nfullscreen=" + (fullscreen ? "1" : "0") +
                "\r\nlanguage=en\r\ndetail=1\r\ndebug=" + (debug ? "1" : "0") + "\r\n");
}

bool WaitUntil(const std::function<bool()>& done, int timeout_ms) {
  const Clock::time_point start = Clock::now();
  for (;;) {
    if (done()) return true;
    if (MsSince(start) >= timeout_ms) return false;
    SleepMs(100);
  }
}

TPixmap WaitForPreRacePrompt(const VirtualScreen& screen, const GameRun& game, int fades) {
  static const TPixmap instructions = LoadPixmap(VQ_SOURCE_DIR "/data/Inc/Instrucs.png");
  if (!instructions || !game.WaitForLog("FadeMusic", kGenerousMs, fades)) return nullptr;
  return screen.ShotWhen([&](const TPixmap& s) { return ShowsPicture(s, instructions, 0, 0); });
}

bool ShowsPicture(const TPixmap& shot, const TPixmap& picture, int x, int y) {
  if (!shot || !picture) return false;
  int samples = 0, misses = 0;
  for (int py = 5; py < PixmapHeight(picture); py += 37)
    for (int px = 5; px < PixmapWidth(picture); px += 41) {
      const uint32_t want = ReadPixel(picture, px, py);
      if ((want >> 24) != 0xFF) continue;
      ++samples;
      if (ColourDistance(ReadPixel(shot, x + px, y + py), want) > 8) ++misses;
    }
  return samples > 0 && misses * 50 <= samples;
}

int ColourDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) {
    int x = static_cast<int>((a >> shift) & 0xFF), y = static_cast<int>((b >> shift) & 0xFF);
    d = std::max(d, std::abs(x - y));
  }
  return d;
}

}  // namespace vqtest
