/*
 * Implements the shared test helpers as scoped objects that change process state and undo it.
 * TempDir makes a unique folder with mkdtemp and removes it with everything inside. LogCapture
 * owns one to hold the log file while a callback gathers the lines. FileSizeLimit lowers
 * RLIMIT_FSIZE and ignores SIGXFSZ. NoNoticeBoxCanShow removes hooks and display settings in a
 * death-test child.
 */
#include "support/test_support.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "platform/system.h"

namespace fs = std::filesystem;

namespace vqtest {

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "vqtest-XXXXXX").string();
  char* made = mkdtemp(tmpl.data());
  // If mkdtemp fails, the template path is kept as it is, with its "XXXXXX".
  path_ = std::string(made ? made : tmpl.c_str()) + "/";
}

TempDir::~TempDir() {
  std::error_code ec;
  // Owner permissions are added to the folder and to everything below it, so a read-only file or
  // folder made by a test does not stop remove_all. Errors are gathered in ec and ignored.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto& e : fs::recursive_directory_iterator(path_, ec))
    fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  fs::path p(path);
  // Parent folders are created first; a bare file name has no parent and is written in the working
  // folder.
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file gives "", the same as an empty file.
  if (!in) return "";
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

LogCapture::LogCapture() {
  SetAppLogPath(dir_ / "test.log");
  AppLogMode(1, [this](const std::string& line) { lines_.push_back(line); });
  // Cleared after switching on, so no line logged while switching is kept.
  lines_.clear();
}

LogCapture::~LogCapture() {
  AppLogMode(0);
  SetAppLogPath("");
}

bool LogCapture::Contains(const std::string& text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  old_limit_ = limit.rlim_cur;
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
  // process. The old handler is kept for the destructor.
  old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit changes; the hard limit read above stays.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  // The limits are read again so the current hard limit is kept when the soft one is restored.
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = old_limit_;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, old_handler_);
}

void NoNoticeBoxCanShow() {
  SetNotifyHook(nullptr);
  SetEndProgramHook(nullptr);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("XDG_RUNTIME_DIR");        // where a Wayland display is looked for without a name
  setenv("PATH", "/nonexistent", 1);  // SDL would start zenity to show a box
  // SIGALRM's default action ends the child after 60 seconds.
  alarm(60);
}

}  // namespace vqtest
