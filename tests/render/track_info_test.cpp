// The race-start banner and the countdown, frame by frame with the game clock set by the test:
// the texts and voices at their times, a late frame that fires several, "GO!" releasing the race,
// and the banner's fade level over two races.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/locale.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "race/screen_message.h"
#include "render/render_globals.h"
#include "support/scene_support.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using vqtest::SceneWorld;

constexpr int32_t T = vqtest::ShipWorld::kNow;

class CountdownTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world_.open());
    TCar& car = world_.AddShip(1, 0, 0);
    car.controller = 1;
    gridphases = 0;
    Grid();
  }
  void TearDown() override { gridphases = 0; }

  // A fresh grid phase, as the race loop starts one.
  static void Grid() {
    track->racestatus = 0;
    track->gridstarttime = 0;
    TScreenMessage::ClearAll();
    radioqueue.clear();
  }

  // One drawn frame at the game time.
  static void Frame(int32_t ms) {
    gMillisecs = ms;
    track->DrawInfo();
  }

  static std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const TScreenMessage& m : TScreenMessage::Messages()) out.push_back(m.message);
    return out;
  }

  SceneWorld world_{800, 600, true};
};

using Texts = std::vector<std::string>;

TEST_F(CountdownTest, EachStepComesOnTheFirstFrameAfterItsSecond) {
  struct Case {
    int32_t at;
    Texts shown;
    int racestatus;
  };
  const Case frames[] = {
      {T, {}, 0},
      {T + 3000, {}, 0},
      {T + 3001, {"3"}, 0},
      {T + 4000, {"3"}, 0},
      {T + 4001, {"3", "2"}, 0},
      {T + 5001, {"3", "2", "1"}, 0},
      {T + 6000, {"3", "2", "1"}, 0},
      {T + 6001, {"3", "2", "1", LocaleText("GO!")}, 1},
      {T + 9000, {"3", "2", "1", LocaleText("GO!")}, 1},
  };
  for (const Case& f : frames) {
    Frame(f.at);
    EXPECT_EQ(Shown(), f.shown) << f.at - T;
    EXPECT_EQ(track->racestatus, f.racestatus) << f.at - T;
    EXPECT_EQ(radioqueue.size(), f.shown.size()) << f.at - T;
  }
  EXPECT_EQ(track->gridstarttime, T);
  EXPECT_EQ(track->racestarttime, T + 6001);
  EXPECT_EQ(countdownstep, 3);
}

TEST_F(CountdownTest, ALateFrameFiresEveryStepThatIsDue) {
  Frame(T);
  Frame(T + 5001);
  EXPECT_EQ(Shown(), (Texts{"3", "2", "1"}));
  EXPECT_EQ(radioqueue.size(), 3u);
  EXPECT_EQ(track->racestatus, 0);
  Grid();
  Frame(T);
  Frame(T + 6001);
  EXPECT_EQ(Shown(), (Texts{"3", "2", "1", LocaleText("GO!")}));
  EXPECT_EQ(track->racestatus, 1);
}

TEST_F(CountdownTest, TheBannerFadesFrom20InTheFirstRaceAnd10Later) {
  Frame(T);
  // Every banner frame holds the player's ring up and lowers the level by a hundredth.
  EXPECT_FLOAT_EQ(bannerfade, 20 - 0.01f);
  EXPECT_FLOAT_EQ(TCar::SelectHumanCar()->shieldalpha, 1);
  Frame(T + 6001);
  Grid();
  Frame(T + 10000);
  EXPECT_FLOAT_EQ(bannerfade, 10 - 0.01f);
  // A paused race shows no banner and counts nothing down.
  track->mode = TTrack::kPaused;
  Frame(T + 19000);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FLOAT_EQ(bannerfade, 10 - 0.01f);
  track->mode = TTrack::kRacing;
}

}  // namespace
