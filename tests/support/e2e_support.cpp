#include "support/e2e_support.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "support/test_support.h"

namespace vqtest {

namespace {

void SleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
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
  if (!number.empty()) display_ = ":" + number;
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

void VirtualScreen::Click(int x, int y) const {
  Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
      " sleep 0.15 mousedown 1 sleep 0.15 mouseup 1 sleep 0.3");
}

void VirtualScreen::Key(const std::string& name) const {
  // Without a window manager the keys go to the window that has the focus. They go as real
  // key events, so the key is let go of even when the window has gone at its press.
  Run("xdotool search --onlyvisible --name '^Velquor$' windowfocus %1 2>/dev/null");
  Run("xdotool keydown " + name + " sleep 0.15 keyup " + name + " sleep 0.2");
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
  std::string xwd = ReadFile(fb_dir_->path() + "Xvfb_screen0");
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

GameRun::GameRun(const std::string& home, const VirtualScreen& screen, bool stop_at_output,
                 const std::string& binary)
    : home_(home), screen_(screen) {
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
  for (int waited = 0; waited < 20000; waited += 100) {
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

bool GameRun::WaitForLog(const std::string& text, int timeout_ms) const {
  for (int waited = 0;; waited += 100) {
    if (ReadFile(home_ + "out.txt").find(text) != std::string::npos) return true;
    if (waited >= timeout_ms) return false;
    SleepMs(100);
  }
}

void GameRun::Terminate() const {
  if (pid_ > 0 && status_ == -2) kill(pid_, SIGTERM);
}

bool GameRun::Ended(int timeout_ms) {
  if (pid_ <= 0) return true;
  if (status_ == -2) status_ = WaitFor(pid_, timeout_ms);
  return status_ != -2;
}

int GameRun::Wait() {
  if (pid_ <= 0) return -1;
  if (status_ != -2) return status_;
  status_ = WaitFor(pid_, 30000);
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

int ColourDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) {
    int x = static_cast<int>((a >> shift) & 0xFF), y = static_cast<int>((b >> shift) & 0xFF);
    d = std::max(d, std::abs(x - y));
  }
  return d;
}

}  // namespace vqtest
