#include "support/front_end_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/resources.h"
#include "common/globals.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "race/screen_message.h"
#include "support/audio_support.h"
#include "support/shipped_gui_support.h"
#include "support/test_support.h"

namespace vqtest {

namespace {
// The clock goes on from test to test, as the real one would, for what remembers times between
// calls (the menu effects' and the fade's last steps).
int32_t g_clock = 100000;

// A test's loops still running after this many frames are taken as hung (LimitFrames).
constexpr int kHungFrames = 20000;
// The frames that a hung loop has to end after the close request before the program ends.
constexpr int kFramesToClose = 1000;
}  // namespace

void FrontEndTest::SetUp() {
  ASSERT_TRUE(LoadShippedGui("en", 800, 600, true));
  gAppLoc = DataDir();
  screenW = 800;
  screenH = 600;
  gOffSetX = 0;
  gOffSetY = 0;
  gStartTime = 0;
  now_ = g_clock;
  frame_limit_ = kHungFrames;
  SetClockSource([this] { return now_; });
  SetDelayHook([this](int32_t ms) {
    now_ += ms;
    OnFrame();
  });
  // Two flips start the display's pacing: from here on every frame waits its turn.
  Flip(1);
  Flip(1);
  frames_ = drawn_ = 0;
  gMillisecs = now_;
  ClearDrawRecords();
  SeedRnd(20260101);
  OpControls = kStartControls;
  TScreenMessage::ClearAll();
  BindFirstGadgets();
  BindGadgets();
  while (qel_PollEvent()) {
  }
}

void FrontEndTest::TearDown() {
  g_clock = now_ + 1000;
  SetDelayHook(nullptr);
  SetClockSource(nullptr);
  FlushKeys();
  InjectMouseButton(1, false);
  RemoveInjectedJoysticks();
  AppTerminate();
  gQuitRequested = false;
  // The player's options as the game holds them before it reads the stored ones.
  OpLaps = 5;
  OpView = 3;
  OpVolumeFX = OpVolumeMusic = 1.0f;
  OpMap = OpBombZoom = 1;
  OpControls = kStartControls;
  keystring.fill("");
  UnloadShippedGui();
  // Bound to nothing, as before start-up.
  BindFirstGadgets();
  BindGadgets();
}

void SoundFrontEndTest::SetUp() {
  FrontEndTest::SetUp();
  mixer_ = std::make_unique<DevicelessMixer>();
  ASSERT_TRUE(mixer_->running());
  chn_FX = AllocChannel();
  LoadResources("snd_Click", "snd_Open");
  ASSERT_TRUE(snd_Click && snd_Open);
}

void SoundFrontEndTest::TearDown() {
  chn_FX.reset();
  chn_Music.reset();
  snd_Click.reset();
  snd_Open.reset();
  mixer_.reset();
  FrontEndTest::TearDown();
}

void FrontEndTest::Then(std::function<void()> action) {
  script_.push_back(std::move(action));
}

void FrontEndTest::EveryFrame(std::function<void()> action) {
  every_frame_.push_back(std::move(action));
}

void FrontEndTest::AnswerBoxes(int answer) {
  EveryFrame([this, answer] {
    if (!MessageBoxOpen()) return;
    boxes_.push_back(lbl_MessageBox_Description ? lbl_MessageBox_Description->GetText() : "");
    PressKey(answer == 1 ? 13 : 27);
  });
}

void FrontEndTest::Click(const qel_TGadget* gadget) {
  Then([gadget] {
    auto [x, y] = ScreenMiddle(gadget);
    InjectMouseMove(x, y);
  });
  Then([] { InjectMouseButton(1, true); });
  Then([] { InjectMouseButton(1, false); });
}

void FrontEndTest::OnFrame() {
  ++frames_;
  if (!script_.empty()) {
    std::function<void()> action = std::move(script_.front());
    script_.pop_front();
    if (action) action();
  }
  for (const auto& action : every_frame_) action();
  ++drawn_;
  if (drawn_ == frame_limit_)
    ADD_FAILURE() << "the game's loops still ran after " << frame_limit_
                  << " frames: the game is asked to close";
  if (drawn_ >= frame_limit_) {
    // Every loop ends at a close request; Escape also answers what waits for the player.
    gQuitRequested = true;
    PressKey(27);
  }
  if (drawn_ >= frame_limit_ + kFramesToClose) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "%s.%s: the game's loops ran on %d frames after the close request\n",
                 test->test_suite_name(), test->name(), kFramesToClose);
    std::fflush(nullptr);
    std::_Exit(1);
  }
  ClearDrawRecords();
}

void FrontEndTest::LimitFrames(int frames) {
  frame_limit_ = drawn_ + frames;
}

void PressKey(int key) {
  InjectKey(key, true);
  InjectKey(key, false);
}

std::pair<int, int> ScreenMiddle(const qel_TGadget* gadget) {
  int x = static_cast<int>(gadget->gW / 2), y = static_cast<int>(gadget->gH / 2);
  for (const qel_TGadget* g = gadget; g; g = g->gParent) {
    x += static_cast<int>(g->gX);
    y += static_cast<int>(g->gY);
  }
  return {x, y};
}

bool MessageBoxOpen() {
  const auto& popups = qel_Context().gPopUps;
  return pan_MessageBoxFore &&
         std::find(popups.begin(), popups.end(), pan_MessageBoxFore) != popups.end();
}

bool DrewText(const std::string& part) {
  for (const TDrawRecord& record : DrawRecords())
    if (record.op == DrawOp::kText && record.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace vqtest
