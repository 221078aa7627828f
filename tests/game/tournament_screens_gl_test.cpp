// Shows the end of a tournament and the leaderboard screen in a real window, filled by the game's
// own code from the shipped data, a database from the template and the stand-in leaderboard
// server, and writes <build>/game/<name>.png: the gold medal's message over the final standings,
// the final standings with their explosions, and the leaderboard right after an upload, the
// driver's row selected. Each picture is the frame the game's loop drew, taken right before it
// was shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/db_values.h"
#include "common/globals.h"
#include "common/loaders.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/leaderboard_screen.h"
#include "game/race_setup.h"
#include "game/tournament.h"
#include "game/tournament_run.h"
#include "gui/qel.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "race/car.h"
#include "race/particle.h"
#include "render/star_field.h"
#include "support/db_support.h"
#include "support/leaderboard_support.h"
#include "support/shipped_gui_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

const std::string kOut = std::string(VQ_BINARY_DIR) + "/game/";

bool BoxOpen() {
  const auto& popups = qel_Context().gPopUps;
  return pan_MessageBoxFore &&
         std::find(popups.begin(), popups.end(), pan_MessageBoxFore) != popups.end();
}

void Press(int key) {
  InjectKey(key, true);
  InjectKey(key, false);
}

class TournamentScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vqtest::ShowShippedGui("en", 800, 600));
    gAppLoc = vqtest::DataDir();
    gSaveLoc = save_.path();
    db_ = std::make_unique<vqtest::TemplateDb>();
    SeedRnd(11);
    // Frames come 17 ms apart on the game's clock, without waiting for the display, so the
    // menu's effects take a step each frame.
    SetClockSource([this] { return now_; });
    SetDelayHook([](int32_t) {});
    SetFlipHook([this] {
      now_ += 17;
      ++frame_;
      if (on_frame_) on_frame_();
    });
    fnt_Medium = LoadMyImageFont("incbin::Inc/goodtime.ttf", 32, 4);
    SetImageFont(fnt_Medium);
    track = TTrack::Create();
    for (int32_t number = 1; number <= 12; ++number) TCar::Create(0, number);
    TTournament::LoadTournaments();
    stars = StarField::Create(40);
    TParticle::SetUpParticleImage();
    BindFirstGadgets();
    BindGadgets();
    CreateDir(kOut);
  }
  void TearDown() override {
    SetTournamentRace(nullptr);
    SetFlipHook(nullptr);
    SetDelayHook(nullptr);
    SetClockSource(nullptr);
    TCar::ClearAll();
    TTournament::list.clear();
    track.reset();
    stars.reset();
    TParticle::ClearAll();
    db_.reset();
    gSaveLoc.clear();
    vqtest::UnloadShippedGui();
    BindFirstGadgets();
    BindGadgets();
  }
  void Save(const std::string& file) {
    EXPECT_TRUE(SavePixmapPNG(GrabPixmap(0, 0, 800, 600), kOut + file + ".png")) << file;
  }

  int32_t now_ = 300000;
  int frame_ = 0;
  std::function<void()> on_frame_;
  vqtest::TempDir save_;
  std::unique_ptr<vqtest::TemplateDb> db_;
};

TEST_F(TournamentScreens, TheMedalAndTheFinalStandings) {
  // The first shipped tournament, won by the player's ship with a second place in race 2.
  ASSERT_FALSE(TTournament::list.empty());
  const TTournament& cup = *TTournament::list.front();
  ASSERT_GE(cup.l_tracknames.size(), 2u);
  gRaceType = kRaceTournament;
  OpDifficulty = 2;
  UpdateChooseTournamentTable();
  tbl_ChooseTournament->SelectItem(0);
  TCar::SetHumanRacer(1);
  TCar::ResetCarsAll(true);
  SetTournamentRace([](const std::string&) {
    static const int32_t kPoints[] = {10, 8, 6, 5, 4, 3, 2, 1};
    // Ships 1 and 5 take the first two places, the others follow in an order that turns.
    std::vector<int32_t> ids =
        racenum == 2 ? std::vector<int32_t>{5, 1} : std::vector<int32_t>{1, 5};
    for (int32_t k = 0; k < 12; ++k) {
      int32_t id = (k + racenum * 5) % 12 + 1;
      if (id != 1 && id != 5) ids.push_back(id);
    }
    TCar::List order;
    for (int32_t id : ids)
      for (const auto& car : TCar::list)
        if (car->id == id) order.push_back(car);
    for (size_t place = 0; place < 8; ++place) order[place]->pts += kPoints[place];
    TCar::list = order;
    return 0;
  });
  int box_frames = 0, standings_frames = 0, boxes = 0;
  bool standings = false;
  on_frame_ = [&] {
    if (BoxOpen()) {
      // The first box is the medal's; the unlocks follow it.
      if (++box_frames == 30) {
        if (boxes++ == 0) Save("tournament_medal");
        Press(13);
        box_frames = 0;  // the next box may follow without a frame between
      }
      return;
    }
    box_frames = 0;
    if (qel_ScreenName() != "screen_tournamentinfo") return;
    const bool last = static_cast<size_t>(racenum) == cup.l_tracknames.size();
    if (last && ++standings_frames < 90) return;
    if (last) {
      Save("tournament_standings");
      standings = true;
    }
    qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_TournamentInfoContinue, 0, 0, 0);
  };
  StartTournament();
  EXPECT_GE(boxes, 1);
  EXPECT_TRUE(standings);
  EXPECT_EQ(GetDatabaseIntByString("normal", "tournaments", "name", cup.name), 1);
}

TEST_F(TournamentScreens, TheLeaderboardAfterAnUpload) {
  vqtest::TempDir server_dir;
  vqtest::LeaderboardServer server(server_dir.path());
  ASSERT_GT(server.port(), 0);
  vqtest::WriteLeaderboardSettings(server.port());
  track->LoadTrack("Vedo", false);
  TCar::SetHumanRacer(1);
  TCar::SelectHumanCar()->bestlaptime = 62500;
  // On the screen, counting no frame that waits for the server: the upload, the name typed into
  // its prompt, both boxes answered, then the table with the driver's row and the screen's OK.
  bool typed = false;
  int on_screen = 0;
  on_frame_ = [&] {
    if (BoxOpen()) {
      if (!typed && txt_MessageBox_Txt->gMode != qel_TTextField::IDLE_MODE) {
        for (char c : std::string("bob")) InjectChar(static_cast<uint32_t>(c));
        typed = true;
      } else if (frame_ % 10 == 0) {
        Press(13);
      }
      return;
    }
    if (qel_ScreenName() != "screen_leaderboards" || vqtest::LeaderboardWaiting()) return;
    ++on_screen;
    if (on_screen == 5) {
      qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_Upload, 0, 0, 0);
    } else if (on_screen == 25) {
      Save("leaderboard");
      qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_Leaderboard_OK, 0, 0, 0);
    }
  };
  SetUpScreen_Leaderboards();
  EXPECT_EQ(txt_MessageBox_Txt->GetText(), "bob");
  EXPECT_EQ(tbl_Leaderboard->CountItems(), 2);
  EXPECT_EQ(tbl_Leaderboard->SelectedItem(), 1);
}

}  // namespace
