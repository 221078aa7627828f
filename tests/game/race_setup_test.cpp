// The race set-up screens on a database from the template and a save folder of the test's own:
// the track list, the tournament list with its results, the ship list and their OK buttons.
#include "game/race_setup.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "game/dispatch.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/message_box.h"
#include "game/tournament.h"
#include "gui/qel.h"
#include "platform/database.h"
#include "platform/graphics.h"
#include "platform/locale.h"
#include "race/car.h"
#include "support/db_support.h"
#include "support/front_end_support.h"
#include "support/test_support.h"
#include "track/track_file.h"
#include "track/track_globals.h"

namespace {

using vqtest::FrontEndTest;

// Duplicate and differently cased track names are kept exactly as given, so the list tests can
// check how the track screen folds them.
std::shared_ptr<TTournament> Tournament(const std::string& name,
                                        const std::vector<std::string>& tracks) {
  auto t = std::make_shared<TTournament>();
  t->name = name;
  t->l_tracknames = tracks;
  return t;
}

// Each award and lock icon is a 40 by 20 image of its own, so the tables' cells can be told apart
// by the image they hold.
TImage Icon() {
  return LoadImageFromPixmap(CreatePixmap(40, 20));
}

// Reads one column row by row in table order; an empty table gives an empty vector.
std::vector<std::string> Column(qel_TTable* table, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < table->CountItems(); ++row) texts.push_back(table->GetText(row, column));
  return texts;
}

// Each test gets a database made from the template, a save folder of its own through gSaveLoc, a
// fresh track, twelve cars, the icon images, a normal race and the start screen; TearDown resets
// these globals so the next test starts from none of them.
class RaceSetupTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    db_ = std::make_unique<vqtest::TemplateDb>();
    gSaveLoc = save_.path();
    track = TTrack::Create();
    // Cars numbered 1 to 12: the ship screen is expected to list one row for each.
    for (int32_t number = 1; number <= 12; ++number) TCar::Create(0, number);
    img_Super = Icon();
    img_PadLock = Icon();
    img_Gold = Icon();
    img_Silver = Icon();
    img_Bronze = Icon();
    gRaceType = kRaceNormal;
    qel_SetScreen("screen_start", 0);
    // Boxes are answered with 1, so a handler that shows one returns; the cases then compare the
    // texts gathered in boxes_.
    AnswerBoxes(1);
  }
  void TearDown() override {
    TCar::ClearAll();
    track.reset();
    TTournament::list.clear();
    img_Super = img_PadLock = img_Gold = img_Silver = img_Bronze = nullptr;
    chn_Music.reset();
    db_.reset();
    gSaveLoc.clear();
    FrontEndTest::TearDown();
  }

  // Its path becomes gSaveLoc, so the track files written under it are the only ones the track
  // screen can find.
  vqtest::TempDir save_;
  std::unique_ptr<vqtest::TemplateDb> db_;
};

TEST_F(RaceSetupTest, TournamentTracksComeOnceThenThePlayersTrackFilesInByteOrder) {
  // "vedo" and "Vedo" differ, so both are listed; the repeated "Devuze" is listed once among the
  // tournament tracks.
  TTournament::list = {Tournament("Neon Cup", {"Devuze", "Vedo", "Devuze"}),
                       Tournament("Far Cup", {"vedo", "Vedo", "Rurodu"})};
  // Names the loader refuses are not listed: empty, a leading dot, "..", over 64 characters.
  const std::string longest(64, 'L'), too_long(65, 'L');
  // Only files ending in exactly ".trk" with an acceptable name count: x.TRK, y.trk.bak and noext
  // are skipped, as are ".trk", ".hidden.trk", "a..b.trk" and the 65-character name.
  for (const std::string& file :
       {std::string("b.trk"), std::string("A.trk"), std::string("a.trk"), std::string("x.TRK"),
        std::string("y.trk.bak"), std::string("noext"), std::string(".trk"),
        std::string("Devuze.trk"), std::string(".hidden.trk"), std::string("a..b.trk"),
        longest + ".trk", too_long + ".trk"})
    vqtest::WriteFile(save_ / "Tracks/" + file, "");
  ButtonChooseDifficulty(2);
  EXPECT_EQ(qel_ScreenName(), "screen_choosetrack");
  EXPECT_EQ(OpDifficulty, 2);
  // Tournament tracks come first, in tournament order; the files follow in byte order: 'A' (65)
  // before 'D' (68) before 'L' (76) before 'a' and 'b'. "Devuze" from a file is listed again after
  // the tournament's.
  EXPECT_EQ(Column(tbl_ChooseTrack, 0),
            (std::vector<std::string>{"Devuze", "Vedo", "vedo", "Rurodu", "A", "Devuze", longest,
                                      "a", "b"}));
  // The first row is selected and previewed; the screen's own event is gone.
  EXPECT_EQ(tbl_ChooseTrack->SelectedItem(), 0);
  EXPECT_EQ(track->name, "Devuze");
  EXPECT_FALSE(track->l_waylines.empty());
  EXPECT_EQ(qel_EventQueueSize(), 0);

  // A missing folder lists the tournament tracks alone.
  gSaveLoc = save_ / "nowhere/";
  // Four rows: Devuze, Vedo, vedo and Rurodu, with no file rows.
  ButtonChooseDifficulty(1);
  EXPECT_EQ(tbl_ChooseTrack->CountItems(), 4);
}

TEST_F(RaceSetupTest, TheTrackOkGoesOnOnlyWithARowWhoseTrackLoadedWithCheckPointLines) {
  TTournament::list = {Tournament("Neon Cup", {"Vedo", "Ghost"})};
  // Bare encodes to a valid file, but the track has no check-point line to race on.
  TTrack bare;  // loads, but has no check-point line
  const std::vector<uint8_t> encoded = EncodeTrack(bare);
  const std::string good(encoded.begin(), encoded.end());
  // Cut is one byte short of the head, Empty has no bytes, and Huge is a valid track followed by
  // kMaxTrackFileBytes more bytes.
  const std::pair<const char*, std::string> files[] = {
      {"Bare", good},
      {"Cut", good.substr(0, kTrackHeadBytes - 1)},
      {"Empty", ""},
      {"Huge", good + std::string(kMaxTrackFileBytes, '\0')},
  };
  for (const auto& [name, bytes] : files)
    vqtest::WriteFile(save_ / "Tracks/" + name + ".trk", bytes);
  ButtonChooseDifficulty(1);
  ASSERT_EQ(Column(tbl_ChooseTrack, 0),
            (std::vector<std::string>{"Vedo", "Ghost", "Bare", "Cut", "Empty", "Huge"}));

  // A click on a row loads its track; OK then says why it cannot be raced and stays.
  const std::string not_loaded = LocaleText("CMESSAGE_TRACKNOTLOADED");
  struct Case {
    int row;
    std::string box;
  };
  // Ghost has no file at all; Bare loads but gets the demo-track box, while the three broken files
  // get the not-loaded box naming the file.
  const Case cases[] = {
      {1, ReplaceItem(not_loaded, "Ghost")},  // no file at all
      {2, LocaleText("CMESSAGE_DEMO_TRACK")}, {3, ReplaceItem(not_loaded, "Cut")},
      {4, ReplaceItem(not_loaded, "Empty")},  {5, ReplaceItem(not_loaded, "Huge")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    boxes_.clear();
    tbl_ChooseTrack->SelectItem(c.row);
    // Selecting the row is followed by a GADGETSELECT event that CheckQelInput dispatches, so the
    // row's track is loaded before OK is pressed.
    qel_CreateEvent(qel_TEvent::GADGETSELECT, tbl_ChooseTrack, 0, 0, c.row);
    CheckQelInput();
    ButtonChooseTrack();
    EXPECT_EQ(boxes_, std::vector<std::string>{c.box});
    EXPECT_EQ(qel_ScreenName(), "screen_choosetrack");
    EXPECT_EQ(tbl_ChooseTrack->SelectedItem(), c.row);
  }

  // No row selected: nothing at all.
  boxes_.clear();
  // With no row selected OK shows no box and the screen stays as it was.
  tbl_ChooseTrack->SelectItem(-1);
  ButtonChooseTrack();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(qel_ScreenName(), "screen_choosetrack");

  // Vedo is a tournament track that loads with its lines, so OK moves on to the ship screen with
  // all twelve ships.
  tbl_ChooseTrack->SelectItem(0);
  qel_CreateEvent(qel_TEvent::GADGETSELECT, tbl_ChooseTrack, 0, 0, 0);
  CheckQelInput();
  EXPECT_EQ(track->name, "Vedo");
  ButtonChooseTrack();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(qel_ScreenName(), "screen_chooseship");
  EXPECT_EQ(tbl_ChooseShip->CountItems(), 12);
}

TEST_F(RaceSetupTest, TournamentsShowTheirResultAtTheDifficultyAndALockedOneIsRefusedThereOnly) {
  // Per difficulty, a result of -2 shows img_Super, 1 img_Gold, 2 img_Silver, 3 img_Bronze and -1
  // img_PadLock; 0, 7 and a tournament with no row show no icon.
  ASSERT_EQ(db.Query("CREATE TABLE IF NOT EXISTS tournaments (name TEXT UNIQUE, easy INTEGER, "
                     "normal INTEGER, hard INTEGER);"
                     "INSERT INTO tournaments VALUES ('Neon Cup', -2, 1, 0), "
                     "('Bronze Cup', 3, -1, -1), ('Far Cup', 2, 7, -1);"),
            kSqlOk);
  TTournament::list = {Tournament("Neon Cup", {"Devuze", "Vedo"}),
                       Tournament("Bronze Cup", {"Vedo"}), Tournament("Far Cup", {}),
                       Tournament("Unlisted", {"A", "B", "C"})};
  gRaceType = kRaceTournament;
  struct Case {
    int difficulty;
    const char* heading;
    std::vector<TImage> icons;
  };
  // For example, at easy Neon Cup's -2 gives img_Super and Far Cup's 2 gives img_Silver, while at
  // hard Neon Cup's 0 gives no icon.
  const Case cases[] = {
      {1, "easy", {img_Super, img_Bronze, img_Silver, nullptr}},
      {2, "normal", {img_Gold, img_PadLock, nullptr, nullptr}},
      {3, "hard", {nullptr, img_PadLock, img_PadLock, nullptr}},
  };
  for (const Case& c : cases) {
    ButtonChooseDifficulty(c.difficulty);
    EXPECT_EQ(qel_ScreenName(), "screen_choosetournament");
    EXPECT_EQ(tbl_ChooseTournament->gColumns[2]->gHeading, c.heading);
    // Column 1 counts each tournament's tracks: Neon 2, Bronze 1, Far 0, Unlisted 3, whatever the
    // difficulty.
    EXPECT_EQ(Column(tbl_ChooseTournament, 1), (std::vector<std::string>{"2", "1", "0", "3"}));
    for (int row = 0; row < 4; ++row)
      EXPECT_EQ(tbl_ChooseTournament->GetImage(row, 2), c.icons[static_cast<size_t>(row)])
          << c.heading << " row " << row;
  }
  // The padlock's x handle as this screen leaves it; the ship screen gives it 16.
  EXPECT_EQ(ImageXHandle(img_PadLock), 20);

  // Bronze Cup is locked at hard only.
  tbl_ChooseTournament->SelectItem(1);
  // The last difficulty set by the loop is hard, where Bronze Cup's result is -1.
  ButtonChooseTournament();
  EXPECT_EQ(boxes_, (std::vector<std::string>{LocaleText("CMESSAGE_TOURNAMENTLOCKED")}));
  EXPECT_EQ(qel_ScreenName(), "screen_choosetournament");
  tbl_ChooseTournament->SelectItem(-1);
  ButtonChooseTournament();
  EXPECT_EQ(qel_ScreenName(), "screen_choosetournament");
  ButtonChooseDifficulty(1);
  tbl_ChooseTournament->SelectItem(1);
  ButtonChooseTournament();
  // Neither OK with no row nor OK on Bronze Cup at easy, whose result is 3, added a box.
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(qel_ScreenName(), "screen_chooseship");
}

TEST_F(RaceSetupTest, TheShipListShowsTheTeamWithPadlocksAndOnlyAnUnlockedShipRaces) {
  UpdateChooseShipTable();
  ASSERT_EQ(tbl_ChooseShip->CountItems(), 12);
  EXPECT_EQ(tbl_ChooseShip->SelectedItem(), 0);
  EXPECT_EQ(ImageXHandle(img_PadLock), 16);
  const char* columns[] = {"name", "acceleration", "topspeed", "handling", "shield"};
  for (int c = 0; c < 5; ++c)
    EXPECT_EQ(Column(tbl_ChooseShip, c),
              vqtest::QueryColumn(db, "SELECT * FROM team ORDER BY id", columns[c]));
  for (int row = 0; row < 12; ++row) {
    for (int c = 1; c < 5; ++c)
      EXPECT_EQ(tbl_ChooseShip->GetText(row, c).find('.'), std::string::npos);  // "4", not "4.0"
    // With the template's locks, only the first three ships show their own picture; the others
    // show the padlock.
    TImage expected = row < 3 ? TCar::SelectById(row + 1)->img2 : img_PadLock;
    EXPECT_EQ(tbl_ChooseShip->GetImage(row, 0), expected) << row;
  }

  // A locked ship is refused; the screen stays as it was.
  qel_SetScreen("screen_chooseship", 0);
  tbl_ChooseShip->SelectItem(5);
  ButtonChooseShip();
  EXPECT_EQ(boxes_, (std::vector<std::string>{LocaleText("CMESSAGE_SHIPLOCKED")}));
  EXPECT_EQ(qel_ScreenName(), "screen_chooseship");

  // Without a selected row there is no player, so no race.
  tbl_ChooseShip->SelectItem(-1);
  ButtonChooseShip();
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(qel_ScreenName(), "screen_chooseship");

  // Row 2 is team 3: the player's ship; the race runs, then the start screen.
  tbl_ChooseShip->SelectItem(2);
  ButtonChooseShip();
  // Only the chosen ship, id 3, gets controller 1; every other ship is left at 0.
  for (int32_t id = 1; id <= 12; ++id)
    EXPECT_EQ(TCar::SelectById(id)->controller, id == 3 ? 1 : 0) << id;
  EXPECT_EQ(boxes_.size(), 2u);  // the race's own box
  EXPECT_EQ(qel_ScreenName(), "screen_start");

  // Unlocked ships show their pictures at the next fill.
  ASSERT_EQ(db.Query("UPDATE team SET locked = 0 WHERE id BETWEEN 4 AND 6;"), kSqlOk);
  UpdateChooseShipTable();
  for (int row = 3; row < 6; ++row)
    EXPECT_EQ(tbl_ChooseShip->GetImage(row, 0), TCar::SelectById(row + 1)->img2);
  EXPECT_EQ(tbl_ChooseShip->GetImage(6, 0), img_PadLock);
}

}  // namespace

namespace {

// Every result at the difficulty lets the tournament be raced again, the perfect one included;
// only a locked tournament is refused.
TEST_F(RaceSetupTest, EveryTournamentResultButLockedGoesOnToTheShips) {
  ASSERT_EQ(db.Query("CREATE TABLE IF NOT EXISTS tournaments (name TEXT UNIQUE, easy INTEGER, "
                     "normal INTEGER, hard INTEGER);"
                     "INSERT INTO tournaments VALUES ('Neon Cup', -1, 0, -1);"),
            kSqlOk);
  TTournament::list = {Tournament("Neon Cup", {"Vedo"})};
  gRaceType = kRaceTournament;
  // Every result but -1 goes on, including values no icon is drawn for, such as 4 and 12.
  for (int32_t result : {-2, -1, 0, 1, 2, 3, 4, 12}) {
    SCOPED_TRACE(result);
    ASSERT_EQ(db.Query("UPDATE tournaments SET normal = " + std::to_string(result) + ";"), kSqlOk);
    // The difficulty is chosen again each time, so the tournament screen is filled after the
    // UPDATE; boxes are cleared only after that.
    ButtonChooseDifficulty(2);
    boxes_.clear();
    ButtonChooseTournament();
    const bool locked = result == -1;
    EXPECT_EQ(qel_ScreenName(), locked ? "screen_choosetournament" : "screen_chooseship");
    EXPECT_EQ(boxes_, locked ? std::vector<std::string>{LocaleText("CMESSAGE_TOURNAMENTLOCKED")}
                             : std::vector<std::string>{});
  }
}

// After the ship screen's race, run or refused, the title music plays again on the start screen.
TEST_F(RaceSetupTest, TheShipScreensOkEndsWithTheTitleMusicOnTheStartScreen) {
  UpdateChooseShipTable();
  qel_SetScreen("screen_chooseship", 0);
  bgm_History = {3, -1, 2, -1};
  // The track from SetUp was never chosen on the track screen, so the race is refused with a
  // single box.
  ButtonChooseShip();  // no track listed: the race is refused
  EXPECT_EQ(boxes_.size(), 1u);
  // The history shifts one place: each entry moves back, the last one is dropped and -1 enters at
  // the front.
  EXPECT_EQ(bgm_History, (std::array<int32_t, 4>{-1, 3, -1, 2}));
  EXPECT_EQ(qel_ScreenName(), "screen_start");
  // Cleared so that no later test starts with this history.
  bgm_History = {};
}

}  // namespace
