// The leaderboard screen from the race results: with the shipped settings, which name no
// server, and against the stand-in server (tests/support/leaderboard_server.py) on 127.0.0.1.
#include "game/leaderboard_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/globals.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "race/car.h"
#include "support/front_end_support.h"
#include "support/leaderboard_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::FrontEndTest;
using Rows = std::vector<std::vector<std::string>>;
using Strings = std::vector<std::string>;

TEST_F(FrontEndTest, TheLeaderboardEndsTheRaceAndRunsUntilItsOk) {
  track = TTrack::Create();
  // The race must still be running when the screen opens; the block below checks that opening the
  // screen ended it.
  track->mode = TTrack::kRacing;
  AnswerBoxes(1);
  std::string label;
  // The first block checks the open screen and then clicks Upload and Refresh. The empty block
  // lets one more step pass before OK is clicked.
  Then([&] {
    label = lbl_Leaderboard_Time->GetText();
    EXPECT_EQ(qel_ScreenName(), "screen_leaderboards");
    EXPECT_EQ(track->mode, TTrack::kEnded);
    ASSERT_EQ(tbl_Leaderboard->CountItems(), 1);
    // Since no server is named, the table holds a single row with the cannot-connect text in
    // column 1.
    EXPECT_EQ(tbl_Leaderboard->GetText(0, 1), LocaleText("CMESSAGE_CANNOTCONNECT"));
    qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_Upload, 0, 0, 0);
    qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_Refresh, 0, 0, 0);
  });
  Then([] {});
  Then([] { qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_OK, 0, 0, 0); });
  EXPECT_EQ(ButtonLeaderboards(), 1);
  // Without a lap the player's time reads as none.
  EXPECT_EQ(label, LocaleText("Your Time") + ": --:--:--");
  // Upload gives the one not-submitted box, and Refresh still leaves a single row.
  EXPECT_EQ(boxes_, (std::vector<std::string>{LocaleText("CMESSAGE_LEADERBOARDNOTSUBMITTED")}));
  EXPECT_EQ(tbl_Leaderboard->CountItems(), 1);
  track.reset();
}

// The player's ship with a best lap on "Test Track", the save folder's settings pointing at a
// running stand-in server; every message box is noted and answered, a name prompt with the name
// to type. No line of the log ever holds the word.
class LeaderboardScreenTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    // An ASSERT in SetUp stops the test body from running at all.
    ASSERT_GT(server_.port(), 0) << "the stand-in server did not start";
    // gSaveLoc is set before the settings are written.
    gSaveLoc = save_.path();
    vqtest::WriteLeaderboardSettings(server_.port());
    track = TTrack::Create();
    track->name = "Test Track";
    // Controller 1 marks the player's car. The tests reach it through TCar::list.front().
    auto player = std::make_shared<TCar>();
    player->controller = 1;
    TCar::list.push_back(player);
    EveryFrame([this] {
      // The game's clock runs on frames here, the server on real time: a frame that waits for
      // the server takes a little real time, as it would on a display.
      if (vqtest::LeaderboardWaiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (!vqtest::MessageBoxOpen()) return;
      // While the field is being typed into, the name is put in. Otherwise the box's text is noted
      // in boxes_. Both are then answered with key 13.
      if (txt_MessageBox_Txt->gMode != qel_TTextField::IDLE_MODE)
        txt_MessageBox_Txt->SetText(name_);  // the Enter ends the typing
      else
        boxes_.push_back(lbl_MessageBox_Description->GetText());
      vqtest::PressKey(13);
    });
  }
  void TearDown() override {
    // Every captured log line is checked before the globals are cleared.
    for (const auto& line : log_.lines())
      EXPECT_EQ(line.find(vqtest::kLeaderboardWord), std::string::npos) << line;
    // The globals are reset so that the next test starts with no car, no track and no save folder.
    TCar::ClearAll();
    track.reset();
    gSaveLoc.clear();
    FrontEndTest::TearDown();
  }
  static Rows Table() {
    Rows rows;
    // Three columns are read from each row, and every row's data must be 0.
    for (int row = 0; row < tbl_Leaderboard->CountItems(); ++row) {
      rows.push_back({});
      for (int column = 0; column < 3; ++column)
        rows.back().push_back(tbl_Leaderboard->GetText(row, column));
      EXPECT_EQ(tbl_Leaderboard->GetData(row), 0);
    }
    return rows;
  }
  // The requests the server saw, as "list" and "submit".
  Strings Requests() const {
    Strings seen;
    const std::string text = server_.Requests();
    for (size_t at = text.find("line: GET "); at != std::string::npos;
         at = text.find("line: GET ", at + 1)) {
      // The path is the text between "line: GET " (10 characters) and the first '?' after it. With
      // no '?', it runs to the end of the text.
      const std::string path = text.substr(at + 10, text.find('?', at) - at - 10);
      seen.push_back(path == "/leaderboards/vq_leaderboard.php"  ? "list"
                     : path == "/leaderboards/vq_submittime.php" ? "submit"
                                                                 : path);
    }
    return seen;
  }

  vqtest::TempDir save_;
  vqtest::TempDir server_dir_;
  // server_dir_ is declared above server_, so it is built first and its path exists when server_
  // takes it.
  vqtest::LeaderboardServer server_{server_dir_.path()};
  vqtest::LogCapture log_;
  std::string name_;
};

// The two rows the server lists in good mode. kBefore is the row put in before an upload, so a
// kept table shows it.
const Rows kAnnaBob = {{"1", "anna", "01:01:000"}, {"2", "bob", "01:02:500"}};
const Rows kBefore = {{"7", "before", "00:00:001"}};

// "bob" is found in row 1 and selected, while "Test Track" names no row, which gives -1. Every
// failing mode leaves the single cannot-connect row and returns 0.
TEST_F(LeaderboardScreenTest, TheListFillsTheTableOrSaysItCannotConnect) {
  const Rows kFailure = {{"", LocaleText("CMESSAGE_CANNOTCONNECT"), ""}};
  struct Case {
    const char* mode;
    const char* select;
    Rows rows;
    int selected, result;
  } cases[] = {
      {"good", "bob", kAnnaBob, 1, 1},     {"good", "Test Track", kAnnaBob, -1, 1},
      {"error", "bob", kFailure, -1, 0},   {"garbage", "bob", kFailure, -1, 0},
      {"refused", "bob", kFailure, -1, 0},
  };
  for (const auto& c : cases) {
    server_.SetMode(c.mode);
    // Refused points the settings at a closed port. Because it is the last case, nothing restores
    // them, and the server sees four lists, not five.
    if (std::string(c.mode) == "refused") vqtest::WriteLeaderboardSettings(vqtest::ClosedPort());
    // Row 0 is selected first, so the selection checked afterwards comes from this call.
    tbl_Leaderboard->SelectItem(0);
    EXPECT_EQ(RetrieveLeaderboard(c.select), c.result) << c.mode;
    EXPECT_EQ(Table(), c.rows) << c.mode;
    EXPECT_EQ(tbl_Leaderboard->SelectedItem(), c.selected) << c.mode;
  }
  EXPECT_EQ(Requests(), (Strings{"list", "list", "list", "list"}));
  EXPECT_TRUE(boxes_.empty());
}

// SubmitLaptime returns 0 in every case; only the boxes, the requests and the table tell the cases
// apart.
TEST_F(LeaderboardScreenTest, AnUploadSaysWhetherTheTimeWentIn) {
  const std::string kName = LocaleText("CMESSAGE_UPLOADNAME"),
                    kSubmitted = LocaleText("CMESSAGE_LEADERBOARDSUBMITTED"),
                    kNotSubmitted = LocaleText("CMESSAGE_LEADERBOARDNOTSUBMITTED"),
                    kTooShort = LocaleText("CMESSAGE_NAMETOOSHORT");
  struct Case {
    const char* note;
    const char* mode;
    const char* name;
    int32_t best_lap;
    Strings boxes;
    Strings requests;
    Rows rows;
    int selected;
  } cases[] = {
      {"taken, then the list with the driver's row",
       "good",
       "bob",
       62500,
       {kName, kSubmitted},
       {"submit", "list"},
       kAnnaBob,
       1},
      {"a name too short sends nothing", "good", "a", 62500, {kName, kTooShort}, {}, kBefore, 0},
      {"no lap asks no name and sends nothing", "good", "bob", 0, {kNotSubmitted}, {}, kBefore, 0},
      {"not taken", "error", "bob", 62500, {kName, kNotSubmitted}, {"submit"}, kBefore, 0},
      {"taken, but the list does not come",
       "nolist",
       "bob",
       62500,
       {kName, kSubmitted},
       {"submit", "list"},
       {{"", LocaleText("CMESSAGE_CANNOTCONNECT"), ""}},
       -1},
      {"no server", "refused", "bob", 62500, {kName, kNotSubmitted}, {}, kBefore, 0},
  };
  for (const auto& c : cases) {
    server_.ClearRequests();
    server_.SetMode(c.mode);
    // The settings are rewritten in each case, so the port is set for that case's mode.
    vqtest::WriteLeaderboardSettings(std::string(c.mode) == "refused" ? vqtest::ClosedPort()
                                                                      : server_.port());
    tbl_Leaderboard->ClearItems();
    // The table is reset to kBefore, so a case that keeps it shows that row, with row 0 selected.
    tbl_Leaderboard->AddItem(kBefore[0], 0, nullptr, {});
    tbl_Leaderboard->SelectItem(0);
    // 62500 is the time 01:02:500. A best lap of 0 means no lap, so no name is asked.
    TCar::list.front()->bestlaptime = c.best_lap;
    name_ = c.name;
    boxes_.clear();
    EXPECT_EQ(SubmitLaptime(), 0) << c.note;
    EXPECT_EQ(boxes_, c.boxes) << c.note;
    EXPECT_EQ(Requests(), c.requests) << c.note;
    EXPECT_EQ(Table(), c.rows) << c.note;
    EXPECT_EQ(tbl_Leaderboard->SelectedItem(), c.selected) << c.note;
  }
}

TEST_F(LeaderboardScreenTest, WhileTheListIsAwaitedTheScreenDrawsAndIgnoresClicks) {
  // In hold mode the list does not come until Release is called.
  server_.SetMode("hold");
  int waiting = 0, listed = 0;
  // The clicks are queued before the screen opens, so both arrive while the list is awaited.
  Click(btn_Leaderboard_Refresh);
  Click(btn_Leaderboard_OK);
  // The label still holds the last visit's time: the wait must show this race's.
  TCar::list.front()->bestlaptime = 62500;
  lbl_Leaderboard_Time->SetText(LocaleText("Your Time") + ": 00:59:000");
  const std::string kTime = LocaleText("Your Time") + ": 01:02:500";
  Strings times;
  EveryFrame([&] {
    // Each waiting frame notes the label. After the tenth, the list is released.
    if (vqtest::LeaderboardWaiting()) {
      times.push_back(lbl_Leaderboard_Time->GetText());
      // The held list comes once both clicks have been made on the waiting screen.
      if (++waiting == 10) server_.Release();
    } else if (Table() == kAnnaBob && ++listed == 3) {
      qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_OK, 0, 0, 0);
    }
  });
  EXPECT_EQ(SetUpScreen_Leaderboards(), 0);
  EXPECT_GE(waiting, 10);
  // Every waiting frame already shows this race's 62500 as 01:02:500, never the old 00:59:000.
  EXPECT_EQ(times, Strings(times.size(), kTime));
  // Neither click acted: one request, and the screen ended on the OK of the list's third frame.
  EXPECT_EQ(Requests(), Strings{"list"});
  EXPECT_EQ(listed, 3);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(LeaderboardScreenTest, AnUploadIsAwaitedWithTheWaitingRowThenSaysHowItWent) {
  const std::string kName = LocaleText("CMESSAGE_UPLOADNAME");
  struct Case {
    const char* note;
    const char* word;
    Strings boxes;
    Strings requests;
    Rows rows;
    int selected;
  } cases[] = {
      {"taken: the list follows with the driver's row",
       vqtest::kLeaderboardWord,
       {kName, LocaleText("CMESSAGE_LEADERBOARDSUBMITTED")},
       {"submit", "list"},
       kAnnaBob,
       1},
      {"refused: the list from before comes back",
       "wrongword",
       {kName, LocaleText("CMESSAGE_LEADERBOARDNOTSUBMITTED")},
       {"submit"},
       kBefore,
       0},
  };
  server_.SetMode("hold");
  size_t released = 0;
  int held = 0, waiting = 0;
  // Counts only frames where the answer is awaited. A request seen beyond those released gets its
  // answer on its third held frame.
  EveryFrame([&] {
    if (!vqtest::LeaderboardWaiting()) return;
    ++waiting;
    // Each request the server holds has its answer after three frames with the waiting row.
    if (Requests().size() > released && ++held == 3) {
      server_.Release();
      ++released;
      held = 0;
    }
  });
  TCar::list.front()->bestlaptime = 62500;
  name_ = "bob";
  for (const auto& c : cases) {
    server_.ClearRequests();
    released = 0;
    held = waiting = 0;
    // The word written in the settings decides whether the server takes the time. The second
    // case's wrong word is refused.
    vqtest::WriteLeaderboardSettings(server_.port(), c.word);
    tbl_Leaderboard->ClearItems();
    tbl_Leaderboard->AddItem(kBefore[0], 0, nullptr, {});
    tbl_Leaderboard->SelectItem(0);
    boxes_.clear();
    EXPECT_EQ(SubmitLaptime(), 0) << c.note;
    EXPECT_EQ(boxes_, c.boxes) << c.note;
    EXPECT_EQ(Requests(), c.requests) << c.note;
    // Each request has at least three waiting frames.
    EXPECT_GE(waiting, 3 * static_cast<int>(c.requests.size())) << c.note;
    EXPECT_EQ(Table(), c.rows) << c.note;
    EXPECT_EQ(tbl_Leaderboard->SelectedItem(), c.selected) << c.note;
  }
}

TEST_F(LeaderboardScreenTest, ANamePromptCutShortByACloseRequestSendsNothing) {
  TCar::list.front()->bestlaptime = 62500;
  name_ = "bob";
  EveryFrame([] {
    // A close request is injected on every frame that shows a box, so the name prompt never
    // finishes.
    if (vqtest::MessageBoxOpen()) InjectQuitRequest();
  });
  EXPECT_EQ(SubmitLaptime(), 0);
  EXPECT_EQ(Requests(), Strings{});
}

}  // namespace
