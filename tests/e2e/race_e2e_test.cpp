// Races in the real game on an X server of its own with real mouse and key events: a quick race
// on Test_Track answered past the pre-race prompt, driven, paused, photographed with F5 and
// resumed, ended by the debug keys, closed through the race information; a second
// race, on the first track, quit from the pause menu; out through the exit button with the
// database whole, both tracks' record rows written and the screenshot showing the race.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "support/db_support.h"
#include "support/e2e_support.h"
#include "support/gadget_rect_support.h"
#include "support/test_support.h"

namespace {

using vqtest::GameRun;
using vqtest::kGenerousMs;
using vqtest::ShippedLayout;
using vqtest::VirtualScreen;
using vqtest::WindowPlace;

const std::string kShots = std::string(VQ_BINARY_DIR) + "/e2e/";

// The names after "Race:" in the log's lines, in their order.
std::vector<std::string> RacedTracks(const std::string& log) {
  std::vector<std::string> names;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("Race:", 0) == 0) names.push_back(line.substr(5));
  }
  return names;
}

// The share of the pixels of a within 48 of the same pixel of b (of the same size).
double Alike(const TPixmap& a, const TPixmap& b) {
  if (!a || !b || PixmapWidth(a) != PixmapWidth(b) || PixmapHeight(a) != PixmapHeight(b)) return 0;
  int64_t alike = 0;
  for (int y = 0; y < PixmapHeight(a); ++y)
    for (int x = 0; x < PixmapWidth(a); ++x)
      alike += vqtest::ColourDistance(ReadPixel(a, x, y), ReadPixel(b, x, y)) <= 48 ? 1 : 0;
  return static_cast<double>(alike) / (static_cast<double>(PixmapWidth(a)) * PixmapHeight(a));
}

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
  const WindowPlace window = game.PastTheSettingsWindow(800, 600);
  ASSERT_NE(window.width, 0) << "no game window";
  ShippedLayout layout(800, 600);
  auto click = [&](const std::string& path) {
    EXPECT_TRUE(layout.Click(screen, window, path)) << path;
  };
  // The pre-race prompt: the music fades behind the instructions, which stay until Escape.
  auto prompt = [&](const std::string& shot, int fades) {
    const TPixmap shown = vqtest::WaitForPreRacePrompt(screen, game, fades);
    ASSERT_TRUE(shown) << "no pre-race prompt";
    if (!shot.empty()) SavePixmapPNG(shown, kShots + shot);
    screen.Key("Escape");
  };
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_start")) << "no start screen";

  // Quick race, Normal, Easy, Test_Track (the fifth row: rows lie 28 pixels apart below the
  // heading), a ship.
  click("pan_start/btn_quickrace");
  click("pan_chooseracetype/btn_normalrace");
  click("pan_choosedifficulty/btn_easy");
  const vqtest::GadgetRect tracks = layout.Rect("pan_choosetrack/tbl_tracks");
  EXPECT_TRUE(screen.Click(window.x + tracks.x + 60, window.y + tracks.y + 28 + 4 * 28 + 13));
  screen.Shot(kShots + "race_choose_track.png");
  click("pan_choosetrack/btn_ok");
  click("pan_chooseship/btn_ok");
  prompt("race_prompt.png", 1);
  ASSERT_TRUE(game.WaitForLog("RaceEngine", kGenerousMs)) << "no race";

  screen.Hold("Up", 3.0);
  screen.Shot(kShots + "race_racing.png");

  // Escape pauses; F5 saves the paused race as the screen shows it; Continue resumes.
  screen.Key("Escape");
  ASSERT_TRUE(game.WaitForLog("Pause", kGenerousMs)) << "no pause";
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_racepaused")) << "no pause menu";
  screen.Shot(kShots + "race_paused.png");
  screen.Key("F5");
  ASSERT_TRUE(game.WaitForLog("Screenshot: ", kGenerousMs)) << "no screenshot";
  const std::string log_so_far = vqtest::ReadFile(home / "out.txt");
  const size_t at = log_so_far.find("Screenshot: ") + 12;
  const std::string shot_path = log_so_far.substr(at, log_so_far.find_first_of("\r\n", at) - at);
  EXPECT_NE(shot_path.find("/Documents/Velquor/screenshot_"), std::string::npos) << shot_path;
  const TPixmap saved_shot = LoadPixmap(shot_path);
  ASSERT_TRUE(saved_shot) << shot_path;
  SavePixmapPNG(saved_shot, kShots + "race_f5.png");
  EXPECT_TRUE(screen.ShotWhen([&](const TPixmap& s) { return Alike(saved_shot, s) > 0.97; }))
      << "the screenshot is not the race on the screen";
  click("pan_racepaused/btn_continue");
  ASSERT_TRUE(game.WaitForLog("Pause", kGenerousMs, 2)) << "not resumed";
  screen.Hold("Up", 1.0);

  // Debug mode came on from the settings: left Control with M switches it off and on again,
  // then with D wrecks the player's ship; the race information follows 2.5 s later.
  screen.Hold("Control_L+m", 0.2);
  screen.Hold("Control_L+m", 0.2);
  screen.Hold("Control_L+d", 0.2);
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_raceinfo")) << "no race information";
  screen.Shot(kShots + "race_info.png");
  click("pan_raceinfo/btn_continue");
  ASSERT_TRUE(game.WaitForLog("Finish Race", kGenerousMs)) << "the race did not end";
  // The title music fades back in over the start screen.
  ASSERT_TRUE(game.WaitForLog("FadeMusic", kGenerousMs, 2));
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_start")) << "no start screen";

  // A second race, on the first track, quit from the pause menu.
  click("pan_start/btn_quickrace");
  click("pan_chooseracetype/btn_normalrace");
  click("pan_choosedifficulty/btn_easy");
  click("pan_choosetrack/btn_ok");
  click("pan_chooseship/btn_ok");
  prompt("", 3);
  ASSERT_TRUE(game.WaitForLog("RaceEngine", kGenerousMs, 2)) << "no second race";
  screen.Key("Escape");
  ASSERT_TRUE(game.WaitForLog("Pause", kGenerousMs, 3)) << "no pause";
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_racepaused")) << "no pause menu";
  click("pan_racepaused/btn_quit");
  screen.Key("Return");
  ASSERT_TRUE(game.WaitForLog("FadeMusic", kGenerousMs, 4));
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_start")) << "no start screen";

  click("pan_exitgame/btn_ExitGame");
  EXPECT_EQ(game.Wait(), 0) << vqtest::ReadFile(home / "err.txt");

  const std::string log = vqtest::ReadFile(home / "out.txt");
  const std::vector<std::string> raced = RacedTracks(log);
  ASSERT_EQ(raced.size(), 2u) << log;
  EXPECT_EQ(raced[0], "Test_Track");
  EXPECT_NE(raced[1], "Test_Track");
  EXPECT_NE(log.find("Finish Race"), std::string::npos);
  EXPECT_TRUE(log.ends_with("End Program\r\n") || log.ends_with("End Program\n"))
      << log.substr(log.size() > 400 ? log.size() - 400 : 0);

  TSQLiter database;
  ASSERT_EQ(database.Open(save + "Database/VQ.db", 1), kSqlOk);
  EXPECT_EQ(vqtest::QueryColumn(database, "PRAGMA integrity_check", "integrity_check"),
            (std::vector<std::string>{"ok"}));
  // Both races wrote their track's row.
  std::vector<std::string> rows = {raced[0], raced[1]};
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(vqtest::QueryColumn(database, "SELECT trackname FROM records ORDER BY trackname",
                                "trackname"),
            rows);
}

}  // namespace
