// The real game asked to end from outside, as a window manager's close button, the system's
// SIGTERM or a closed terminal's SIGHUP asks it: on the start screen, during a race and in the
// editor. Each time the game ends within a few seconds with status 0, logs "End Program" last,
// keeps its database whole and, for the race, stores nothing of it.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/database.h"
#include "platform/files.h"
#include "support/db_support.h"
#include "support/e2e_support.h"
#include "support/gadget_rect_support.h"
#include "support/test_support.h"

namespace {

using vqtest::GameRun;
using vqtest::ShippedLayout;
using vqtest::VirtualScreen;
using vqtest::WindowPlace;

// Generous: the machine may be busy with other builds and tests.
constexpr int kLogWaitMs = vqtest::kGenerousMs;
constexpr int kEndWaitMs = 20000;

enum class Where { kStartScreen, kRace, kEditor };
enum class How { kCloseButton, kSigterm, kSighup };

struct Case {
  const char* what;
  Where where;
  How how;
};

TEST(CloseRequestE2E, TheGameEndsCleanlyWhereverItIsAskedToEnd) {
  const Case cases[] = {
      {"the start screen, its window closed", Where::kStartScreen, How::kCloseButton},
      {"a race, its window closed", Where::kRace, How::kCloseButton},
      {"the editor, a SIGTERM", Where::kEditor, How::kSigterm},
      {"the start screen, a SIGHUP", Where::kStartScreen, How::kSighup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualScreen screen(800, 600);
    ASSERT_TRUE(screen.ok());
    vqtest::TempDir home;
    const std::string save = home / "Documents/Velquor/";
    vqtest::WriteGameSettings(save, 800, 600, false, true);
    GameRun game(home.path(), screen);
    const WindowPlace window = game.PastTheSettingsWindow(800, 600);
    ASSERT_NE(window.width, 0) << "no game window";
    // The title music starts as the menu loop begins.
    ASSERT_TRUE(game.WaitForLog("Neon Horizon : Glowline Audio", kLogWaitMs)) << "no menu";

    ShippedLayout layout(800, 600);
    auto click = [&](const std::string& path) {
      EXPECT_TRUE(layout.Click(screen, window, path)) << path;
    };
    ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_start")) << "no start screen";
    if (c.where == Where::kRace) {
      click("pan_start/btn_quickrace");
      click("pan_chooseracetype/btn_normalrace");
      click("pan_choosedifficulty/btn_easy");
      click("pan_choosetrack/btn_ok");
      click("pan_chooseship/btn_ok");
      ASSERT_TRUE(vqtest::WaitForPreRacePrompt(screen, game)) << "no pre-race prompt";
      screen.Key("Escape");
      ASSERT_TRUE(game.WaitForLog("RaceEngine", kLogWaitMs)) << "no race";
    } else if (c.where == Where::kEditor) {
      click("pan_start/btn_editor");
      ASSERT_TRUE(game.WaitForLog("RaceEngine", kLogWaitMs)) << "no editor";
    }

    if (c.how == How::kCloseButton)
      ASSERT_TRUE(screen.CloseWindow()) << "no window to close";
    else
      game.Terminate(c.how == How::kSighup ? SIGHUP : SIGTERM);
    ASSERT_TRUE(game.Ended(kEndWaitMs)) << "still running after the close request";
    EXPECT_EQ(game.Wait(), 0) << vqtest::ReadFile(home / "err.txt");

    const std::string log = vqtest::ReadFile(home / "out.txt");
    EXPECT_TRUE(log.ends_with("End Program\r\n"))
        << log.substr(log.size() > 400 ? log.size() - 400 : 0);
    if (c.where != Where::kStartScreen) {
      EXPECT_NE(log.find("RaceEngine Finished: the game was asked to end"), std::string::npos);
    }
    TSQLiter database;
    ASSERT_EQ(database.Open(save + "Database/VQ.db", 1), kSqlOk);
    EXPECT_EQ(vqtest::QueryColumn(database, "PRAGMA integrity_check", "integrity_check"),
              (std::vector<std::string>{"ok"}));
    // The race that the request ended left no record row.
    EXPECT_EQ(vqtest::QueryColumn(database, "SELECT count(*) AS n FROM records", "n"),
              (std::vector<std::string>{"0"}));
  }
}

}  // namespace
