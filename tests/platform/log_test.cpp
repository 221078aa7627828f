/*
 * Drives the app log through its path setter, its mode switch and its line writer, then reads the
 * file back and captures standard output. SetAppLogPath comes before AppLogMode(1), because
 * switching on opens that path. Each test clears the path at its end so that the shared log state
 * no longer names a temp folder that has been removed.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

using vqtest::ReadFile;
using vqtest::TempDir;
using vqtest::WriteFile;

// Writing before logging is on, and switching off while already off, must neither truncate the
// earlier file nor add a stopped line.
TEST(AppLog, OffWritesNothingAndKeepsAnEarlierLog) {
  TempDir dir;
  WriteFile(dir / "velquor.log", "last run\r\n");
  SetAppLogPath(dir / "velquor.log");
  AppLog("not written");
  AppLogMode(0);
  EXPECT_EQ(ReadFile(dir / "velquor.log"), "last run\r\n");
  SetAppLogPath("");
}

TEST(AppLog, OnTruncatesAndWritesCrLfLinesEchoedToStdout) {
  TempDir dir;
  WriteFile(dir / "velquor.log", "last run\r\n");
  SetAppLogPath(dir / "velquor.log");
  testing::internal::CaptureStdout();
  AppLogMode(1);
  AppLog("Loading image: Media/Cars/Car_1.png");
  // The two UTF-8 bytes must reach both the file and stdout as the single Latin-1 byte \xeb.
  AppLog("Zo\xc3\xab");  // one byte per character in the file
  AppLogMode(0);
  std::string out = testing::internal::GetCapturedStdout();
  const std::string want =
      "Logging started\r\nLoading image: Media/Cars/Car_1.png\r\nZo\xeb\r\nLogging stopped\r\n";
  EXPECT_EQ(ReadFile(dir / "velquor.log"), want);
  EXPECT_EQ(out, want);
  SetAppLogPath("");
}

// The folder is missing when logging starts, so the started line reaches only stdout. Once
// WriteFile has created the folder, the next line opens the file.
TEST(AppLog, AnUncreatableFileStillEchoesAndRetries) {
  TempDir dir;
  SetAppLogPath(dir / "missing/velquor.log");
  testing::internal::CaptureStdout();
  AppLogMode(1);
  vqtest::WriteFile(dir / "missing/keep", "");
  AppLog("second");
  AppLogMode(0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Logging started\r\n"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "missing/velquor.log"), "second\r\nLogging stopped\r\n");
  SetAppLogPath("");
}

// Switching on again within one run appends after the earlier stop instead of truncating.
TEST(AppLog, SwitchedOffAndOnAgainTheRunKeepsItsEarlierLines) {
  TempDir dir;
  WriteFile(dir / "velquor.log", "last run\r\n");
  SetAppLogPath(dir / "velquor.log");
  testing::internal::CaptureStdout();
  AppLogMode(1);
  AppLog("one");
  AppLogMode(0);
  AppLog("dropped");
  AppLogMode(1);
  AppLog("two");
  AppLogMode(0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ReadFile(dir / "velquor.log"),
            "Logging started\r\none\r\nLogging stopped\r\n"
            "Logging started\r\ntwo\r\nLogging stopped\r\n");
  SetAppLogPath("");
}

// The message shows the path when it lacks the test program's log name.
TEST(AppLog, DefaultPathIsBesideTheExecutable) {
  EXPECT_NE(AppLogPath().find("test_platform.log"), std::string::npos) << AppLogPath();
}
