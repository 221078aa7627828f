// The lap record at the end of a race: its row, its holder's name asked until it fits, the name
// the field showed when Return took it, and no question for a record nobody beat.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/message_box.h"
#include "platform/database.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "race_loop_fixture.h"

namespace {

using namespace racetest;

TEST_F(RaceLoopTest, QuitStoresTheRecordRowAndAskesThePlayersNameUntilItFits) {
  StartGrid();
  TCar* player = TCar::SelectHumanCar();
  track->mode = TTrack::kRacing;

  // A first race without a lap: a row of no record.
  track->laprecord = 0;
  track->lapholder = "";
  track->Quit();
  EXPECT_EQ(RecordRow("Test_Track"), "0|");
  EXPECT_EQ(track->mode, TTrack::kEnded);

  // A computer ship's record: no prompt, its name stored.
  const std::string computer = TCar::SelectById(5)->name;
  track->laprecord = 31000;
  track->lapholder = computer;
  track->Quit();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(RecordRow("Test_Track"), "31000|" + computer);

  // The player's record: 1 character asks again, 13 are cut to 12.
  std::vector<std::string> typed = {"A", "ABCDEFGHIJKLM"};
  size_t next = 0;
  int answered_at = -10;
  std::string shown_again;
  EveryFrame([&] {
    // A box follows the last at once; the Enter takes effect at the next frame.
    if (!vqtest::MessageBoxOpen() || frames_ - answered_at < 3) return;
    answered_at = frames_;
    const std::string text = lbl_MessageBox_Description->GetText();
    // One Enter ends the typing and answers the prompt.
    const bool prompt = text == LocaleText("CMESSAGE_NEWRECORD");
    if (!prompt || boxes_.empty() || boxes_.back() != text) {
      boxes_.push_back(text);
      if (prompt) {
        if (next == 1) shown_again = txt_MessageBox_Txt->GetText();
        txt_MessageBox_Txt->SetText(next < typed.size() ? typed[next++] : "Enough");
      }
    }
    vqtest::PressKey(kEnter);
  });
  track->laprecord = 30000;
  track->lapholder = player->name;
  track->Quit();
  ASSERT_EQ(boxes_.size(), 3u);  // the prompt, too short, the prompt
  EXPECT_EQ(boxes_[1], LocaleText("CMESSAGE_NAMETOOSHORT"));
  EXPECT_EQ(shown_again, "A");
  EXPECT_EQ(RecordRow("Test_Track"), "30000|ABCDEFGHIJKL");

  // A write refused by another connection's lock keeps the old row.
  TSQLiter other;
  ASSERT_EQ(other.Open(db_->path()), kSqlOk);
  ASSERT_EQ(other.Query("BEGIN EXCLUSIVE;"), kSqlOk);
  track->laprecord = 29000;
  track->lapholder = computer;
  track->Quit();
  other.Query("ROLLBACK;");
  other.Close();
  EXPECT_EQ(RecordRow("Test_Track"), "30000|ABCDEFGHIJKL");

  // A track without a name writes no row.
  track->name = "";
  track->Quit();
  EXPECT_EQ(RecordRow(""), "none");
}

// The characters of the field's text that its next frame shows, wholly or in part.
std::string ShownText(const qel_TTextField& field) {
  const TImageFont font = GetImageFont();
  SetImageFont(field.gFont);
  const std::u32string chars = Utf8Decode(field.GetText());
  const int view = static_cast<int>(field.gW) - 4;
  std::string shown;
  for (size_t i = 0; i < chars.size(); ++i) {
    const int left = field.gTX + TextWidth(Utf8Encode(chars.substr(0, i)));
    const int right = field.gTX + TextWidth(Utf8Encode(chars.substr(0, i + 1)));
    if (right > 0 && left < view) shown += Utf8Encode(chars.substr(i, 1));
  }
  SetImageFont(font);
  return shown;
}

// A long name was typed in an earlier prompt (the leaderboard's, say) and stays in the field. At
// the record's prompt the player takes it back with Backspace until the field shows none of it,
// types a new name and presses Return: the record keeps the name the field showed.
TEST_F(RaceLoopTest, TheRecordKeepsTheNameTheFieldShowedWhenReturnTookIt) {
  StartGrid();
  TCar* player = TCar::SelectHumanCar();
  track->mode = TTrack::kRacing;
  const std::string long_name(60, 'x');
  txt_MessageBox_Txt->SetText("");
  txt_MessageBox_Txt->SetCursor(0);
  Then([&] {
    for (char c : long_name) InjectChar(static_cast<uint32_t>(c));
  });
  Then([] { vqtest::PressKey(kEnter); });
  ASSERT_EQ(DoMessage("CMESSAGE_UPLOADNAME", kNotice, "", "", "", 1), 1);
  ASSERT_EQ(txt_MessageBox_Txt->GetText(), long_name);
  ASSERT_LT(txt_MessageBox_Txt->gTX, 0) << "the name fits the field: nothing is scrolled";

  size_t backspaces = 0;
  bool typed = false;
  std::string shown_at_return = "none";
  EveryFrame([&] {
    if (!vqtest::MessageBoxOpen() ||
        lbl_MessageBox_Description->GetText() != LocaleText("CMESSAGE_NEWRECORD") ||
        shown_at_return != "none")
      return;
    const std::string shown = ShownText(*txt_MessageBox_Txt);
    if (!typed && !shown.empty() && backspaces <= long_name.size()) {
      vqtest::PressKey(kBackspace);
      ++backspaces;
    } else if (!typed) {
      for (char c : std::string("Tester")) InjectChar(static_cast<uint32_t>(c));
      typed = true;
    } else {
      shown_at_return = shown;
      vqtest::PressKey(kEnter);
    }
  });
  track->laprecord = 30000;
  track->lapholder = player->name;
  track->Quit();
  EXPECT_EQ(shown_at_return, "Tester");
  EXPECT_EQ(RecordRow("Test_Track"), "30000|" + shown_at_return);
}

TEST_F(RaceLoopTest, ANameOfTwoCharactersHoldsTheRecordAndAnUnbeatenRecordAsksForNone) {
  StartGrid();
  TCar* player = TCar::SelectHumanCar();
  track->mode = TTrack::kRacing;
  // The names typed at each prompt, in turn.
  const std::vector<std::string> typed = {"AB", "ABC", "ABCD"};
  size_t next = 0;
  int answered_at = -10;
  EveryFrame([&] {
    if (!vqtest::MessageBoxOpen() || frames_ - answered_at < 3) return;
    answered_at = frames_;
    const std::string text = lbl_MessageBox_Description->GetText();
    if (boxes_.empty() || boxes_.back() != text) {
      boxes_.push_back(text);
      if (text == LocaleText("CMESSAGE_NEWRECORD"))
        txt_MessageBox_Txt->SetText(typed[std::min(next++, typed.size() - 1)]);
    }
    vqtest::PressKey(kEnter);
  });
  track->laprecord = 30000;
  track->lapholder = player->name;
  track->Quit();
  EXPECT_EQ(boxes_, std::vector<std::string>{LocaleText("CMESSAGE_NEWRECORD")});
  EXPECT_EQ(RecordRow("Test_Track"), "30000|AB");

  // The stored record again, still held under the ship's name (as a close request during the
  // prompt leaves it): nobody beat it, so nobody is asked.
  ASSERT_EQ(db.Query("UPDATE records SET lapholder = '" + player->name + "';"), kSqlOk);
  boxes_.clear();
  track->laprecord = 30000;
  track->lapholder = player->name;
  track->Quit();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(RecordRow("Test_Track"), "30000|" + player->name);
}

// A record the database refuses (another copy's lock held past the wait, another program's
// trigger, a database that could not be opened) keeps the row as it was and is told to the
// player once, after the name was asked; a refused write that loses nothing new says nothing.
TEST_F(RaceLoopTest, ARecordThatCouldNotBeStoredIsToldToThePlayer) {
  StartGrid();
  TCar* player = TCar::SelectHumanCar();
  const std::string computer = TCar::SelectById(5)->name;
  track->mode = TTrack::kRacing;
  ASSERT_TRUE(db.Query("INSERT INTO records (trackname, laprecord, lapholder) VALUES "
                       "('Test_Track', 40000, 'Old Hand');") == kSqlOk);
  // Each box is answered once: the Enter takes effect at the next frame.
  int answered_at = -10;
  EveryFrame([&] {
    if (!vqtest::MessageBoxOpen() || frames_ - answered_at < 3) return;
    answered_at = frames_;
    const std::string text = lbl_MessageBox_Description->GetText();
    boxes_.push_back(text);
    if (text == LocaleText("CMESSAGE_NEWRECORD")) txt_MessageBox_Txt->SetText("Ace");
    vqtest::PressKey(kEnter);
  });
  TSQLiter other;
  ASSERT_EQ(other.Open(db_->path()), kSqlOk);
  const std::string prompt = LocaleText("CMESSAGE_NEWRECORD");
  const std::string lost = LocaleText("CMESSAGE_RECORDNOTSAVED");
  struct Case {
    const char* what;
    int laprecord;
    bool players;
    std::function<void()> refuse, allow;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"another copy's lock",
       30000,
       true,
       [&] { ASSERT_EQ(other.Query("BEGIN IMMEDIATE;"), kSqlOk); },
       [&] { other.Query("ROLLBACK;"); },
       {prompt, lost}},
      {"another program's trigger",
       31000,
       false,
       [&] {
         ASSERT_EQ(other.Query("CREATE TRIGGER keep BEFORE UPDATE ON records "
                               "BEGIN SELECT RAISE(IGNORE); END;"),
                   kSqlOk);
       },
       [&] { other.Query("DROP TRIGGER keep;"); },
       {lost}},
      {"a database that could not be opened",
       32000,
       false,
       [] { db.Close(); },
       [&] { db_->Reopen(); },
       {lost}},
      {"nothing new to lose",
       40000,
       false,
       [&] { ASSERT_EQ(other.Query("BEGIN IMMEDIATE;"), kSqlOk); },
       [&] { other.Query("ROLLBACK;"); },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_.clear();
    track->laprecord = c.laprecord;
    track->lapholder = c.players ? player->name : c.laprecord == 40000 ? "Old Hand" : computer;
    c.refuse();
    track->Quit();
    c.allow();
    EXPECT_EQ(boxes_, c.boxes);
    EXPECT_EQ(RecordRow("Test_Track"), "40000|Old Hand");
  }
  other.Close();
}

}  // namespace
