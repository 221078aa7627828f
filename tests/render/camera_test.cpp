/*
 * Checks the zoom that TTrack::UpdateTrackScale leaves in track->scale and the camera offset that
 * it and UpdateOrigin leave in originx and originy, driving both only through shared globals:
 * screen size, update rate, clock, view and bomb options, debug mode and held keys. SetUp gives
 * every test an 800x600 screen at game speed 1 with the clock at zero. TearDown releases keys,
 * empties TCar::list and drops the track so nothing leaks between tests.
 */
#include "track/camera.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/input.h"
#include "race/car.h"
#include "race/weapon_bomb.h"
#include "track/track_globals.h"

namespace {

// Key codes passed to InjectKey: the left, up, right and down arrows, then F1.
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kF1 = 112;

class CameraTest : public testing::Test {
 protected:
  void SetUp() override {
    track = std::make_unique<TTrack>();
    screenW = 800;
    screenH = 600;
    // With cGameSpeed also 60 the game speed is 1, so the zoom eases by 0.02 per call.
    ups = 60;
    cGameSpeed = 60;
    gMillisecs = 0;
    OpView = 3;
    OpBombZoom = 1;
    gDebugMode = 0;
    TWeapon_Bomb::zoomtime = 0;
    originx = originy = oldoriginx = oldoriginy = 0;
  }
  void TearDown() override {
    FlushKeys();
    TCar::list.clear();
    track.reset();
    gDebugMode = 0;
  }
  // Releases every key first, so each case holds only the keys it lists.
  void Hold(std::initializer_list<int> keys) {
    FlushKeys();
    for (int key : keys) InjectKey(key, true);
  }
  // A race on the grid whose banner appeared at 10 s.
  void GridPhase() {
    track->mode = TTrack::kRacing;
    track->racestatus = 0;
    track->gridstarttime = 10000;
  }
};

}  // namespace

TEST_F(CameraTest, TheEditorAlwaysDrawsAtScaleOne) {
  for (int mode : {1, 4}) {
    track->mode = mode;
    track->scale = 0.37f;
    OpView = 5;
    gDebugMode = 1;
    Hold({kF1});
    track->UpdateTrackScale();
    EXPECT_EQ(track->scale, 1.0f) << mode;
  }
}

TEST_F(CameraTest, ViewOptionSetsTheRaceZoom) {
  track->mode = TTrack::kRacing;
  track->racestatus = 1;
  struct Case {
    int view;
    float target;
  } cases[] = {{1, 1.5f}, {2, 1.25f}, {3, 1.0f}, {4, 0.8f}, {5, 0.6f}, {0, 1.0f}, {6, 1.0f}};
  for (const Case& c : cases) {
    OpView = c.view;
    track->scale = 1.0f;
    for (int i = 0; i < 200; ++i) track->UpdateTrackScale();
    EXPECT_NEAR(track->scale, c.target, 0.02) << c.view;
  }

  // Steps of 0.02 times the game speed, and nothing inside the band around the target.
  OpView = 5;
  ups = 30;  // game speed 2
  track->scale = 1.0f;
  track->UpdateTrackScale();
  // 1.0 − 0.02 × 2 = 0.96, one step toward target 0.6.
  EXPECT_FLOAT_EQ(track->scale, 0.96f);
  track->scale = 0.61f;
  track->UpdateTrackScale();
  EXPECT_EQ(track->scale, 0.61f);
  track->mode = TTrack::kPaused;  // a paused race eases the same way
  track->scale = 0.7f;
  track->UpdateTrackScale();
  EXPECT_FLOAT_EQ(track->scale, 0.66f);
}

TEST_F(CameraTest, GridPhaseStartsFarOutAndEasesIn) {
  GridPhase();
  track->scale = 1.0f;
  for (gMillisecs = 10000; gMillisecs < 10500; gMillisecs += 100) {
    track->UpdateTrackScale();
    EXPECT_EQ(track->scale, 0.2f) << gMillisecs;
  }
  for (; gMillisecs < 12000; gMillisecs += 100) {
    track->UpdateTrackScale();
    EXPECT_EQ(track->scale, 0.2f) << gMillisecs;
  }
  track->UpdateTrackScale();
  // From 12 s, 2 s after the banner, it eases at 0.005 per call: 0.2 + 0.005 = 0.205.
  EXPECT_FLOAT_EQ(track->scale, 0.205f);
  for (int i = 0; i < 500; ++i) track->UpdateTrackScale();
  EXPECT_GT(track->scale, 0.99f);
  // 500 steps of 0.005 would overshoot, so the scale must stop in the band around 1.0.
  EXPECT_LT(track->scale, 1.0f + 0.005f);
}

TEST_F(CameraTest, BombZoomAndDebugZoom) {
  track->mode = TTrack::kRacing;
  track->racestatus = 1;
  gMillisecs = 5000;
  TWeapon_Bomb::zoomtime = 8000;
  OpBombZoom = 0;
  track->UpdateTrackScale();
  EXPECT_EQ(track->scale, 1.0f);

  OpBombZoom = 1;
  for (int i = 0; i < 100; ++i) track->UpdateTrackScale();
  EXPECT_NEAR(track->scale, 0.4f, 0.02);
  gMillisecs = 8000;
  track->UpdateTrackScale();
  // At 8000 the zoom time is no longer ahead of the clock, so the scale heads back up from 0.4.
  EXPECT_GT(track->scale, 0.4f);

  gDebugMode = 1;
  Hold({kF1});
  track->UpdateTrackScale();
  EXPECT_EQ(track->scale, 0.2f);
  gDebugMode = 0;
  track->UpdateTrackScale();
  // Leaving debug mode eases from 0.2 instead of jumping: 0.2 + 0.02 = 0.22.
  EXPECT_FLOAT_EQ(track->scale, 0.22f);
}

TEST_F(CameraTest, RaceViewCentresThePlayersShip) {
  track->mode = TTrack::kRacing;
  track->racestatus = 1;
  track->scale = 0.5f;
  track->UpdateTrackScale();  // no ship: world point (0, 0) in the middle
  EXPECT_EQ(originx, 400.0f);
  EXPECT_EQ(originy, 300.0f);

  auto computer = std::make_shared<TCar>();
  computer->id = 1;
  computer->x = 50;
  auto player = std::make_shared<TCar>();
  player->id = 4;
  player->controller = 1;
  player->x = 1000;
  player->y = 500;
  TCar::list = {computer, player};
  screenW = 801;  // halves are whole pixels
  track->scale = 0.5f;
  UpdateOrigin();
  EXPECT_EQ(oldoriginx, 400.0f);
  EXPECT_EQ(oldoriginy, 300.0f);
  // 400 − 1000 × 0.5 = −100 and 300 − 500 × 0.5 = 50. The player's ship with controller 1 is
  // centred, not the computer car listed first, and oldorigin keeps the previous centre.
  EXPECT_EQ(originx, -100.0f);
  EXPECT_EQ(originy, 50.0f);

  // A race from the editor follows the ship but keeps the grid on the screen.
  track->editing = true;
  player->x = 100;
  player->y = 12000;
  UpdateOrigin();
  // Following the ship would give 350 and −5700, which are clamped to 0 and to 600 − 6144.
  EXPECT_EQ(originx, 0.0f);
  EXPECT_EQ(originy, 600 - 24 * 256.0f);
}

TEST_F(CameraTest, EditorPansAndStaysOnTheGrid) {
  track->mode = TTrack::kEditing;
  track->editing = true;
  originx = -1000;
  originy = -1000;
  struct Case {
    std::initializer_list<int> keys;
    float dx, dy;
  } cases[] = {{{kLeft}, 16, 0},
               {{kRight}, -16, 0},
               {{kUp}, 0, 16},
               {{kDown}, 0, -16},
               {{kLeft, kRight}, 0, 0},
               {{kLeft, kUp}, 16, 16},
               {{kRight, kDown}, -16, -16},
               {{kUp, kDown, kLeft}, 16, 0},
               {{}, 0, 0}};
  for (const Case& c : cases) {
    Hold(c.keys);
    float x = originx, y = originy;
    // Each call pans 16 pixels against the arrow's direction, and opposite arrows cancel.
    track->UpdateTrackScale();
    EXPECT_EQ(originx - x, c.dx);
    EXPECT_EQ(originy - y, c.dy);
    EXPECT_EQ(oldoriginx, x);
    EXPECT_EQ(oldoriginy, y);
  }

  Hold({kLeft, kUp});
  originx = -8;
  originy = -8;
  // −8 + 16 would leave a gap at the grid's edge, so the origin stops at 0.
  track->UpdateTrackScale();
  EXPECT_EQ(originx, 0.0f);
  EXPECT_EQ(originy, 0.0f);
  Hold({kRight, kDown});
  originx = 800 - 7680 + 8;
  originy = 600 - 6144 + 8;
  track->UpdateTrackScale();
  EXPECT_EQ(originx, 800 - 7680.0f);
  EXPECT_EQ(originy, 600 - 6144.0f);

  // The editor menu holds the view.
  track->mode = TTrack::kEditorMenu;
  track->UpdateTrackScale();
  EXPECT_EQ(originx, 800 - 7680.0f);

  // Where the grid is narrower than the screen its far edge sits on the screen's edge.
  track->mode = TTrack::kEditing;
  screenW = 8000;
  for (float start : {-500.0f, 0.0f, 500.0f}) {
    originx = start;
    track->UpdateTrackScale();
    // 8000 − 7680 = 320, whatever the starting origin.
    EXPECT_EQ(originx, 320.0f);
  }
}
