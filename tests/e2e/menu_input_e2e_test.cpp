// Clicks and typing in the real game's menus on an X server of its own: a click as short as
// xdotool makes it opens the options; a new lap record's name prompt (the player's ship wrecked,
// the race information continued) shows a name as it is typed and takes it with one Enter, asks
// again after a short one, and the track's record row keeps what was typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

using vqtest::ColourDistance;
using vqtest::GadgetRect;
using vqtest::GameRun;
using vqtest::kGenerousMs;
using vqtest::ShippedLayout;
using vqtest::VirtualScreen;
using vqtest::WindowPlace;

// True when the skinned frame of a button or text field is drawn at the rectangle: the lines
// just inside its top and bottom edges are of one colour that stands out from what lies above.
bool Framed(const TPixmap& shot, const GadgetRect& r) {
  const uint32_t line = ReadPixel(shot, r.x + 10, r.y + 1);
  if (ColourDistance(line, ReadPixel(shot, r.MidX(), r.y - 3)) < 24) return false;
  for (int x = r.x + 10; x <= r.x + r.w - 10; x += (r.w - 20) / 6)
    for (int y : {r.y + 1, r.y + r.h - 2})
      if (ColourDistance(ReadPixel(shot, x, y), line) > 10) return false;
  return true;
}

// The rightmost column of the text field's inside that differs from its fill (text or caret),
// or its left edge when it is empty.
int TextEnd(const TPixmap& shot, const GadgetRect& r) {
  const uint32_t fill = ReadPixel(shot, r.x + r.w - 8, r.MidY());
  int end = r.x;
  for (int y = r.y + 4; y < r.y + r.h - 4; ++y)
    for (int x = r.x + 3; x < r.x + r.w - 10; ++x)
      if (ColourDistance(ReadPixel(shot, x, y), fill) > 80) end = std::max(end, x);
  return end;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(MenuInputE2E, AnInstantClickCountsAndTheRecordPromptTakesTheNameAsItIsTyped) {
  VirtualScreen screen(800, 600);
  ASSERT_TRUE(screen.ok());
  vqtest::TempDir home;
  const std::string save = home / "Documents/Velquor/";
  vqtest::WriteGameSettings(save, 800, 600, false, true);  // debug: Ctrl+D wrecks the ship
  GameRun game(home.path(), screen);
  const WindowPlace window = game.PastTheSettingsWindow(800, 600);
  ASSERT_NE(window.width, 0) << "no game window";
  ASSERT_TRUE(game.WaitForLog("Neon Horizon : Glowline Audio", kGenerousMs)) << "no menu";
  const std::string log_file = home / "out.txt";
  auto log_count = [&](const std::string& part) { return Count(vqtest::ReadFile(log_file), part); };

  ShippedLayout layout(800, 600);
  ASSERT_TRUE(layout.WaitForPanel(screen, window, "pan_start")) << "no start screen";
  auto on_screen = [&](GadgetRect r) {
    r.x += window.x;
    r.y += window.y;
    return r;
  };
  // Pointer, press and release in one go, all of it between two frames.
  auto tap = [&](int x, int y) {
    screen.Run("xdotool mousemove " + std::to_string(window.x + x) + " " +
               std::to_string(window.y + y) + " click 1");
  };
  auto click = [&](const std::string& path) {
    EXPECT_TRUE(layout.Click(screen, window, path)) << path;
  };

  // The instant click on Options opens the options screen; the exit button leads back.
  ASSERT_EQ(log_count("SetUpScreen_Options"), 0);
  const GadgetRect options = layout.Rect("pan_start/btn_options");
  tap(options.MidX(), options.MidY());
  ASSERT_TRUE(game.WaitForLog("SetUpScreen_Options", kGenerousMs)) << "the click was lost";
  click("pan_exitgame/btn_ExitGame");
  ASSERT_TRUE(game.WaitForLog("ExitButton", kGenerousMs));

  // Every built-in track's record row: 1 ms, held by the first ship, the player's. Nothing can
  // beat it in the race; once the race has loaded its track the stored record becomes 2 ms, so
  // at the end the player's record differs from the stored one as after a new record.
  TSQLiter database;
  // Written beside the running game: a moment of its own reading only delays the write.
  auto write = [&](const std::string& sql) {
    int rc = kSqlOk;
    vqtest::WaitUntil([&] { return (rc = database.Query(sql)) == kSqlOk; });
    return rc;
  };
  ASSERT_EQ(database.Open(save + "Database/VQ.db", 1), kSqlOk);
  const auto ships = vqtest::QueryColumn(database, "SELECT name FROM team WHERE id = 1", "name");
  ASSERT_EQ(ships.size(), 1u);
  for (const std::string& file : ReadDir(std::string(VQ_SOURCE_DIR) + "/data/Inc/Tracks")) {
    if (!file.ends_with(".trk")) continue;
    const std::string name = file.substr(0, file.size() - 4);
    ASSERT_EQ(write("INSERT OR REPLACE INTO records (trackname, laprecord, lapholder) VALUES ('" +
                    name + "', 1, '" + ships[0] + "');"),
              kSqlOk);
  }
  database.Close();

  // A quick race, Normal, Easy, the first track and ship.
  click("pan_start/btn_quickrace");
  click("pan_chooseracetype/btn_normalrace");
  const int previews = log_count("racestarttime");
  click("pan_choosedifficulty/btn_easy");
  // The track screen loads its first track for the preview.
  ASSERT_TRUE(game.WaitForLog("racestarttime", kGenerousMs, previews + 1)) << "no track screen";
  click("pan_choosetrack/btn_ok");
  click("pan_chooseship/btn_ok");
  ASSERT_TRUE(game.WaitForLog("Race:", kGenerousMs)) << "no race";
  ASSERT_TRUE(vqtest::WaitForPreRacePrompt(screen, game)) << "no pre-race prompt";
  screen.Key("Escape");
  ASSERT_TRUE(game.WaitForLog("RaceEngine", kGenerousMs)) << "no race";
  ASSERT_TRUE(game.WaitForLog("Create message: GO!", kGenerousMs));
  ASSERT_EQ(database.Open(save + "Database/VQ.db", 1), kSqlOk);
  ASSERT_EQ(write("UPDATE records SET laprecord = 2;"), kSqlOk);
  database.Close();

  // Wrecked, the player's race is over; the race information follows.
  const GadgetRect go_on = on_screen(layout.Rect("pan_raceinfo/btn_continue"));
  screen.Hold("Control_L+d", 0.2);
  ASSERT_TRUE(screen.ShotWhen([&](const TPixmap& s) { return Framed(s, go_on); }))
      << "no race information";
  click("pan_raceinfo/btn_continue");
  ASSERT_TRUE(game.WaitForLog("Finish Race", kGenerousMs));

  // The name prompt stands in the middle of the screen.
  const GadgetRect box = layout.Rect("pan_messageboxfore");
  const int box_x = 400 - box.w / 2, box_y = 300 - box.h / 2;
  GadgetRect field = layout.Rect("pan_messageboxfore/txt_field");
  field.x += box_x - box.x;
  field.y += box_y - box.y;
  const GadgetRect field_on_screen = on_screen(field);
  auto prompt_open = [&](bool open) {
    return screen.ShotWhen([&](const TPixmap& s) { return Framed(s, field_on_screen) == open; }) !=
           nullptr;
  };
  auto text_end = [&] { return TextEnd(screen.Shot(), field_on_screen); };
  auto text_end_until = [&](const std::function<bool(int)>& test) {
    return screen.ShotWhen([&](const TPixmap& s) { return test(TextEnd(s, field_on_screen)); }) !=
           nullptr;
  };

  // A name of one letter, shown as it is typed; one Enter takes it, and the notice that it is
  // too short follows.
  ASSERT_TRUE(prompt_open(true)) << "no name prompt";
  const int empty = text_end();
  screen.Key("q");
  ASSERT_TRUE(text_end_until([&](int end) { return end > empty + 4; })) << "the letter not shown";
  screen.Key("Return");
  ASSERT_TRUE(prompt_open(false)) << "Enter did not take the name";

  // OK, clicked as briefly: the prompt comes again with the letter still in the field. With
  // the pointer off the box the field shows every key at once; Backspace takes one back and
  // the keypad's Enter takes the name.
  const GadgetRect ok = layout.Rect("pan_messageboxfore/btn_yes");
  tap(box_x + box.w / 2, box_y + (ok.y - box.y) + ok.h / 2);
  ASSERT_TRUE(prompt_open(true)) << "the OK click was lost";
  screen.Run("xdotool mousemove " + std::to_string(window.x + 20) + " " +
             std::to_string(window.y + 580));
  const int one = text_end();
  screen.Key("e");
  screen.Key("d");
  ASSERT_TRUE(text_end_until([&](int end) { return end > one + 8; })) << "the keys not shown";
  const int three = text_end();
  screen.Key("BackSpace");
  ASSERT_TRUE(text_end_until([&](int end) { return end < three - 3; })) << "Backspace not shown";
  screen.Key("KP_Enter");
  ASSERT_TRUE(prompt_open(false)) << "the keypad's Enter did not take the name";

  EXPECT_EQ(vqtest::LeaveThroughTheExitButton(screen, game, window, 800, 600), 0)
      << vqtest::ReadFile(home / "err.txt");
  const std::string log = vqtest::ReadFile(log_file);
  const size_t at = log.find("Race:");
  ASSERT_NE(at, std::string::npos);
  const std::string track = log.substr(at + 5, log.find_first_of("\r\n", at) - at - 5);
  ASSERT_EQ(database.Open(save + "Database/VQ.db", 1), kSqlOk);
  EXPECT_EQ(vqtest::QueryColumn(
                database,
                "SELECT laprecord || '|' || lapholder AS v FROM records WHERE trackname = '" +
                    track + "'",
                "v"),
            (std::vector<std::string>{"1|qe"}));
}

}  // namespace
