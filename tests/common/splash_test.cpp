/*
 * Drives the splash screen and loading bar on a headless display whose clock moves only inside the
 * delay hook. The tests check the recorded draw calls for each frame's grey level, how long the
 * full-level picture is held, which input ends the splash, and how a quit request shuts it down.
 * SetUp installs the clock, delay and end-program hooks; TearDown removes them and flushes keys
 * and mouse so no test starts with held input.
 */
#include "common/splash.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/globals.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {

// A windowless 60 Hz display whose clock moves only while a flip waits; `each_frame` runs inside
// every paced flip, before the splash reads the input of that frame.
class SplashTest : public testing::Test {
 protected:
  void SetUp() override {
    SetHeadlessDisplay(true);
    ASSERT_TRUE(Graphics(800, 600, 0, 60));
    screenW = 800;
    screenH = 600;
    gOffSetX = gOffSetY = 0;
    image_ = CreateImage(800, 600);
    // The splash reads time only through this source, so now_ changes only when a paced flip calls
    // the delay hook below.
    SetClockSource([this] { return now_; });
    // A display's first flip does not wait, so frames_ is one less than the number of flips so
    // far.
    SetDelayHook([this](int32_t ms) {
      now_ += ms;
      ++frames_;
      if (each_frame) each_frame(frames_);
    });
    // The hook records the status instead of ending the process, so -1 means the program was never
    // asked to end.
    SetEndProgramHook([this](int status) { ended_ = status; });
    ClearDrawRecords();
  }
  void TearDown() override {
    EndGraphics();
    SetHeadlessDisplay(false);
    SetClockSource(nullptr);
    SetDelayHook(nullptr);
    SetEndProgramHook(nullptr);
    FlushKeys();
    FlushMouse();
    AppTerminate();
  }
  // The grey level of each frame's picture, in order.
  std::vector<int> Levels() const {
    std::vector<int> levels;
    for (const TDrawRecord& r : DrawRecords())
      if (r.op == DrawOp::kImage) levels.push_back(r.state.red);
    return levels;
  }

  TImage image_;
  int32_t now_ = 5000;
  int frames_ = 0;
  int ended_ = -1;
  std::function<void(int frame)> each_frame;
};

TEST_F(SplashTest, FadesInOverFiftyOneFramesThenHoldsPastTheTime) {
  int32_t full_start = 0;
  each_frame = [&](int frame) {
    if (frame == 49) full_start = now_;  // the 51st frame begins after the 50th flip's wait
  };
  EXPECT_EQ(DoSplashScreen(image_, 250), 1);
  std::vector<int> levels = Levels();
  ASSERT_GT(levels.size(), 51u);
  // Frame i draws 5*(i+1), so the levels climb by 5 from 5 up to 255 on the 51st frame.
  for (int i = 0; i < 51; ++i) EXPECT_EQ(levels[i], 5 * (i + 1));
  for (size_t i = 51; i < levels.size(); ++i) EXPECT_EQ(levels[i], 255);
  // The hold lasts more than 250 ms after the first full-level frame but ends within one 60 Hz
  // frame (about 17 ms) past that.
  EXPECT_GT(now_ - full_start, 250);
  EXPECT_LE(now_ - full_start, 250 + 17);
  EXPECT_EQ(GetBlend(), kLightBlend);
  EXPECT_EQ(ended_, -1);
}

TEST_F(SplashTest, EnterSpaceOrEscapeEndsItAfterThatFrame) {
  for (int key : {13, 32, 27}) {
    ASSERT_TRUE(Graphics(800, 600, 0, 60));  // the first flip of a display does not wait
    ClearDrawRecords();
    each_frame = [&](int frame) {
      if (frame == 10) InjectKey(key, true);
    };
    // Reopening the display and resetting frames_ makes frame 10 the wait of the eleventh flip, so
    // the key is seen after the eleventh picture.
    frames_ = 0;
    EXPECT_EQ(DoSplashScreen(image_, 250), 1);
    EXPECT_EQ(Levels().size(), 11u) << key;
    EXPECT_EQ(Levels().back(), 55);
    EXPECT_EQ(KeyDown(key), 1);  // not flushed afterwards
    InjectKey(key, false);
  }
}

TEST_F(SplashTest, AKeyHeldFromBeforeDoesNotEndItNorDoClicks) {
  // The key is already down before the splash starts, and its repeats during each frame do not
  // count as new presses.
  InjectKey(13, true);
  each_frame = [&](int frame) {
    InjectKey(13, true, true);  // the held key repeats
    if (frame == 5) InjectMouseButton(1, true);
  };
  EXPECT_EQ(DoSplashScreen(image_, 250), 1);
  EXPECT_GT(Levels().size(), 51u);
  EXPECT_EQ(MouseHit(1), 0);  // read, and so reset, by the splash
}

TEST_F(SplashTest, AFrameSlowerThanTheHoldEndsItAtOnce) {
  // Each waited flip also moves the clock 300 ms, past the 250 ms hold.
  each_frame = [&](int) { now_ += 300; };
  EXPECT_EQ(DoSplashScreen(image_, 250), 1);
  EXPECT_EQ(Levels(), (std::vector<int>{5, 10}));  // the first flip never waits
}

TEST_F(SplashTest, AQuitRequestClosesTheDisplayAndEndsTheProgram) {
  each_frame = [&](int frame) {
    if (frame == 3) {
      InjectQuitRequest();
      InjectKey(27, true);
    }
  };
  // The quit request wins over the Escape injected in the same frame: the result is 0, not 1.
  EXPECT_EQ(DoSplashScreen(image_, 250), 0);
  EXPECT_EQ(ended_, 0);
  EXPECT_FALSE(GraphicsOpen());
  EXPECT_EQ(Levels().size(), 4u);
}

TEST_F(SplashTest, LoadingBarGrowsByWholeHundredthsOfTheWidth) {
  // DoLoading draws img_Splash1 at the centring offset and stretches img_LoadBar along the bottom
  // 40 rows.
  img_Splash1 = image_;
  img_LoadBar = CreateImage(21, 21);
  struct Case {
    int width, height, percent;
    float bar;
  };
  const Case cases[] = {
      {800, 600, 0, 0},        {800, 600, 100, 800},    {800, 600, 110, 880},
      {850, 600, 100, 800},    {1024, 768, 100, 1000},  {1024, 768, 110, 1100},
      {1280, 1024, 100, 1200}, {1280, 1024, 110, 1320},
  };
  for (const Case& c : cases) {
    screenW = c.width;
    screenH = c.height;
    gOffSetX = (c.width - 800) / 2;
    gOffSetY = (c.height - 600) / 2;
    ClearDrawRecords();
    DoLoading(c.percent);
    const auto& r = DrawRecords();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].op, DrawOp::kCls);
    EXPECT_EQ(r[1].op, DrawOp::kImage);
    EXPECT_EQ(r[1].x, gOffSetX);
    EXPECT_EQ(r[1].y, gOffSetY);
    EXPECT_EQ(r[1].state.blend, kAlphaBlend);
    EXPECT_EQ(r[2].op, DrawOp::kImageRect);
    EXPECT_EQ(r[2].image, img_LoadBar.get());
    EXPECT_EQ(r[2].x, 0);
    EXPECT_EQ(r[2].y, c.height - 40);
    // The bar is the width's whole hundredths times the percent. 1024 gives 10 per percent, so 110
    // gives 1100; 850 gives 8, so 100 gives 800. Percents above 100 are not clamped.
    EXPECT_EQ(r[2].width, c.bar) << c.width << " at " << c.percent;
    EXPECT_EQ(r[2].height, 40);
    EXPECT_EQ(r[2].state.blend, kLightBlend);
    EXPECT_EQ(r[3].op, DrawOp::kFlip);
  }
  EXPECT_EQ(GetBlend(), kLightBlend);
  EXPECT_EQ(GetAlpha(), 1.0f);
  // The globals are cleared so later tests do not draw these images.
  img_Splash1 = nullptr;
  img_LoadBar = nullptr;
}

}  // namespace
