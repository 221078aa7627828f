// Starts the real game with a fresh home folder and checks what it leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "support/test_support.h"

namespace {
int RunGame(const std::string& home) {
  std::string cmd = "HOME='" + home + "' XDG_CONFIG_HOME='" + home +
                    "/.config' SDL_AUDIODRIVER=dummy '" VQ_GAME_BINARY "' > '" + home +
                    "/out.txt' 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
}  // namespace

TEST(FirstRun, LeavesTheSaveFolderInPlace) {
  vqtest::TempDir home;
  ASSERT_EQ(RunGame(home.path()), 0) << vqtest::ReadFile(home / "out.txt");
  const std::string save = home / "Documents/Velquor/";
  EXPECT_EQ(FileType(save + "Settings/Settings.ini"), 1);
  EXPECT_EQ(vqtest::ReadFile(save + "Database/VQ.db"),
            vqtest::ReadFile(VQ_SOURCE_DIR "/data/Inc/VQ.db"));
  EXPECT_EQ(FileType(save + "Tracks"), 2);
  EXPECT_NE(vqtest::ReadFile(home / "out.txt").find("Settings.ini doesn't exist"),
            std::string::npos);
  // A second start finds everything in place and says nothing about it.
  ASSERT_EQ(RunGame(home.path()), 0);
  EXPECT_EQ(vqtest::ReadFile(home / "out.txt").find("Settings.ini doesn't exist"),
            std::string::npos);
}
