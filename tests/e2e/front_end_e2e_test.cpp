// Plays the real game on an X server of its own with real mouse and key events: through the
// settings window, a quick race set up down to the ship, started and quit from the pause menu,
// a control rebound on the options screen, and out through the exit button.
#include <gtest/gtest.h>

#include <string>

#include "platform/database.h"
#include "platform/graphics.h"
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
  const TPixmap instructions = LoadPixmap(VQ_SOURCE_DIR "/data/Inc/Instrucs.png");
  ASSERT_TRUE(instructions);
  GameRun game(home.path(), screen);
  const WindowPlace window = game.PastTheSettingsWindow(1024, 768);
  ASSERT_NE(window.width, 0) << "no game window";
  ShippedLayout layout(1024, 768);
  auto click = [&](const std::string& path) {
    EXPECT_TRUE(layout.Click(screen, window, path)) << path;
  };
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_start")) << "no start screen";

  // A quick race: Normal, Easy, the first track, the first ship. Escape answers the pre-race
  // prompt (its instructions stand in the middle of the window until then); in the race Escape
  // pauses it, Quit Race and Enter end it, and the start screen comes back.
  click("pan_start/btn_quickrace");
  click("pan_chooseracetype/btn_normalrace");
  click("pan_choosedifficulty/btn_easy");
  click("pan_choosetrack/btn_ok");
  click("pan_chooseship/btn_ok");
  auto prompt = [&](const TPixmap& shot) {
    return vqtest::ShowsPicture(shot, instructions, window.x + 112, window.y + 84);
  };
  ASSERT_TRUE(screen.ShotWhen(prompt)) << "no pre-race prompt";
  screen.Key("Escape");
  ASSERT_TRUE(screen.ShotWhen([&](const TPixmap& shot) { return !prompt(shot); })) << "no race";
  screen.Key("Escape");
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_racepaused")) << "no pause menu";
  click("pan_racepaused/btn_quit");
  screen.Key("Return");
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_start")) << "no start screen";

  // Steer left rebound to A, held a while as a player would, then OK.
  click("pan_start/btn_options");
  click("pan_options/btn_left");
  screen.Hold("a", 0.25);
  click("pan_options/btn_ok");
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_start")) << "no start screen";

  click("pan_exitgame/btn_ExitGame");
  EXPECT_EQ(game.Wait(), 0) << vqtest::ReadFile(home / "err.txt");

  TSQLiter database;
  ASSERT_EQ(database.Open(save + "Database/VQ.db", 1), kSqlOk);
  EXPECT_EQ(vqtest::QueryColumn(database, "SELECT keyleft FROM options WHERE id = 1", "keyleft"),
            (std::vector<std::string>{"65"}));
}

}  // namespace
