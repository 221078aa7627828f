// Tournaments run from the tournament list with scripted race results in place of the races,
// on a database from the template: the standings after each race, the medal messages, the result
// kept per difficulty and what a good result unlocks.
#include "game/tournament_run.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/db_values.h"
#include "common/globals.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/message_box.h"
#include "game/race_setup.h"
#include "game/tournament.h"
#include "gui/qel.h"
#include "platform/database.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "race/car.h"
#include "support/db_support.h"
#include "support/front_end_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

using Strings = std::vector<std::string>;
using Order = std::vector<int32_t>;  // ship ids in finish order

// What a scripted race does instead of racing: a finish, a quit from the pause menu, or a track
// that does not load.
constexpr int32_t kQuit = 0;
constexpr int32_t kRefused = -1;

// The finish order with the player's ship (id 1) at place and the others in id order.
Order PlayerAt(int32_t place) {
  Order order;
  for (int32_t id = 2; id <= 12; ++id) order.push_back(id);
  order.insert(order.begin() + (place - 1), 1);
  return order;
}

// The standings marker of a timeline.
const std::string kStandings = "standings";

class TournamentRunTest : public vqtest::FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    db_ = std::make_unique<vqtest::TemplateDb>();
    gSaveLoc = save_.path();
    for (int32_t number = 1; number <= 12; ++number) TCar::Create(0, number);
    TCar::SetHumanRacer(1);
    ASSERT_EQ(db.Query("CREATE TABLE tournaments (name TEXT UNIQUE, easy INTEGER, normal INTEGER, "
                       "hard INTEGER);"),
              kSqlOk);
    SetTournamentRace([this](const std::string& track_name) {
      raced_.push_back(track_name + "@" + std::to_string(racenum));
      if (script_.empty()) return 0;
      Order order = script_.front();
      script_.erase(script_.begin());
      if (order == Order{kQuit}) {
        gRaceType = kRaceQuit;
      } else if (order == Order{kRefused}) {
        DoMessage("CMESSAGE_TRACKNOTLOADED", kNotice, track_name);
        gRaceType = kRaceQuit;
      } else {
        Finish(order);
      }
      return 0;
    });
    // Every message box is noted and answered; every wait on the standings is noted and
    // continued.
    EveryFrame([this] {
      if (vqtest::MessageBoxOpen()) {
        timeline_.push_back(lbl_MessageBox_Description->GetText());
        vqtest::PressKey(13);
      } else if (qel_ScreenName() == "screen_tournamentinfo") {
        timeline_.push_back(kStandings);
        if (continue_standings_)
          qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_TournamentInfoContinue, 0, 0, 0);
      }
    });
  }
  void TearDown() override {
    SetTournamentRace(nullptr);
    TCar::ClearAll();
    TTournament::list.clear();
    db_.reset();
    gSaveLoc.clear();
    FrontEndTest::TearDown();
  }

  // What the end of a race leaves: the points of each place added, the list in finish order.
  static void Finish(const Order& order) {
    static const int32_t kPoints[] = {10, 8, 6, 5, 4, 3, 2, 1};
    TCar::List finished;
    for (size_t place = 0; place < order.size(); ++place) {
      TCar* car = TCar::SelectById(order[place]);
      if (place < 8) car->pts += kPoints[place];
      for (const auto& ship : TCar::list)
        if (ship.get() == car) finished.push_back(ship);
    }
    TCar::list = finished;
  }

  void AddTournament(const std::string& name, const std::string& unlocks, const Strings& tracks) {
    auto t = std::make_shared<TTournament>();
    t->name = name;
    t->unlocks = unlocks;
    t->l_tracknames = tracks;
    TTournament::list.push_back(t);
  }
  void SetResults(const std::string& name, int32_t easy, int32_t normal, int32_t hard) {
    ASSERT_TRUE(WriteDatabase(
        {{"INSERT OR REPLACE INTO tournaments VALUES (?1, ?2, ?3, ?4)",
          {name, std::to_string(easy), std::to_string(normal), std::to_string(hard)}}}));
  }
  Strings Results(const std::string& name) {
    return vqtest::QueryColumn(
        db,
        "SELECT easy || ' ' || normal || ' ' || hard AS r FROM tournaments WHERE name = '" + name +
            "'",
        "r");
  }
  // The ship screen's OK at normal difficulty, as far as the tournament goes: the tournament
  // list filled at the difficulty with the named row selected, the ships reset, the run.
  void Run(const std::string& name, const std::vector<Order>& races) {
    script_ = races;
    raced_.clear();
    timeline_.clear();
    gRaceType = kRaceTournament;
    OpDifficulty = 2;
    UpdateChooseTournamentTable();
    for (int row = 0; row < tbl_ChooseTournament->CountItems(); ++row)
      if (tbl_ChooseTournament->GetText(row, 0) == name) tbl_ChooseTournament->SelectItem(row);
    TCar::ResetCarsAll(true);
    EXPECT_EQ(StartTournament(), 0);
  }
  static int32_t Locked(int32_t id) { return GetDatabaseInt("locked", "team", id); }

  vqtest::TempDir save_;
  std::unique_ptr<vqtest::TemplateDb> db_;
  std::vector<Order> script_;
  Strings raced_;                   // "track@racenum" of each race run
  Strings timeline_;                // the message boxes' texts and the standings' waits, in order
  bool continue_standings_ = true;  // false leaves the standings waiting
};

TEST_F(TournamentRunTest, TheLastRaceSettlesTheMedalTheResultAndTheUnlock) {
  AddTournament("Neon Cup", "Far Cup", {"Vedo", "Devuze", "Rurodu"});
  AddTournament("Far Cup", "Neon Cup", {"Vedo"});
  const std::string S = kStandings;
  const std::string kSpecial = LocaleText("CMESSAGE_CONGRATSSPECIAL"),
                    kGold = LocaleText("CMESSAGE_CONGRATSGOLD"),
                    kSilver = LocaleText("CMESSAGE_CONGRATSSILVER"),
                    kBronze = LocaleText("CMESSAGE_CONGRATSBRONZE"),
                    kOver = LocaleText("CMESSAGE_TOURNAMENTOVER"),
                    kUnlocked = LocaleText("CMESSAGE_TOURNAMENTUNLOCKED"),
                    kRefusedBox = ReplaceItem(LocaleText("CMESSAGE_TRACKNOTLOADED"), "Devuze");
  const Strings kAllRaced = {"Vedo@1", "Devuze@2", "Rurodu@3"};
  struct Case {
    const char* note;
    std::vector<Order> races;
    int32_t stored, target;  // at normal, before
    Strings timeline;
    Strings raced;
    int32_t stored_after, target_after;
  } cases[] = {
      {"every race won",
       {PlayerAt(1), PlayerAt(1), PlayerAt(1)},
       0,
       -1,
       {S, S, kSpecial, kUnlocked, S},
       kAllRaced,
       -2,
       0},
      {"won overall, not every race, over a locked mark",
       {PlayerAt(1), PlayerAt(2), PlayerAt(1)},
       -1,
       -1,
       {S, S, kGold, kUnlocked, S},
       kAllRaced,
       1,
       0},
      {"a perfect score stays; an open target stays open",
       {PlayerAt(1), PlayerAt(2), PlayerAt(1)},
       -2,
       0,
       {S, S, kGold, S},
       kAllRaced,
       -2,
       0},
      {"gold beats bronze; a target with a result keeps it",
       {PlayerAt(1), PlayerAt(2), PlayerAt(1)},
       3,
       2,
       {S, S, kGold, S},
       kAllRaced,
       1,
       2},
      {"stored 2 stays under a new 3",
       {PlayerAt(3), PlayerAt(3), PlayerAt(3)},
       2,
       -1,
       {S, S, kBronze, kUnlocked, S},
       kAllRaced,
       2,
       0},
      {"stored 3 gives way to a new 2",
       {PlayerAt(2), PlayerAt(2), PlayerAt(2)},
       3,
       -1,
       {S, S, kSilver, kUnlocked, S},
       kAllRaced,
       2,
       0},
      {"place 4 is kept and unlocks nothing",
       {PlayerAt(4), PlayerAt(4), PlayerAt(4)},
       0,
       -1,
       {S, S, kOver, S},
       kAllRaced,
       4,
       -1},
      {"a quit in race 2 of 3 ends it with nothing kept",
       {PlayerAt(1), {kQuit}},
       0,
       -1,
       {S},
       {"Vedo@1", "Devuze@2"},
       0,
       -1},
      {"a race that cannot be run ends it as a quit does",
       {PlayerAt(1), {kRefused}},
       0,
       -1,
       {S, kRefusedBox},
       {"Vedo@1", "Devuze@2"},
       0,
       -1},
  };
  for (const auto& c : cases) {
    SetResults("Neon Cup", 5, c.stored, -1);
    SetResults("Far Cup", -1, c.target, 5);
    Run("Neon Cup", c.races);
    EXPECT_EQ(timeline_, c.timeline) << c.note;
    EXPECT_EQ(raced_, c.raced) << c.note;
    EXPECT_EQ(racenum, 4) << c.note;
    EXPECT_EQ(gRaceType, c.raced.size() == 3 ? kRaceTournament : kRaceQuit) << c.note;
    // Only the difficulty raced at changes.
    EXPECT_EQ(Results("Neon Cup"), Strings{"5 " + std::to_string(c.stored_after) + " -1"})
        << c.note;
    EXPECT_EQ(Results("Far Cup"), Strings{"-1 " + std::to_string(c.target_after) + " 5"}) << c.note;
  }
}

TEST_F(TournamentRunTest, ACloseRequestOnTheStandingsEndsTheTournamentWithNothingKept) {
  AddTournament("Neon Cup", "Far Cup", {"Vedo", "Devuze", "Rurodu"});
  AddTournament("Far Cup", "Neon Cup", {"Vedo"});
  SetResults("Neon Cup", 5, 0, -1);
  SetResults("Far Cup", -1, -1, 5);
  continue_standings_ = false;
  int closed_at = -1;
  EveryFrame([&] {
    if (closed_at < 0 && qel_ScreenName() == "screen_tournamentinfo") {
      InjectQuitRequest();
      closed_at = frames_;
    }
    // Standings that ignore the request are continued all the same, so the test goes on.
    if (closed_at >= 0 && frames_ > closed_at + 30)
      qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_TournamentInfoContinue, 0, 0, 0);
  });
  Run("Neon Cup", {PlayerAt(1), PlayerAt(1), PlayerAt(1)});
  EXPECT_EQ(frames_, closed_at);  // no frame after the request
  EXPECT_EQ(raced_, Strings{"Vedo@1"});
  EXPECT_EQ(timeline_, Strings{kStandings});
  EXPECT_EQ(Results("Neon Cup"), Strings{"5 0 -1"});
  EXPECT_EQ(Results("Far Cup"), Strings{"-1 -1 5"});
}

TEST_F(TournamentRunTest, StandingsRankByPointsAndEqualPointsByTheLastRace) {
  AddTournament("Tie Cup", "", {"Vedo", "Devuze"});
  SetResults("Tie Cup", 0, 0, 0);
  // The player and ship 2 end on 18 points each, ships 9 to 12 on none; the last race decides.
  struct Case {
    Order last_race;
    Order standings;
    int32_t place;
  } cases[] = {
      {{2, 1, 3, 4, 5, 6, 7, 8, 12, 11, 10, 9}, {2, 1, 3, 4, 5, 6, 7, 8, 12, 11, 10, 9}, 2},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1},
  };
  for (const auto& c : cases) {
    const Order first_race = c.place == 1 ? Order{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                                          : Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Run("Tie Cup", {first_race, c.last_race});
    // The last standings stay in the table.
    const int32_t points[] = {18, 18, 12, 10, 8, 6, 4, 2, 0, 0, 0, 0};
    Strings rows, expected;
    for (int row = 0; row < 12; ++row) {
      rows.push_back(tbl_TournamentInfo->GetText(row, 0) + " " +
                     tbl_TournamentInfo->GetText(row, 1) + " " +
                     tbl_TournamentInfo->GetText(row, 2));
      const TCar* ship = TCar::SelectById(c.standings[row]);
      expected.push_back(std::to_string(row + 1) + " " + ship->name + " " +
                         std::to_string(points[row]));
      EXPECT_EQ(tbl_TournamentInfo->GetImage(row, 1), ship->img2);
    }
    EXPECT_EQ(tbl_TournamentInfo->CountItems(), 12);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(tbl_TournamentInfo->SelectedItem(), c.place - 1);
    EXPECT_EQ(lbl_TournamentInfo_Title->GetText(), "Tie Cup " + LocaleText("Tournament"));
    EXPECT_EQ(timeline_.back(), kStandings);
    EXPECT_EQ(GetDatabaseIntByString("normal", "tournaments", "name", "Tie Cup"), c.place);
  }
}

TEST_F(TournamentRunTest, AWinUnlocksTheWholeShipGroupOrNoneOfIt) {
  AddTournament("Gamma Run", "Gamma", {"Vedo", "Devuze"});
  SetResults("Gamma Run", 0, 0, 0);
  const std::string kShips = LocaleText("CMESSAGE_SHIPSUNLOCKED");
  struct Case {
    const char* note;
    Order second_race;
    Order locked_before;  // ships 7, 8, 9
    bool write_fails;
    Strings boxes;
    Order locked_after;
  } cases[] = {
      {"a win opens all three", PlayerAt(1), {1, 1, 1}, false, {kShips}, {0, 0, 0}},
      {"an open first ship means an open group", PlayerAt(1), {0, 1, 1}, false, {}, {0, 1, 1}},
      {"second on equal points opens none", PlayerAt(2), {1, 1, 1}, false, {}, {1, 1, 1}},
      {"a failed write opens none and says nothing", PlayerAt(1), {1, 1, 1}, true, {}, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    for (int32_t i = 0; i < 3; ++i) UpdateDatabaseInt("team", "locked", c.locked_before[i], 7 + i);
    if (c.write_fails) {
      ASSERT_EQ(db.Query("CREATE TRIGGER full_disk BEFORE UPDATE OF locked ON team "
                         "WHEN NEW.id = 9 BEGIN SELECT RAISE(ABORT, 'disk full'); END;"),
                kSqlOk);
    }
    vqtest::LogCapture log;
    Run("Gamma Run", {PlayerAt(1), c.second_race});
    Strings boxes;
    for (const std::string& entry : timeline_)
      if (entry == kShips) boxes.push_back(entry);
    EXPECT_EQ(boxes, c.boxes) << c.note;
    EXPECT_EQ((Order{Locked(7), Locked(8), Locked(9)}), c.locked_after) << c.note;
    EXPECT_EQ(log.Contains("ERROR"), c.write_fails) << c.note;
    EXPECT_EQ(timeline_.back(), kStandings) << c.note;
    if (c.write_fails) {
      ASSERT_EQ(db.Query("DROP TRIGGER full_disk;"), kSqlOk);
    }
  }
  // No other ship is touched.
  for (int32_t id : {4, 5, 6, 10, 11, 12}) EXPECT_EQ(Locked(id), 1) << id;
}

TEST_F(TournamentRunTest, TheGamesOwnRaceRefusingATrackEndsTheTournament) {
  // The real race, on a track the data folder does not have. Its notice takes a frame or two; a
  // race run after all would go on for ever without a player.
  LimitFrames(600);
  SetTournamentRace(nullptr);
  track = TTrack::Create();
  AddTournament("Lost Cup", "Far Cup", {"No Such Track", "Vedo"});
  AddTournament("Far Cup", "", {"Vedo"});
  SetResults("Lost Cup", 0, 0, 0);
  SetResults("Far Cup", -1, -1, -1);
  Run("Lost Cup", {});
  EXPECT_EQ(timeline_,
            Strings{ReplaceItem(LocaleText("CMESSAGE_TRACKNOTLOADED"), "No Such Track")});
  EXPECT_EQ(gRaceType, kRaceQuit);
  EXPECT_EQ(racenum, 3);
  EXPECT_EQ(Results("Lost Cup"), Strings{"0 0 0"});
  EXPECT_EQ(Results("Far Cup"), Strings{"-1 -1 -1"});
  track.reset();
}

TEST_F(TournamentRunTest, NothingRunsWithoutASelectedTournamentOfThatName) {
  AddTournament("Neon Cup", "", {"Vedo"});
  SetResults("Neon Cup", 0, 0, 0);
  TCar::SelectById(3)->pts = 7;
  gRaceType = kRaceTournament;
  UpdateChooseTournamentTable();
  tbl_ChooseTournament->SelectItem(-1);
  StartTournament();
  TTournament::list.front()->name = "Other Cup";
  tbl_ChooseTournament->SelectItem(0);
  StartTournament();
  EXPECT_TRUE(raced_.empty());
  EXPECT_TRUE(timeline_.empty());
  EXPECT_EQ(TCar::SelectById(3)->pts, 0);
}

}  // namespace

namespace {

// The ship screen's OK in a tournament runs the chosen tournament with the chosen ship, not a
// race of the track list, and then the title music on the start screen.
TEST_F(TournamentRunTest, TheShipScreensOkRunsTheWholeTournamentThenTheTitleMusic) {
  AddTournament("Neon Cup", "", {"Vedo", "Devuze"});
  SetResults("Neon Cup", 0, 0, 0);
  gRaceType = kRaceTournament;
  OpDifficulty = 2;
  UpdateChooseTournamentTable();
  UpdateChooseShipTable();
  tbl_ChooseShip->SelectItem(1);  // team 2
  qel_SetScreen("screen_chooseship", 0);
  chn_Music.reset();
  bgm_History = {2, -1, 1, -1};
  // Team 2 wins both races.
  const Order won = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  script_ = {won, won};
  EXPECT_EQ(ButtonChooseShip(), 0);
  EXPECT_EQ(raced_, (Strings{"Vedo@1", "Devuze@2"}));
  EXPECT_EQ(TCar::SelectHumanCar()->id, 2);
  EXPECT_EQ(Results("Neon Cup"), Strings{"0 -2 0"});
  EXPECT_EQ(bgm_History, (std::array<int32_t, 4>{-1, 2, -1, 1}));
  EXPECT_EQ(qel_ScreenName(), "screen_start");
  chn_Music.reset();
  bgm_History = {};
}

}  // namespace
