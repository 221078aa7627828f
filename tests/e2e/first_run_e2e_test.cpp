// Starts the real game with a fresh home folder and checks what it leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "support/e2e_support.h"
#include "support/test_support.h"

namespace {
// Runs the game until its settings window shows, then leaves it with Escape; the exit status.
int RunGame(const std::string& home, const vqtest::VirtualScreen& screen) {
  vqtest::GameRun game(home, screen);
  if (game.WaitForWindow(600, 400).width == 0 || !screen.WaitForFrames(3)) return -1;
  screen.KeyThatEnds("Escape");
  return game.Wait();
}
}  // namespace

TEST(FirstRun, LeavesTheSaveFolderInPlace) {
  vqtest::VirtualScreen screen(1024, 768);
  ASSERT_TRUE(screen.ok());
  vqtest::TempDir home;
  ASSERT_EQ(RunGame(home.path(), screen), 0) << vqtest::ReadFile(home / "err.txt");
  const std::string save = home / "Documents/Velquor/";
  EXPECT_EQ(FileType(save + "Settings/Settings.ini"), 1);
  EXPECT_EQ(vqtest::ReadFile(save + "Database/VQ.db"),
            vqtest::ReadFile(VQ_SOURCE_DIR "/data/Inc/VQ.db"));
  EXPECT_EQ(FileType(save + "Tracks"), 2);
  EXPECT_NE(vqtest::ReadFile(home / "out.txt").find("Settings.ini doesn't exist"),
            std::string::npos);
  // A second start finds everything in place and says nothing about it.
  ASSERT_EQ(RunGame(home.path(), screen), 0);
  EXPECT_EQ(vqtest::ReadFile(home / "out.txt").find("Settings.ini doesn't exist"),
            std::string::npos);
}
