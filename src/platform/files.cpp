#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>

#include "platform/text.h"

// ---- embedded files ----

namespace {
struct IncbinEntry {
  const uint8_t* data;
  int32_t size;
};

std::map<std::string, IncbinEntry>& Registry() {
  static std::map<std::string, IncbinEntry> registry;
  return registry;
}

std::vector<std::string>& RegistryOrder() {
  static std::vector<std::string> order;
  return order;
}
}  // namespace

int32_t IncbinAdd(const std::string& name, const void* data, int32_t size) {
  auto [it, added] =
      Registry().emplace(name, IncbinEntry{static_cast<const uint8_t*>(data), size < 0 ? 0 : size});
  if (!added) return 0;
  RegistryOrder().push_back(name);
  return 1;
}

const uint8_t* IncbinPtr(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second.data;
}

int32_t IncbinLen(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? 0 : it->second.size;
}

std::vector<std::string> IncbinNames() {
  return RegistryOrder();
}

bool IsIncbinPath(std::string_view path) {
  return StartsWith(path, kIncbinPrefix);
}

std::optional<std::string> IncbinName(std::string_view path) {
  if (!IsIncbinPath(path)) return std::nullopt;
  return std::string(path.substr(kIncbinPrefix.size()));
}

// ---- streams ----

namespace {

// Forgets the folder listings kept for matching names without regard to letter case (below).
void ForgetListings();

// The path to write to: the file that reading would find, else the given name in the folder that
// reading would find.
std::string WritePath(std::string_view path);

class MemStream final : public TStream {
 public:
  MemStream(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t Read(void* buffer, size_t n) override {
    size_t left = size_ - pos_;
    if (n > left) n = left;
    if (n) std::memcpy(buffer, data_ + pos_, n);
    pos_ += n;
    return n;
  }
  size_t Write(const void*, size_t) override {
    failed_ = true;
    return 0;
  }
  bool Eof() override { return pos_ >= size_; }
  int64_t Pos() override { return static_cast<int64_t>(pos_); }
  bool Seek(int64_t pos) override {
    if (pos < 0 || static_cast<size_t>(pos) > size_) return false;
    pos_ = static_cast<size_t>(pos);
    return true;
  }
  int64_t Size() override { return static_cast<int64_t>(size_); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

class FileStream final : public TStream {
 public:
  FileStream(FILE* f, bool writing) : f_(f), writing_(writing) {}
  ~FileStream() override { Close(); }
  size_t Read(void* buffer, size_t n) override {
    if (!f_ || writing_) return 0;
    size_t r = std::fread(buffer, 1, n, f_);
    if (r < n && std::ferror(f_)) failed_ = true;
    return r;
  }
  size_t Write(const void* buffer, size_t n) override {
    if (!f_ || !writing_) {
      failed_ = true;
      return 0;
    }
    size_t w = std::fwrite(buffer, 1, n, f_);
    if (w != n) failed_ = true;
    return w;
  }
  bool Eof() override {
    if (!f_ || writing_) return true;
    int c = std::getc(f_);
    if (c == EOF) return true;
    std::ungetc(c, f_);
    return false;
  }
  int64_t Pos() override { return f_ ? static_cast<int64_t>(std::ftell(f_)) : 0; }
  bool Seek(int64_t pos) override {
    return f_ && std::fseek(f_, static_cast<long>(pos), SEEK_SET) == 0;
  }
  int64_t Size() override {
    if (!f_) return -1;
    struct stat st;
    if (fstat(fileno(f_), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
  }
  bool Close() override {
    if (!f_) return !failed_;
    bool ok = !failed_;
    if (writing_ && std::fflush(f_) != 0) ok = false;
    if (std::fclose(f_) != 0) ok = false;
    f_ = nullptr;
    if (!ok) failed_ = true;
    return ok;
  }
  // Flushes the written bytes to disk; false when that fails.
  bool Sync() {
    if (!f_ || !writing_) return false;
    return std::fflush(f_) == 0 && fsync(fileno(f_)) == 0;
  }

 private:
  FILE* f_;
  bool writing_;
};

}  // namespace

StreamPtr MemoryStream(const void* data, size_t size) {
  return std::make_unique<MemStream>(static_cast<const uint8_t*>(data), size);
}

StreamPtr ReadStream(const std::string& path) {
  if (std::optional<std::string> name = IncbinName(path)) {
    const uint8_t* data = IncbinPtr(*name);
    if (!data) return nullptr;
    return MemoryStream(data, static_cast<size_t>(IncbinLen(*name)));
  }
  std::string real = ResolvePath(path);
  struct stat st;
  if (stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  FILE* f = std::fopen(real.c_str(), "rb");
  if (!f) return nullptr;
  return std::make_unique<FileStream>(f, false);
}

StreamPtr WriteStream(const std::string& path) {
  if (IsIncbinPath(path)) return nullptr;
  std::string real = WritePath(path);
  struct stat st;
  if (stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;
  FILE* f = std::fopen(real.c_str(), "wb");
  ForgetListings();
  if (!f) return nullptr;
  return std::make_unique<FileStream>(f, true);
}

int32_t ReadInt(TStream& stream) {
  uint8_t b[4];
  if (stream.Read(b, 4) != 4) return 0;
  uint32_t v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
               (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return static_cast<int32_t>(v);
}

bool WriteInt(TStream& stream, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                  static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  return stream.Write(b, 4) == 4;
}

std::string ReadLine(TStream& stream) {
  std::string line;
  char c;
  while (stream.Read(&c, 1) == 1) {
    if (c == '\n' || c == '\0') break;
    if (c != '\r') line.push_back(c);
  }
  return line;
}

bool WriteString(TStream& stream, std::string_view text) {
  return stream.Write(text.data(), text.size()) == text.size();
}

bool WriteLine(TStream& stream, std::string_view text) {
  if (!WriteString(stream, text)) return false;
  return WriteString(stream, "\r\n");
}

bool ReadAllBytes(const std::string& path, std::vector<uint8_t>& out) {
  StreamPtr s = ReadStream(path);
  if (!s) return false;
  out.clear();
  int64_t size = s->Size();
  if (size > 0) out.reserve(static_cast<size_t>(size));
  uint8_t buf[65536];
  size_t n;
  while ((n = s->Read(buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
  return !s->failed();
}

// ---- the file layer ----

std::string NormalisePath(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

namespace {
bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// The folders whose names were matched without regard to letter case, each with its entries by
// lower-cased name. A folder is listed again when its modification time changes; the file layer's
// own writes forget every listing at once, since that time may not move for a quick change.
struct Listing {
  timespec mtime{};
  std::map<std::string, std::string> by_lower;  // the first real name in sorted order wins
};

std::mutex& ListingMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<std::string, Listing>& Listings() {
  static std::map<std::string, Listing> listings;
  return listings;
}

constexpr size_t kMaxListings = 256;

void ForgetListings() {
  std::lock_guard<std::mutex> lock(ListingMutex());
  Listings().clear();
}

// The real name of the folder's entry that matches the name without regard to letter case, or ""
// when there is none.
std::string FindNoCase(const std::string& folder, const std::string& name) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "";
  std::lock_guard<std::mutex> lock(ListingMutex());
  auto& listings = Listings();
  auto it = listings.find(folder);
  if (it == listings.end() || it->second.mtime.tv_sec != st.st_mtim.tv_sec ||
      it->second.mtime.tv_nsec != st.st_mtim.tv_nsec) {
    if (listings.size() >= kMaxListings) listings.clear();
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
      while (dirent* e = readdir(d)) names.emplace_back(e->d_name);
      closedir(d);
    }
    std::sort(names.begin(), names.end());
    Listing listing;
    listing.mtime = st.st_mtim;
    for (const std::string& n : names) listing.by_lower.emplace(ToLowerAscii(n), n);
    it = listings.insert_or_assign(folder, std::move(listing)).first;
  }
  auto found = it->second.by_lower.find(ToLowerAscii(name));
  return found == it->second.by_lower.end() ? std::string() : found->second;
}
}  // namespace

std::string ResolvePath(std::string_view path) {
  std::string norm = NormalisePath(path);
  if (norm.empty() || Exists(norm)) return norm;
  // Walk component by component, matching each without regard to letter case.
  std::string resolved;
  size_t pos = 0;
  if (norm[0] == '/') {
    resolved = "/";
    pos = 1;
  }
  while (pos <= norm.size()) {
    size_t slash = norm.find('/', pos);
    std::string part =
        norm.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    bool last = slash == std::string::npos;
    if (!part.empty() && part != "." && part != "..") {
      std::string candidate = resolved + part;
      if (!Exists(candidate)) {
        std::string real = FindNoCase(resolved.empty() ? "." : resolved, part);
        if (real.empty()) return norm;
        candidate = resolved + real;
      }
      resolved = candidate;
    } else if (!part.empty()) {
      resolved += part;
    }
    if (last) break;
    resolved += "/";
    pos = slash + 1;
  }
  return resolved;
}

namespace {
std::string WritePath(std::string_view path) {
  std::string real = ResolvePath(path);
  if (Exists(real)) return real;
  size_t slash = real.rfind('/');
  if (slash == std::string::npos || slash == 0) return real;
  return ResolvePath(std::string_view(real).substr(0, slash)) + real.substr(slash);
}
}  // namespace

int FileType(const std::string& path) {
  if (path.empty() || IsIncbinPath(path)) return 0;
  std::string real = ResolvePath(path);
  struct stat st;
  if (stat(real.c_str(), &st) != 0) return 0;
  if (S_ISREG(st.st_mode)) return 1;
  if (S_ISDIR(st.st_mode)) return 2;
  return 0;
}

bool CreateDir(const std::string& path) {
  std::string p = NormalisePath(path);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  if (p.empty()) return false;
  bool made = mkdir(p.c_str(), 0755) == 0 || errno == EEXIST;
  ForgetListings();
  if (!made) return false;
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {
// The file that a write to the path reaches: a symbolic link is followed to its target (which
// need not exist yet), and that one's link in turn; "" for links that loop.
std::string LinkTarget(std::string path) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char buf[4096];
    ssize_t n = readlink(path.c_str(), buf, sizeof buf);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return "";
    std::string target(buf, static_cast<size_t>(n));
    path = target[0] == '/' ? target : ExtractDir(path) + target;
  }
  return "";
}
}  // namespace

std::string SaveFileTarget(const std::string& path, std::string* why) {
  auto refuse = [why](const std::string& reason) {
    if (why) *why = reason;
    return std::string();
  };
  if (path.empty()) return refuse("no path");
  const std::string target = LinkTarget(path);
  if (target.empty()) return refuse("links that go round in a loop: " + path);
  struct stat st;
  if (stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return refuse("not a regular file: " + path);
  return target;
}

bool SideFileUsable(const std::string& path, std::string* why) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return true;
  if (S_ISREG(st.st_mode)) return true;
  if (why) *why = (S_ISLNK(st.st_mode) ? "a link: " : "not a regular file: ") + path;
  return false;
}

namespace {
// The names a temporary file of dst may take, in turn. The game cannot tell a temporary file
// left by a killed write from a file of the player's that has such a name, so it removes none:
// names already taken are passed over, and once all are taken the write fails. Where the system
// gives a file its name only when it is whole, no write leaves one behind.
constexpr int kTempNames = 8;

// Tries the temporary names of dst in turn with make (true when it made its file under the name)
// until one is made or a failure is other than a name taken; the name made, or "".
std::string FirstFreeName(const std::string& dst,
                          const std::function<bool(const std::string&)>& make) {
  for (int i = 0; i < kTempNames; ++i) {
    const std::string name = dst + ".part" + (i == 0 ? std::string() : std::to_string(i));
    if (make(name)) return name;
    if (errno != EEXIST) break;
  }
  return "";
}

// An open temporary file for dst: unnamed in dst's folder where the system allows (named once
// whole, by NameTempFile), else under the first free name, made new.
struct TempFile {
  int fd = -1;
  std::string name;  // "" while unnamed
};
TempFile OpenTempFile(const std::string& dst) {
  TempFile tmp;
  const std::string folder = ExtractDir(dst);
  // Naming an unnamed file goes through /proc, as linking by descriptor needs privileges.
  if (access("/proc/self/fd", X_OK) == 0) {
    tmp.fd = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (tmp.fd >= 0) return tmp;
  }
  // O_EXCL never follows a link and never opens what stands there (a pipe would block).
  tmp.name = FirstFreeName(dst, [&tmp](const std::string& name) {
    tmp.fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return tmp.fd >= 0;
  });
  return tmp;
}

// Gives an unnamed temporary file the first free name; true when it has one.
bool NameTempFile(TempFile& tmp, const std::string& dst) {
  if (!tmp.name.empty()) return true;
  const std::string self = "/proc/self/fd/" + std::to_string(tmp.fd);
  tmp.name = FirstFreeName(dst, [&self](const std::string& name) {
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  });
  return !tmp.name.empty();
}

// Writes a file through a temporary file beside it: every write checked, flushed and synced to
// disk, renamed over the destination and the folder synced, so the destination is either the old
// file or the whole new one. A failed write leaves no temporary file. True on success.
// A link is written through to its target and stays a link. Only a regular file is replaced:
// a folder, a device or a pipe at the path or at the end of its links stays as it is and the
// write fails. A file that may not be written (one with no write permission at all counts so
// even for a user whom the system lets write anything) keeps its content, as a write into it in
// place would.
bool ReplaceWith(const std::string& path, const std::function<bool(TStream&)>& write) {
  if (path.empty() || IsIncbinPath(path)) return false;
  const std::string dst = SaveFileTarget(WritePath(path));
  if (dst.empty()) return false;
  struct stat st;
  if (stat(dst.c_str(), &st) == 0 &&
      (access(dst.c_str(), W_OK) != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
    return false;
  TempFile tmp = OpenTempFile(dst);
  FILE* f = tmp.fd >= 0 ? fdopen(tmp.fd, "wb") : nullptr;
  ForgetListings();
  if (!f) {
    if (tmp.fd >= 0) {
      close(tmp.fd);
      if (!tmp.name.empty()) unlink(tmp.name.c_str());
    }
    return false;
  }
  FileStream out(f, true);
  bool ok = write(out) && !out.failed();
  if (ok) ok = out.Sync();
  // An unnamed file is named while still open; closing it unnamed lets it go.
  if (ok) ok = NameTempFile(tmp, dst);
  ok = out.Close() && ok;
  if (ok) ok = std::rename(tmp.name.c_str(), dst.c_str()) == 0;
  if (!ok && !tmp.name.empty()) unlink(tmp.name.c_str());
  ForgetListings();
  if (!ok) return false;
  std::string folder = ExtractDir(dst);
  int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}
}  // namespace

bool ReplaceFile(const std::string& path, const void* data, size_t size) {
  return ReplaceWith(path, [&](TStream& out) { return out.Write(data, size) == size; });
}

bool CopyFile(const std::string& source, const std::string& destination) {
  StreamPtr in = ReadStream(source);
  if (!in) return false;
  return ReplaceWith(destination, [&](TStream& out) {
    uint8_t buf[65536];
    size_t n;
    while ((n = in->Read(buf, sizeof buf)) > 0)
      if (out.Write(buf, n) != n) return false;
    return !in->failed();
  });
}

bool DeleteFile(const std::string& path) {
  std::string p = ResolvePath(path);
  if (FileType(p) != 1) return false;
  bool removed = std::remove(p.c_str()) == 0;
  ForgetListings();
  return removed;
}

bool RenameFile(const std::string& from, const std::string& to) {
  bool renamed = std::rename(ResolvePath(from).c_str(), WritePath(to).c_str()) == 0;
  ForgetListings();
  return renamed;
}

std::vector<std::string> ReadDir(const std::string& path) {
  std::vector<std::string> names;
  std::string p = ResolvePath(path);
  if (p.empty()) p = ".";
  DIR* d = opendir(p.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  closedir(d);
  return names;
}

std::string RealPath(const std::string& path) {
  if (path.empty() || IsIncbinPath(path)) return "";
  char* real = realpath(ResolvePath(path).c_str(), nullptr);
  if (!real) return "";
  std::string result = real;
  std::free(real);
  return result;
}

std::string CurrentDir() {
  char buf[4096];
  if (!getcwd(buf, sizeof buf)) return "";
  return buf;
}

bool ChangeDir(const std::string& path) {
  bool changed = chdir(NormalisePath(path).c_str()) == 0;
  ForgetListings();  // relative folders now name other folders
  return changed;
}

std::string StripDir(std::string_view path) {
  std::string p = NormalisePath(path);
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string ExtractDir(std::string_view path) {
  std::string p = NormalisePath(path);
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

std::string StripExt(std::string_view path) {
  std::string p(path);
  size_t slash = NormalisePath(p).rfind('/');
  size_t dot = p.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return p;
  return p.substr(0, dot);
}
