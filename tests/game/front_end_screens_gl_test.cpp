// Shows the screens that the front end fills, in a real window and filled by the game's own code
// from the shipped data and a database from the template, and writes <build>/front_end/<name>.png:
// the track list with its preview, the tournament list with its result icons, the ship list with
// its pictures and padlocks, the options with their captions, the rebinding prompt and a message
// box asking for a name. Each picture is the frame the game's loop drew, taken right before it
// was shown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/key_names.h"
#include "app/resources.h"
#include "common/globals.h"
#include "common/loaders.h"
#include "game/control_bindings.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/menu_loop.h"
#include "game/message_box.h"
#include "game/options.h"
#include "game/race_setup.h"
#include "game/tournament.h"
#include "gui/qel.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "race/car.h"
#include "race/screen_message.h"
#include "render/star_field.h"
#include "support/db_support.h"
#include "support/shipped_gui_support.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace {

const std::string kOut = std::string(VQ_BINARY_DIR) + "/front_end/";

class FrontEndScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vqtest::ShowShippedGui("en", 800, 600));
    gAppLoc = vqtest::DataDir();
    gSaveLoc = save_.path();
    db_ = std::make_unique<vqtest::TemplateDb>();
    SeedRnd(7);
    // Frames come 16 ms apart on the game's clock, without waiting for the display.
    SetClockSource([this] { return now_; });
    SetDelayHook([](int32_t) {});
    SetFlipHook([this] {
      now_ += 16;
      if (!script_.empty()) {
        auto action = std::move(script_.front());
        script_.erase(script_.begin());
        if (action) action();
      }
    });
    fnt_Medium = LoadMyImageFont("incbin::Inc/goodtime.ttf", 32, 4);
    SetImageFont(fnt_Medium);
    FillKeyNames();
    LoadResources("img_Super", "img_PadLock handle");
    track = TTrack::Create();
    for (int32_t number = 1; number <= 12; ++number) TCar::Create(0, number);
    TTournament::LoadTournaments();
    stars = StarField::Create(40);
    BindFirstGadgets();
    BindGadgets();
    CreateDir(kOut);
  }
  void TearDown() override {
    SetFlipHook(nullptr);
    SetDelayHook(nullptr);
    SetClockSource(nullptr);
    TCar::ClearAll();
    TTournament::list.clear();
    track.reset();
    stars.reset();
    img_Super = img_Gold = img_Silver = img_Bronze = img_PadLock = nullptr;
    keystring.fill("");
    db_.reset();
    vqtest::UnloadShippedGui();
    BindFirstGadgets();
    BindGadgets();
  }

  // Draws menu frames until the frame the script names, which is written as the picture.
  void ShootMenu(const std::string& file) {
    bool shot = false;
    script_ = {{}, {}, [&] {
                 Save(file);
                 shot = true;
               }};
    for (int frame = 0; !shot && frame < 100; ++frame) DoDisplay(0, 1, 0, "");
    EXPECT_TRUE(shot) << file;
  }
  void Save(const std::string& file) {
    EXPECT_TRUE(SavePixmapPNG(GrabPixmap(0, 0, 800, 600), kOut + file + ".png")) << file;
  }

  int32_t now_ = 200000;
  std::vector<std::function<void()>> script_;
  vqtest::TempDir save_;
  std::unique_ptr<vqtest::TemplateDb> db_;
};

TEST_F(FrontEndScreens, TheListsTheOptionsTheRebindingPromptAndANamePrompt) {
  InjectMouseMove(770, 570);
  // The player's own tracks, and results of some tournaments.
  CreateDir(save_ / "Tracks");
  CopyFile("incbin::Inc/Tracks/Test_Track.trk", save_ / "Tracks/My_Oval.trk");
  CopyFile("incbin::Inc/Tracks/Vorezaz.trk", save_ / "Tracks/Harbour.trk");
  ASSERT_EQ(db.Query("UPDATE tournaments SET normal = 1 WHERE rowid = 1;"
                     "UPDATE tournaments SET normal = 3 WHERE rowid = 2;"
                     "UPDATE tournaments SET normal = 0 WHERE rowid = 3;"
                     "UPDATE team SET locked = 0 WHERE id BETWEEN 4 AND 6;"),
            kSqlOk);

  gRaceType = kRaceNormal;
  ButtonChooseDifficulty(2);
  tbl_ChooseTrack->SelectItem(1);
  track->LoadTrack(tbl_ChooseTrack->GetText(-2, 0), false);
  ShootMenu("choosetrack");

  gRaceType = kRaceTournament;
  ButtonChooseDifficulty(2);
  ShootMenu("choosetournament");

  ButtonChooseTournament();
  tbl_ChooseShip->SelectItem(1);
  ShootMenu("chooseship");

  LoadOptions();
  SetUpScreen_Options();
  ShootMenu("options");

  // The wait for a new binding, a second into its prompt; then the key that ends it.
  std::vector<std::function<void()>> wait(60);
  wait[58] = [this] { Save("rebinding"); };
  wait[59] = [] { InjectKey(65, true); };
  script_ = wait;
  EXPECT_EQ(GetNewControl(), 65);
  InjectKey(65, false);

  // A name prompt over the race results, the name half typed.
  TScreenMessage::ClearAll();
  qel_SetScreen("screen_raceinfo", 0);
  txt_MessageBox_Txt->SetText("");
  std::vector<std::function<void()>> box(38);
  box[2] = [] {
    for (char c : std::string("Vel")) InjectChar(static_cast<uint32_t>(c));
  };
  box[36] = [this] { Save("messagebox_name"); };
  box[37] = [] {
    InjectKey(13, true);
    InjectKey(13, false);
  };
  script_ = box;
  EXPECT_EQ(DoMessage("CMESSAGE_NEWRECORD", kNotice, "", "", "", 1), 1);
  EXPECT_EQ(txt_MessageBox_Txt->GetText(), "Vel");
}

}  // namespace
