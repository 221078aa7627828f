// Byte streams over files and embedded files, the embedded-file registry, and the file layer
// (folders, file types, copies, listings). In every path "\" counts as "/".
// Read access falls back to a letter-case-insensitive match of each path component, so data
// paths written with other capitals still find their file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- embedded files ----

// Registers an embedded file by its exact name; 1 when added, 0 when the name is taken.
int32_t IncbinAdd(const std::string& name, const void* data, int32_t size);

// The bytes of the embedded file of exactly that name, or nullptr.
const uint8_t* IncbinPtr(const std::string& name);

// The size of the embedded file of exactly that name, or 0.
int32_t IncbinLen(const std::string& name);

// The names of all registered files, in registration order.
std::vector<std::string> IncbinNames();

// The prefix that names an embedded file in any path ("incbin::Inc/VQ.db").
inline constexpr std::string_view kIncbinPrefix = "incbin::";

// True when the path names an embedded file (it begins with "incbin::").
bool IsIncbinPath(std::string_view path);

// The embedded name that the path gives after "incbin::", or nothing when the path does not
// begin with exactly that prefix (it then names a file on disk).
std::optional<std::string> IncbinName(std::string_view path);

// ---- streams ----

class TStream {
 public:
  virtual ~TStream() = default;
  // Reads up to n bytes; the number read.
  virtual size_t Read(void* buffer, size_t n) = 0;
  // Writes n bytes; the number written (0 on a read-only stream).
  virtual size_t Write(const void* buffer, size_t n) = 0;
  // True when no byte is left to read.
  virtual bool Eof() = 0;
  // The read or write position in bytes.
  virtual int64_t Pos() = 0;
  // Moves to a byte position; false when it cannot.
  virtual bool Seek(int64_t pos) = 0;
  // The size in bytes, or -1 when unknown.
  virtual int64_t Size() = 0;
  // Flushes and closes; false when a write or the close failed. Later calls do nothing.
  virtual bool Close() { return true; }
  // True when a read or a write has failed since the stream was opened.
  bool failed() const { return failed_; }

 protected:
  bool failed_ = false;
};

using StreamPtr = std::unique_ptr<TStream>;

// A read-only stream over a file or an "incbin::" name; nullptr when there is none.
StreamPtr ReadStream(const std::string& path);

// A write-only stream over a file, created or emptied; nullptr when it cannot be opened
// (always nullptr for an "incbin::" name). Like every write, it goes to the file that reading
// would find, else to a new file in the folder that reading would find.
StreamPtr WriteStream(const std::string& path);

// A read-only stream over bytes that outlive it.
StreamPtr MemoryStream(const void* data, size_t size);

// Reads a little-endian 32-bit integer; 0 when fewer than four bytes are left.
int32_t ReadInt(TStream& stream);

// Writes a little-endian 32-bit integer; false when it could not be written.
bool WriteInt(TStream& stream, int32_t value);

// Reads one text line: it ends at a line feed, a zero byte or the end of the stream; carriage
// returns are dropped wherever they stand. A final line feed adds no empty line.
std::string ReadLine(TStream& stream);

// Writes the text's bytes and CR LF; false when not every byte was written.
bool WriteLine(TStream& stream, std::string_view text);

// Writes a text's bytes as they are; false when not every byte was written.
bool WriteString(TStream& stream, std::string_view text);

// Every byte of a file or embedded file; false when it cannot be opened or a read fails.
bool ReadAllBytes(const std::string& path, std::vector<uint8_t>& out);

// ---- the file layer ----

// "\" becomes "/".
std::string NormalisePath(std::string_view path);

// The path as it exists on disk: exact first, else each component matched without regard to
// letter case (an exact match first, else the first match in sorted order). The normalised path
// unchanged when nothing matches. Folder listings are kept between calls.
std::string ResolvePath(std::string_view path);

// 0 when nothing is at the path, 1 for a regular file, 2 for a folder.
int FileType(const std::string& path);

// Creates one folder level (a trailing "/" is ignored); true when the folder exists afterwards.
bool CreateDir(const std::string& path);

// What a save file may be, for every writer of the save folder (the file layer, the database):
// the file that a write to the path reaches, its symbolic links followed to their end, which
// need not exist yet. "" when nothing may be written there, with why in *why: links that loop,
// or something other than a regular file (a folder, a device, a pipe) at the end.
std::string SaveFileTarget(const std::string& path, std::string* why = nullptr);

// True when a file that lives beside a save file and goes with it (a database's journal) may be
// made or used at the path: nothing stands there, or a regular file that is no link. Else false,
// with why in *why.
bool SideFileUsable(const std::string& path, std::string* why = nullptr);

// Writes the bytes as the whole file through a temporary file beside it, synced to disk and
// renamed over the old file, so a failed write keeps the old file and a crash leaves the old or
// the new one whole. The temporary file is new (it has no name until it is whole, where the
// system allows) and no file that stands beside it is ever removed. A symbolic link is written
// through to its target when SaveFileTarget allows it; a file that may not be written, or one
// that has no write permission for anyone, is kept as it is too and gives false. True on success.
bool ReplaceFile(const std::string& path, const void* data, size_t size);

// Copies a file (or an "incbin::" name) to a destination the way ReplaceFile writes, so a failed
// copy never leaves a partial destination. True on success.
bool CopyFile(const std::string& source, const std::string& destination);

// Deletes the regular file that reading would find; true when it is gone.
bool DeleteFile(const std::string& path);

// Renames the file that reading would find over another; true on success.
bool RenameFile(const std::string& from, const std::string& to);

// The entry names of a folder (no "." or ".."), in the order the system gives them.
std::vector<std::string> ReadDir(const std::string& path);

// The current working directory.
std::string CurrentDir();

// The absolute path with every symbolic link, "." and ".." resolved (letter case resolved like
// every data path), or "" when nothing is at the path. Two paths to one folder give one text.
std::string RealPath(const std::string& path);

// Changes the working directory; true on success.
bool ChangeDir(const std::string& path);

// The part of a path after the last "/" ("\" counts as "/").
std::string StripDir(std::string_view path);

// The part of a path up to and including its last "/", or "".
std::string ExtractDir(std::string_view path);

// The file name without its extension (the text after the last "." of the last component).
std::string StripExt(std::string_view path);
