/*
 * One log for the whole run. AppLogMode switches g_on and owns the open file and the callback;
 * AppLog and AppLogOrPrint pass messages to WriteLineOut. WriteLineOut opens the file lazily and
 * writes each line to the file, to standard output and to the callback. g_created remembers the
 * path created in this run, so switching the log off and on again appends to it instead of
 * emptying it.
 */
#include "platform/log.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {
bool g_on = false;
FILE* g_file = nullptr;
AppLogCallback g_callback;
std::string g_path_override;
std::string g_created;  // the log file this run has created, appended to when opened again

// Opens the log file: the run's first opening creates it anew, later ones append to it.
void OpenLogFile() {
  std::string path = AppLogPath();
  bool created = path == g_created;
  // A path set through SetAppLogPath that differs from g_created is created anew. A failed open
  // leaves g_file null, so the next line tries again.
  g_file = std::fopen(path.c_str(), created ? "ab" : "wb");
  if (g_file) g_created = path;
}

void WriteLineOut(const std::string& message) {
  // The Latin-1 form goes to all three outputs, including the callback.
  std::string line = Utf8ToLatin1(message);
  if (!g_file) OpenLogFile();
  if (g_file) {
    std::fwrite(line.data(), 1, line.size(), g_file);
    std::fwrite("\r\n", 1, 2, g_file);
    std::fflush(g_file);
  }
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fwrite("\r\n", 1, 2, stdout);
  std::fflush(stdout);
  if (g_callback) g_callback(line);
}
}  // namespace

void AppLogMode(int mode, AppLogCallback callback) {
  if (mode != 0) {
    // The callback is replaced even while the log is already on; switching on without one clears
    // the old callback.
    g_callback = std::move(callback);
    if (!g_on) {
      g_on = true;
      WriteLineOut("Logging started");
    }
    return;
  }
  if (g_on) {
    WriteLineOut("Logging stopped");
    g_on = false;
  }
  // The file is closed only after the stop line has been written to it.
  if (g_file) {
    std::fclose(g_file);
    g_file = nullptr;
  }
  g_callback = nullptr;
}

void AppLog(const std::string& message, int /*options*/) {
  if (g_on) WriteLineOut(message);
}

void AppLogOrPrint(const std::string& message) {
  if (g_on)
    WriteLineOut(message);
  else
    Print(message);
}

bool AppLogIsOn() {
  return g_on;
}

std::string AppLogPath() {
  if (!g_path_override.empty()) return g_path_override;
  // Worked out once, from the executable's directory and its name without extension; for example
  // "game.exe" gives "game.log".
  static const std::string beside_executable = [] {
    std::string exe = ExecutablePath();
    return ExtractDir(exe) + StripExt(StripDir(exe)) + ".log";
  }();
  return beside_executable;
}

void SetAppLogPath(const std::string& path) {
  g_path_override = path;
}
