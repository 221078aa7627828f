/*
 * Tests the file layer the game reads and writes through. It covers line and integer streams,
 * embedded bytes under the "incbin::" prefix, folder creation and listing, and path lookup that
 * ignores letter case for reading and for every kind of write. The lookup keeps folder listings
 * that must follow the layer's own changes. ReplaceFile and CopyFile write to a temporary ".part"
 * name and then put it in place. The tests check that this never leaves a partial file or a
 * temporary name behind. It must also never touch a pipe, a folder, a read-only file or a file of
 * the player's standing at one of those names, and must never follow a looping link. Each test
 * works in its own TempDir.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_support.h"

using vqtest::ReadFile;
using vqtest::TempDir;
using vqtest::WriteFile;

namespace {
// Reads lines until Eof, so empty input gives no lines and a last line without a newline is still
// returned.
std::vector<std::string> Lines(const std::string& bytes) {
  StreamPtr s = MemoryStream(bytes.data(), bytes.size());
  std::vector<std::string> out;
  while (!s->Eof()) out.push_back(ReadLine(*s));
  return out;
}
}  // namespace

// In order, the cases show: CRLF is removed; a final line needs no newline; a lone carriage return
// inside a line is dropped; a NUL byte ends a line like a newline; two newlines give exactly two
// empty lines; and leading non-ASCII bytes are kept as they are.
TEST(Files, LineReaderTable) {
  using V = std::vector<std::string>;
  struct Case {
    std::string bytes;
    V want;
  } cases[] = {
      {"a=1\r\nb=2\r\n", V{"a=1", "b=2"}},
      {"a=1\nb=2", V{"a=1", "b=2"}},
      {"a\r=1\n", V{"a=1"}},
      {std::string("ab\0cd", 5), V{"ab", "cd"}},
      {"\n\n", V{"", ""}},
      {"", V{}},
      {"\xef\xbb\xbfkey=1\n", V{"\xef\xbb\xbfkey=1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.bytes), c.want);
}

TEST(Files, LittleEndianIntegersRoundTrip) {
  TempDir dir;
  {
    StreamPtr w = WriteStream(dir / "ints.bin");
    ASSERT_TRUE(w);
    for (int32_t v : {0, 1, -1, 720, 0x12345678}) EXPECT_TRUE(WriteInt(*w, v));
    EXPECT_TRUE(w->Close());
  }
  // Five 4-byte values, so the fifth, 0x12345678, starts at byte 16 and is stored low byte first.
  EXPECT_EQ(ReadFile(dir / "ints.bin").substr(16, 4), "\x78\x56\x34\x12");
  StreamPtr r = ReadStream(dir / "ints.bin");
  ASSERT_TRUE(r);
  for (int32_t v : {0, 1, -1, 720, 0x12345678}) EXPECT_EQ(ReadInt(*r), v);
  // After the last value the stream is at Eof, and a further read gives 0 rather than a value from
  // past the end.
  EXPECT_TRUE(r->Eof());
  EXPECT_EQ(ReadInt(*r), 0);
}

TEST(Files, EmbeddedStreamsAreExactNameAndReadOnly) {
  static const char kBytes[] = "embedded bytes\r\nsecond";
  // sizeof counts the terminating NUL, hence the - 1. A second registration under the same name
  // returns 0 and keeps the first bytes, as the length check shows.
  ASSERT_EQ(IncbinAdd("Test/Sample.txt", kBytes, sizeof kBytes - 1), 1);
  EXPECT_EQ(IncbinAdd("Test/Sample.txt", "other", 5), 0);
  EXPECT_EQ(IncbinLen("Test/Sample.txt"), static_cast<int32_t>(sizeof kBytes - 1));
  EXPECT_EQ(IncbinLen("Test/Nothing"), 0);
  EXPECT_EQ(IncbinPtr("Test/Nothing"), nullptr);

  StreamPtr s = ReadStream("incbin::Test/Sample.txt");
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadLine(*s), "embedded bytes");
  EXPECT_EQ(ReadLine(*s), "second");
  EXPECT_TRUE(s->Eof());

  // Embedded names must match exactly, unlike disk paths, and an embedded path never opens for
  // writing.
  EXPECT_FALSE(ReadStream("incbin::test/sample.txt"));
  EXPECT_FALSE(ReadStream("incbin::Test/Unknown"));
  EXPECT_FALSE(WriteStream("incbin::Test/Sample.txt"));

  TempDir dir;
  ASSERT_TRUE(CopyFile("incbin::Test/Sample.txt", dir / "copy.txt"));
  EXPECT_EQ(ReadFile(dir / "copy.txt"), std::string(kBytes, sizeof kBytes - 1));
  // Copying out of embedded bytes leaves no temporary ".part" file behind.
  EXPECT_EQ(FileType(dir / "copy.txt.part"), 0);
}

TEST(Files, OnlyAPathThatStartsWithThePrefixIsEmbedded) {
  TempDir dir;
  // The prefix is only recognised at the start of a path, so this file, which has it mid-name, is
  // read from disk.
  WriteFile(dir / "myincbin::x.txt", "on disk");
  EXPECT_FALSE(IsIncbinPath(dir / "myincbin::x.txt"));
  StreamPtr s = ReadStream(dir / "myincbin::x.txt");
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadLine(*s), "on disk");
}

TEST(Files, FolderTypesAndOneLevelCreation) {
  TempDir dir;
  // FileType gives 2 for a folder, 1 for a file and 0 when nothing is there.
  EXPECT_EQ(FileType(dir.path()), 2);
  EXPECT_EQ(FileType(dir / "none"), 0);
  // CreateDir makes a single level, so "a/b/" fails while "a" is missing. A trailing slash is
  // accepted, and a folder that already exists still returns true.
  EXPECT_FALSE(CreateDir(dir / "a/b/"));
  EXPECT_TRUE(CreateDir(dir / "a/"));
  EXPECT_TRUE(CreateDir(dir / "a"));
  EXPECT_TRUE(CreateDir(dir / "a\\b"));
  EXPECT_EQ(FileType(dir / "a\\b"), 2);
  WriteFile(dir / "a/b/f.txt", "x");
  EXPECT_EQ(FileType(dir / "a/b/f.txt"), 1);
  EXPECT_EQ(ReadDir(dir / "a/b"), std::vector<std::string>{"f.txt"});
  EXPECT_TRUE(DeleteFile(dir / "a/b/f.txt"));
  EXPECT_EQ(FileType(dir / "a/b/f.txt"), 0);
}

TEST(Files, ReadingFindsAFileWrittenWithOtherCapitals) {
  TempDir dir;
  WriteFile(dir / "Media/Weapons/Shield.png", "png");
  // Every part of the path is matched without regard to case, and backslashes work as separators.
  EXPECT_EQ(FileType(dir / "media/WEAPONS/shield.PNG"), 1);
  EXPECT_EQ(FileType(dir / "Media\\Weapons\\Shield.png"), 1);
  StreamPtr s = ReadStream(dir / "MEDIA/weapons/shield.png");
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadLine(*s), "png");
  // A path that matches nothing resolves to itself, with its capitals as given.
  EXPECT_EQ(ResolvePath(dir / "media/weapons/none.png"), dir / "media/weapons/none.png");
}

// Writing, deleting and renaming act on the file that reading finds, so a path written with
// other capitals never makes a second file beside it nor deletes nothing.
TEST(Files, WritesGoToTheFileThatReadingFinds) {
  TempDir dir;
  WriteFile(dir / "Save/Tracks/One.trk", "one");
  const std::string two = "two";
  // The write, the replace, the rename and the copy all use capitals unlike the files on disk.
  // Each acts on the existing file or folder, so the listing ends with only two names and no
  // second "SAVE" folder.
  StreamPtr w = WriteStream(dir / "save/TRACKS/one.trk");
  ASSERT_TRUE(w);
  ASSERT_TRUE(WriteString(*w, "new one"));
  ASSERT_TRUE(w->Close());
  ASSERT_TRUE(ReplaceFile(dir / "SAVE/tracks/Two.trk", two.data(), two.size()));
  ASSERT_TRUE(RenameFile(dir / "save/tracks/TWO.trk", dir / "save/tracks/Three.trk"));
  ASSERT_TRUE(CopyFile(dir / "Save/Tracks/Three.trk", dir / "save/tracks/THREE.trk"));
  std::vector<std::string> names = ReadDir(dir / "Save/Tracks");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"One.trk", "Three.trk"}));
  EXPECT_EQ(ReadFile(dir / "Save/Tracks/One.trk"), "new one");
  EXPECT_EQ(ReadFile(dir / "Save/Tracks/Three.trk"), "two");
  EXPECT_TRUE(DeleteFile(dir / "SAVE/TRACKS/ONE.TRK"));
  EXPECT_EQ(ReadDir(dir / "Save/Tracks"), std::vector<std::string>{"Three.trk"});
  EXPECT_EQ(ReadDir(dir.path()), std::vector<std::string>{"Save"});
}

TEST(Files, AmongSeveralCaseMatchesTheExactOneWinsElseTheFirstInSortedOrder) {
  TempDir dir;
  for (const char* name : {"shield.png", "SHIELD.png", "Shield.png", "Skin/a", "SKIN/b"})
    WriteFile(dir / name, name);
  struct Case {
    const char* asked;
    const char* found;
  } cases[] = {
      {"Shield.png", "Shield.png"}, {"shield.png", "shield.png"}, {"SHIELD.png", "SHIELD.png"},
      {"sHiElD.PNG", "SHIELD.png"}, {"skin/b", "SKIN/b"},         {"Skin/a", "Skin/a"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(dir / c.asked), dir / c.found) << c.asked;
}

TEST(Files, KeptFolderListingsFollowTheFileLayersOwnChanges) {
  TempDir dir;
  WriteFile(dir / "src.txt", "src");
  ASSERT_TRUE(CreateDir(dir / "Tracks"));
  // This lookup makes the layer list and keep the folder. Each check after it must see the layer's
  // own copy, rename, delete, opened write and new folder without any change to the folder's time.
  EXPECT_EQ(FileType(dir / "tracks/one.TRK"), 0);  // lists the folders
  ASSERT_TRUE(CopyFile(dir / "src.txt", dir / "Tracks/One.trk"));
  EXPECT_EQ(FileType(dir / "tracks/one.TRK"), 1);
  ASSERT_TRUE(RenameFile(dir / "Tracks/One.trk", dir / "Tracks/Two.trk"));
  EXPECT_EQ(FileType(dir / "tracks/one.TRK"), 0);
  EXPECT_EQ(FileType(dir / "tracks/two.TRK"), 1);
  ASSERT_TRUE(DeleteFile(dir / "Tracks/Two.trk"));
  EXPECT_EQ(FileType(dir / "tracks/two.TRK"), 0);
  StreamPtr w = WriteStream(dir / "Tracks/Three.trk");
  ASSERT_TRUE(w);
  EXPECT_EQ(FileType(dir / "TRACKS/three.trk"), 1);
  ASSERT_TRUE(CreateDir(dir / "Tracks/Sub"));
  EXPECT_EQ(FileType(dir / "tracks/SUB"), 2);
  // A change made elsewhere is seen too once the folder's time moves.
  WriteFile(dir / "Tracks/Four.trk", "x");
  // A null times argument sets the folder's times to now, which is what makes the kept listing be
  // read again.
  utimensat(AT_FDCWD, (dir / "Tracks").c_str(), nullptr, 0);
  EXPECT_EQ(FileType(dir / "tracks/four.trk"), 1);
}

TEST(Files, RealPathsGiveOneTextPerFolderWhateverTheRoadToIt) {
  TempDir dir;
  ASSERT_TRUE(CreateDir(dir / "Skin"));
  ASSERT_TRUE(CreateDir(dir / "Skin/Panels"));
  // A link inside Skin/Panels points back to Skin. Every road to the folder, through the link, in
  // other capitals or through ".." and ".", gives the same absolute text, and a missing or
  // embedded path gives an empty string.
  ASSERT_EQ(symlink((dir / "Skin").c_str(), (dir / "Skin/Panels/loop").c_str()), 0);
  std::string real = RealPath(dir / "Skin");
  ASSERT_FALSE(real.empty());
  EXPECT_EQ(real[0], '/');
  EXPECT_EQ(RealPath(dir / "Skin/Panels/loop"), real);
  EXPECT_EQ(RealPath(dir / "skin/panels/../."), real);
  EXPECT_EQ(RealPath(dir / "none"), "");
  EXPECT_EQ(RealPath("incbin::Inc/VQ.db"), "");
}

TEST(Files, AFailedCopyLeavesTheDestinationAlone) {
  TempDir dir;
  WriteFile(dir / "dst.db", "old");
  EXPECT_FALSE(CopyFile(dir / "missing", dir / "dst.db"));
  EXPECT_EQ(ReadFile(dir / "dst.db"), "old");
  // A folder standing where the file belongs is not replaced.
  CreateDir(dir / "folder.db");
  WriteFile(dir / "src.db", "new");
  EXPECT_FALSE(CopyFile(dir / "src.db", dir / "folder.db"));
  EXPECT_EQ(FileType(dir / "folder.db"), 2);
  // A destination that cannot be written.
  CreateDir(dir / "locked");
  // The check is skipped when the process can still write to a read-only folder, as root can. When
  // it runs, the failed copy must leave not even a temporary file.
  chmod((dir / "locked").c_str(), 0555);
  if (access((dir / "locked").c_str(), W_OK) != 0) {
    EXPECT_FALSE(CopyFile(dir / "src.db", dir / "locked/dst.db"));
    EXPECT_EQ(ReadDir(dir / "locked").size(), 0u);
  }
}

TEST(Files, ReplacingAFileWritesItWholeOrKeepsTheOldOne) {
  TempDir dir;
  const std::string text = "new text";
  // ReplaceFile creates a missing file and overwrites an existing one. It fails when the parent
  // folder is missing, for an embedded path, and when a folder stands at the name, which it leaves
  // in place.
  ASSERT_TRUE(ReplaceFile(dir / "fresh.ini", text.data(), text.size()));
  EXPECT_EQ(ReadFile(dir / "fresh.ini"), text);
  WriteFile(dir / "old.ini", "old");
  ASSERT_TRUE(ReplaceFile(dir / "old.ini", text.data(), text.size()));
  EXPECT_EQ(ReadFile(dir / "old.ini"), text);
  EXPECT_FALSE(ReplaceFile(dir / "missing/x.ini", text.data(), text.size()));
  EXPECT_FALSE(ReplaceFile("incbin::x.ini", text.data(), text.size()));
  CreateDir(dir / "folder.ini");
  EXPECT_FALSE(ReplaceFile(dir / "folder.ini", text.data(), text.size()));
  EXPECT_EQ(FileType(dir / "folder.ini"), 2);

  // A write the disk refuses part-way (here a file size limit) keeps the old file.
  WriteFile(dir / "kept.ini", "old");
  std::string big(1 << 20, 'x');
  {
    // The support helper's file size limit of 4096 bytes makes the 1 MiB write fail part-way. The
    // old bytes must survive, and the sorted listing must show no temporary name left behind.
    vqtest::FileSizeLimit full_disk(4096);
    EXPECT_FALSE(ReplaceFile(dir / "kept.ini", big.data(), big.size()));
  }
  EXPECT_EQ(ReadFile(dir / "kept.ini"), "old");
  std::vector<std::string> names = ReadDir(dir.path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"folder.ini", "fresh.ini", "kept.ini", "old.ini"}));
}

// A file the player made read-only is kept, whoever runs the game; a link stays a link and its
// target gets the new bytes, also when the target is not there yet.
TEST(Files, ReplacingKeepsReadOnlyFilesAndWritesThroughLinks) {
  TempDir dir;
  const std::string text = "new";
  WriteFile(dir / "locked.ini", "old");
  chmod((dir / "locked.ini").c_str(), 0444);
  // The refusal also leaves the 0444 mode as it was.
  EXPECT_FALSE(ReplaceFile(dir / "locked.ini", text.data(), text.size()));
  EXPECT_EQ(ReadFile(dir / "locked.ini"), "old");
  struct stat st;
  ASSERT_EQ(stat((dir / "locked.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);

  CreateDir(dir / "real");
  WriteFile(dir / "real/target.ini", "old");
  // A relative link resolves against the link's own folder. In the loop, each link stays a link
  // after the write, and the dangling one creates its target.
  ASSERT_EQ(symlink("real/target.ini", (dir / "link.ini").c_str()), 0);  // relative
  ASSERT_EQ(symlink((dir / "link.ini").c_str(), (dir / "chain.ini").c_str()), 0);
  ASSERT_EQ(symlink((dir / "real/later.ini").c_str(), (dir / "dangling.ini").c_str()), 0);
  for (const char* link : {"link.ini", "chain.ini", "dangling.ini"}) {
    const std::string bytes = std::string("through ") + link;
    EXPECT_TRUE(ReplaceFile(dir / link, bytes.data(), bytes.size())) << link;
    ASSERT_EQ(lstat((dir / link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
    EXPECT_EQ(ReadFile(dir / link), bytes) << link;
  }
  EXPECT_EQ(ReadFile(dir / "real/later.ini"), "through dangling.ini");
  // A link to a read-only file keeps it too; links that loop are refused.
  ASSERT_EQ(symlink((dir / "locked.ini").c_str(), (dir / "to_locked.ini").c_str()), 0);
  EXPECT_FALSE(ReplaceFile(dir / "to_locked.ini", text.data(), text.size()));
  EXPECT_EQ(ReadFile(dir / "locked.ini"), "old");
  // The two links point at each other. ReplaceFile fails and loop_a is still a link afterwards.
  ASSERT_EQ(symlink((dir / "loop_b").c_str(), (dir / "loop_a").c_str()), 0);
  ASSERT_EQ(symlink((dir / "loop_a").c_str(), (dir / "loop_b").c_str()), 0);
  EXPECT_FALSE(ReplaceFile(dir / "loop_a", text.data(), text.size()));
  ASSERT_EQ(lstat((dir / "loop_a").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  std::vector<std::string> names = ReadDir(dir / "real");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"later.ini", "target.ini"}));  // no ".part" left
}

// Only a regular file is ever replaced: a pipe or a folder, whether at the path itself or at the
// end of its links, stays what it is and the write fails, for a copy as for a write.
TEST(Files, ReplacingNeverPutsAFileInPlaceOfAPipeOrAFolder) {
  TempDir dir;
  const std::string text = "new";
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
  CreateDir(dir / "folder");
  ASSERT_EQ(symlink((dir / "pipe").c_str(), (dir / "to_pipe.db").c_str()), 0);
  ASSERT_EQ(symlink("to_pipe.db", (dir / "chain.db").c_str()), 0);
  ASSERT_EQ(symlink((dir / "folder").c_str(), (dir / "to_folder.ini").c_str()), 0);
  WriteFile(dir / "src.db", text);
  // Each name must fail for a write and for a copy alike.
  for (const char* name : {"pipe", "to_pipe.db", "chain.db", "to_folder.ini"}) {
    EXPECT_FALSE(ReplaceFile(dir / name, text.data(), text.size())) << name;
    EXPECT_FALSE(CopyFile(dir / "src.db", dir / name)) << name;
  }
  struct stat st;
  ASSERT_EQ(lstat((dir / "pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(lstat((dir / "folder").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_TRUE(ReadDir(dir / "folder").empty());
  for (const char* link : {"to_pipe.db", "chain.db", "to_folder.ini"}) {
    ASSERT_EQ(lstat((dir / link).c_str(), &st), 0) << link;
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
  }
  std::vector<std::string> names = ReadDir(dir.path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"chain.db", "folder", "pipe", "src.db",
                                             "to_folder.ini", "to_pipe.db"}));  // no ".part" left
}

// The temporary file takes a name that nothing holds: what stands at one (a file of the
// player's beside a linked target, a link) is neither removed nor written through, and a write
// leaves nothing behind. With every name taken the write fails and keeps the old file.
TEST(Files, ReplacingNeverRemovesOrWritesThroughAFileBesideTheTarget) {
  // Settings.ini links to downloads/my.ini, so the temporary names are tried beside that target.
  // my.ini.part is a regular file and my.ini.part1 is a link to a file outside. The write succeeds
  // without touching either, and the listing shows the name it did use was removed afterwards.
  TempDir dir;
  CreateDir(dir / "downloads");
  WriteFile(dir / "downloads/my.ini", "old");
  WriteFile(dir / "downloads/my.ini.part", "a download in progress");
  WriteFile(dir / "outside.txt", "kept");
  ASSERT_EQ(symlink((dir / "outside.txt").c_str(), (dir / "downloads/my.ini.part1").c_str()), 0);
  ASSERT_EQ(symlink((dir / "downloads/my.ini").c_str(), (dir / "Settings.ini").c_str()), 0);
  const std::string text = "new";
  ASSERT_TRUE(ReplaceFile(dir / "Settings.ini", text.data(), text.size()));
  EXPECT_EQ(ReadFile(dir / "downloads/my.ini"), text);
  EXPECT_EQ(ReadFile(dir / "downloads/my.ini.part"), "a download in progress");
  EXPECT_EQ(ReadFile(dir / "outside.txt"), "kept");
  struct stat st;
  ASSERT_EQ(lstat((dir / "downloads/my.ini.part1").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  auto names = [&] {
    std::vector<std::string> n = ReadDir(dir / "downloads");
    std::sort(n.begin(), n.end());
    return n;
  };
  std::vector<std::string> taken = {"my.ini", "my.ini.part", "my.ini.part1"};
  EXPECT_EQ(names(), taken);

  // Once ".part" and ".part1" to ".part7" are all taken, both calls fail and every file, my.ini
  // included, keeps its bytes.
  for (int i = 2; i < 8; ++i) {
    taken.push_back("my.ini.part" + std::to_string(i));
    WriteFile(dir / ("downloads/" + taken.back()), "the player's");
  }
  std::sort(taken.begin(), taken.end());
  EXPECT_FALSE(ReplaceFile(dir / "Settings.ini", "newer", 5));
  EXPECT_FALSE(CopyFile(dir / "outside.txt", dir / "Settings.ini"));
  EXPECT_EQ(ReadFile(dir / "downloads/my.ini"), text);
  EXPECT_EQ(ReadFile(dir / "downloads/my.ini.part7"), "the player's");
  EXPECT_EQ(names(), taken);
}

TEST(Files, AReadErrorIsAFailureNotAShortFile) {
  // The process's own memory file reads as an error at its start.
  std::vector<uint8_t> bytes;
  // Reading this process's memory file at offset 0 fails with an error on Linux. The stream still
  // opens, but Read returns 0 and sets failed(), which tells an error apart from a short or empty
  // file. ReadAllBytes and CopyFile report failure too.
  EXPECT_FALSE(ReadAllBytes("/proc/self/mem", bytes));
  StreamPtr s = ReadStream("/proc/self/mem");
  ASSERT_TRUE(s);
  uint8_t b[16];
  EXPECT_EQ(s->Read(b, sizeof b), 0u);
  EXPECT_TRUE(s->failed());
  TempDir dir;
  WriteFile(dir / "kept.bin", "old");
  EXPECT_FALSE(CopyFile("/proc/self/mem", dir / "kept.bin"));
  EXPECT_EQ(ReadFile(dir / "kept.bin"), "old");

  WriteFile(dir / "whole.bin", "abc");
  ASSERT_TRUE(ReadAllBytes(dir / "whole.bin", bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 'b', 'c'}));
}

TEST(Files, PathParts) {
  // Both kinds of separator are stripped. ExtractDir keeps the trailing slash, and StripExt leaves
  // a dot in a folder name alone.
  EXPECT_EQ(StripDir("/a/b/velquor"), "velquor");
  EXPECT_EQ(StripDir("a\\b.exe"), "b.exe");
  EXPECT_EQ(ExtractDir("/a/b/velquor"), "/a/b/");
  EXPECT_EQ(StripExt("velquor.exe"), "velquor");
  EXPECT_EQ(StripExt("dir.d/velquor"), "dir.d/velquor");
}
