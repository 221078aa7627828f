// Races in the real game on an X server of its own with real mouse and key events: a quick race
// on Test_Track answered past the pre-race prompt, driven, photographed with F5, paused and
// resumed, ended by the debug keys, closed through the race information; a second race quit from
// the pause menu; out through the exit button with the database whole and the screenshot saved.
#include <gtest/gtest.h>

#include <string>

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

const std::string kShots = std::string(VQ_BINARY_DIR) + "/e2e/";

TEST(RaceE2E, RacesPausesEndsByDebugKeyQuitsFromThePauseMenuAndLeaves) {
  VirtualScreen screen(800, 600);
  ASSERT_TRUE(screen.ok());
  vqtest::TempDir home;
  const std::string save = home / "Documents/Velquor/";
  vqtest::WriteGameSettings(save, 800, 600, false, true);
  // Test_Track is no tournament's: as a player's track file it comes last in the track list.
  CreateDir(save + "Tracks/");
  vqtest::WriteFile(
      save + "Tracks/Test_Track.trk",
      vqtest::ReadFile(std::string(VQ_SOURCE_DIR) + "/data/Inc/Tracks/Test_Track.trk"));
  CreateDir(kShots);

  GameRun game(home.path(), screen);
  ASSERT_NE(game.WaitForWindow(600, 400).width, 0) << "no settings window";
  screen.Run("sleep 1");
  screen.Key("Return");
  const WindowPlace window = game.WaitForWindow(800, 600);
  ASSERT_NE(window.width, 0) << "no game window";
  ShippedLayout layout(800, 600);
  auto click = [&](const std::string& path) {
    EXPECT_TRUE(layout.Click(screen, window, path)) << path;
    screen.Run("sleep 0.4");
  };
  auto hold = [&](const std::string& keys, double seconds) {
    screen.Run("xdotool keydown " + keys + " sleep " + std::to_string(seconds) + " keyup " + keys +
               " sleep 0.3");
  };
  screen.Run("sleep 4");  // the loading screen

  // Quick race, Normal, Easy, Test_Track (the fifth row: rows lie 28 pixels apart below the
  // heading), a ship.
  click("pan_start/btn_quickrace");
  click("pan_chooseracetype/btn_normalrace");
  click("pan_choosedifficulty/btn_easy");
  const vqtest::GadgetRect tracks = layout.Rect("pan_choosetrack/tbl_tracks");
  screen.Click(window.x + tracks.x + 60, window.y + tracks.y + 28 + 4 * 28 + 13);
  screen.Run("sleep 0.4");
  screen.Shot(kShots + "race_choose_track.png");
  click("pan_choosetrack/btn_ok");
  click("pan_chooseship/btn_ok");

  // The music fades, the prompt asks for Shoot; Escape answers. Then the countdown.
  screen.Run("sleep 2.5");
  screen.Shot(kShots + "race_prompt.png");
  screen.Key("Escape");
  screen.Run("sleep 4.5");
  hold("Up", 3.0);
  screen.Shot(kShots + "race_racing.png");
  screen.Key("F5");
  screen.Run("sleep 0.5");

  // Escape pauses, Continue resumes.
  screen.Key("Escape");
  screen.Run("sleep 0.5");
  screen.Shot(kShots + "race_paused.png");
  click("pan_racepaused/btn_continue");
  hold("Up", 1.0);

  // Debug mode came on from the settings: left Control with M switches it off and on again,
  // then with D wrecks the player's ship; the race information follows 2.5 s later.
  hold("Control_L+m", 0.2);
  hold("Control_L+m", 0.2);
  hold("Control_L+d", 0.2);
  screen.Run("sleep 3.5");
  screen.Shot(kShots + "race_info.png");
  click("pan_raceinfo/btn_continue");
  screen.Run("sleep 3");  // the title music fades back in over the start screen

  // A second race, quit from the pause menu.
  click("pan_start/btn_quickrace");
  click("pan_chooseracetype/btn_normalrace");
  click("pan_choosedifficulty/btn_easy");
  click("pan_choosetrack/btn_ok");
  click("pan_chooseship/btn_ok");
  screen.Run("sleep 2.5");
  screen.Key("Escape");
  screen.Run("sleep 2");
  screen.Key("Escape");
  screen.Run("sleep 0.5");
  click("pan_racepaused/btn_quit");
  screen.Key("Return");
  screen.Run("sleep 3");

  click("pan_exitgame/btn_ExitGame");
  EXPECT_EQ(game.Wait(), 0) << vqtest::ReadFile(home / "err.txt");

  const std::string log = vqtest::ReadFile(home / "out.txt");
  EXPECT_NE(log.find("Race:Test_Track"), std::string::npos);
  EXPECT_NE(log.find("Screenshot: "), std::string::npos);
  EXPECT_NE(log.find("Pause"), std::string::npos);
  EXPECT_NE(log.find("Finish Race"), std::string::npos);
  EXPECT_TRUE(log.ends_with("End Program\r\n") || log.ends_with("End Program\n"))
      << log.substr(log.size() > 400 ? log.size() - 400 : 0);

  TSQLiter database;
  ASSERT_EQ(database.Open(save + "Database/VQ.db", 1), kSqlOk);
  EXPECT_EQ(vqtest::QueryColumn(database, "PRAGMA integrity_check", "integrity_check"),
            (std::vector<std::string>{"ok"}));
  // Both races wrote the track's row; the first was Test_Track's.
  EXPECT_EQ(vqtest::QueryColumn(
                database, "SELECT count(*) AS n FROM records WHERE trackname = 'Test_Track'", "n"),
            (std::vector<std::string>{"1"}));
  bool shot = false;
  for (int n = 1; n <= 999 && !shot; ++n)
    shot = FileType(save + "screenshot_" + std::to_string(n) + ".png") == 1;
  EXPECT_TRUE(shot);
}

}  // namespace
