// Small helpers shared by the tests: temporary folders, files, and captured log lines.
#pragma once

#include <string>
#include <vector>

namespace vqtest {

// A fresh folder below the system's temporary folder, removed with everything in it at the end
// of the scope. Its path ends with "/".
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// Writes bytes to a file, creating the folders above it.
void WriteFile(const std::string& path, const std::string& bytes);

// The bytes of a file, or "" when it cannot be read.
std::string ReadFile(const std::string& path);

// While it lives, no file of the process may grow past the given size, as on a disk that
// refuses a write part-way: the write fails instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long old_limit_ = 0;
  void (*old_handler_)(int) = nullptr;
};

// Switches the application log on into a file in a temporary folder and gathers every line;
// switches it off again at the end of the scope.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // True when some line contains the text.
  bool Contains(const std::string& text) const;

 private:
  TempDir dir_;
  std::vector<std::string> lines_;
};

// For the child of a death test: takes away every way a notice box could show, so that a notice
// falls back at once. No notice or end-of-program hook, no X or Wayland display, no helper
// program on the path; should a box show all the same, an alarm ends the child within a minute.
void NoNoticeBoxCanShow();

// The data folder that the build copies beside the game.
inline std::string DataDir() {
  return VQ_TEST_DATA_DIR;
}

// A fixture file below tests/fixtures/.
inline std::string Fixture(const std::string& name) {
  return std::string(VQ_FIXTURES_DIR) + name;
}

}  // namespace vqtest
