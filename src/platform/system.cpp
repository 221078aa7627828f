/*
 * Process-wide services kept in file-level state: the title, an executable path override, the
 * notice and end hooks, and the pointer-hidden flag. The hooks stand in for the system notice and
 * for exiting. DocumentsFolder chains HomeFolder, XdgDocuments and the fallbacks.
 */
#include "platform/system.h"

#include <SDL.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/display_internal.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {
std::string g_title;
std::string g_exe_override;
std::function<void(const std::string&, bool)> g_notify_hook;
std::function<void(int)> g_end_hook;
bool g_pointer_hidden = false;

bool IsDir(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// HOME comes first, then the password database entry; "" when neither gives a folder.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  if (passwd* pw = getpwuid(getuid())) {
    if (pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  }
  return "";
}

// XDG_DOCUMENTS_DIR from user-dirs.dirs; only "$HOME/..." or absolute values are taken.
std::string XdgDocuments(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string file = (config && *config) ? std::string(config) : home + "/.config";
  StreamPtr s = ReadStream(file + "/user-dirs.dirs");
  if (!s) return "";
  std::string result;
  // Every matching line is read, so the last usable one wins. A value that is neither "$HOME/..."
  // nor absolute leaves the earlier result in place.
  while (!s->Eof()) {
    std::string line = Trim(ReadLine(*s));
    if (!StartsWith(line, "XDG_DOCUMENTS_DIR=")) continue;
    std::string value = line.substr(18);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (StartsWith(value, "$HOME/")) {
      // substr(5) keeps the slash: "$HOME/Docs" gives home + "/Docs".
      result = home + value.substr(5);
    } else if (StartsWith(value, "/")) {
      result = value;
    }
  }
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  return result;
}
}  // namespace

void SetAppTitle(const std::string& title) {
  g_title = title;
}

const std::string& AppTitle() {
  return g_title;
}

std::string ExecutablePath() {
  if (!g_exe_override.empty()) return g_exe_override;
  char buf[PATH_MAX];
  // readlink does not end the text with a zero, so one byte is kept free for it; a failure gives
  // "".
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  buf[n] = '\0';
  return buf;
}

void SetExecutablePath(const std::string& path) {
  g_exe_override = path;
}

bool ChangeToExecutableDir() {
  std::string dir = ExtractDir(ExecutablePath());
  return !dir.empty() && ChangeDir(dir);
}

std::string DocumentsFolder() {
  std::string home = HomeFolder();
  if (home.empty()) return "";
  std::string xdg = XdgDocuments(home);
  // A documents folder equal to home (xdg-user-dir's answer when nothing is set) is not one.
  if (IsDir(xdg) && xdg != home) return xdg;
  std::string docs = home + "/Documents";
  // Creating the folder is tried only when it is missing; when that fails, home itself is used.
  if (IsDir(docs) || CreateDir(docs)) return docs;
  if (IsDir(home)) return home;
  return "";
}

int64_t MemoryInUse() {
  struct mallinfo2 info = mallinfo2();
  // uordblks counts the bytes in ordinary allocated blocks and hblkhd the bytes in memory-mapped
  // ones.
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fwrite("\r\n", 1, 2, stdout);
  std::fflush(stdout);
}

bool ShowNotice(const std::string& text, bool critical) {
  if (g_notify_hook) {
    g_notify_hook(text, critical);
    return true;
  }
  // SDL_ShowSimpleMessageBox returns 0 on success and a negative value when no box can be shown.
  // False then lets Notify fall back to standard error.
  Uint32 flags = critical ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
  return SDL_ShowSimpleMessageBox(flags, g_title.c_str(), text.c_str(), nullptr) == 0;
}

void Notify(const std::string& text, bool critical) {
  if (!ShowNotice(text, critical)) std::fprintf(stderr, "%s: %s\n", g_title.c_str(), text.c_str());
}

void SetNotifyHook(std::function<void(const std::string&, bool)> hook) {
  g_notify_hook = std::move(hook);
}

void ApplyPointerVisibility() {
  // Until video has started, only the flag changes.
  if (VideoStarted()) SDL_ShowCursor(g_pointer_hidden ? SDL_DISABLE : SDL_ENABLE);
}

void HideMouse() {
  g_pointer_hidden = true;
  ApplyPointerVisibility();
}

void ShowMouse() {
  g_pointer_hidden = false;
  ApplyPointerVisibility();
}

bool MouseHidden() {
  return g_pointer_hidden;
}

void EndProgram(int status) {
  if (g_end_hook) {
    // With a hook, control returns to the caller, which goes on running.
    g_end_hook(status);
    return;
  }
  std::fflush(stdout);
  std::exit(status);
}

void SetEndProgramHook(std::function<void(int)> hook) {
  g_end_hook = std::move(hook);
}
