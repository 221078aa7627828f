// Plays the real game on an X server of its own with real mouse and key events: through the
// settings window, a quick race set up down to the ship, started and quit from the pause menu,
// a control rebound on the options screen, and out through the exit button.
#include <gtest/gtest.h>

#include <string>

#include "platform/database.h"
#include "support/db_support.h"
#include "support/e2e_support.h"
#include "support/gadget_rect_support.h"
#include "support/test_support.h"

namespace {

using vqtest::GameRun;
using vqtest::ShippedLayout;
using vqtest::VirtualScreen;
using vqtest::WindowPlace;

TEST(FrontEndE2E, SetsUpARaceRebindsLeftAndLeavesThroughTheExitButton) {
  VirtualScreen screen(1024, 768);
  ASSERT_TRUE(screen.ok());
  vqtest::TempDir home;
  const std::string save = home / "Documents/Velquor/";
  // A window of the screen's one mode: the settings window keeps these choices on Enter.
  vqtest::WriteGameSettings(save, 1024, 768, false, false);
  GameRun game(home.path(), screen);
  ASSERT_NE(game.WaitForWindow(600, 400).width, 0) << "no settings window";
  screen.Run("sleep 1");
  screen.Key("Return");
  const WindowPlace window = game.WaitForWindow(1024, 768);
  ASSERT_NE(window.width, 0) << "no game window";
  ShippedLayout layout(1024, 768);
  auto click = [&](const std::string& path) {
    EXPECT_TRUE(layout.Click(screen, window, path)) << path;
    screen.Run("sleep 0.3");
  };
  screen.Run("sleep 4");  // the loading screen

  // A quick race: Normal, Easy, the first track, the first ship. Escape answers the pre-race
  // prompt; a few seconds into the race Escape pauses it, Quit Race and Enter end it, and the
  // start screen comes back.
  click("pan_start/btn_quickrace");
  click("pan_chooseracetype/btn_normalrace");
  click("pan_choosedifficulty/btn_easy");
  click("pan_choosetrack/btn_ok");
  click("pan_chooseship/btn_ok");
  screen.Run("sleep 1");
  screen.Key("Escape");
  screen.Run("sleep 6");
  screen.Key("Escape");
  screen.Run("sleep 0.5");
  click("pan_racepaused/btn_quit");
  screen.Key("Return");
  screen.Run("sleep 2");

  // Steer left rebound to A, held a while as a player would, then OK.
  click("pan_start/btn_options");
  click("pan_options/btn_left");
  screen.Run("xdotool keydown a sleep 0.25 keyup a sleep 0.5");
  click("pan_options/btn_ok");

  click("pan_exitgame/btn_ExitGame");
  EXPECT_EQ(game.Wait(), 0) << vqtest::ReadFile(home / "err.txt");

  TSQLiter database;
  ASSERT_EQ(database.Open(save + "Database/VQ.db", 1), kSqlOk);
  EXPECT_EQ(vqtest::QueryColumn(database, "SELECT keyleft FROM options WHERE id = 1", "keyleft"),
            (std::vector<std::string>{"65"}));
}

}  // namespace
