// Animation strips: frames cut from whole cells, their texture rectangles and how a frame is
// drawn; and the frame list of an animation.
#include "gui/util/anim_image.h"

#include <gtest/gtest.h>

#include "gui/core/helpers.h"
#include "gui/util/animation.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/test_support.h"

namespace {

using vqtest::GuiTest;

TEST_F(GuiTest, AStripHasAFramePerWholeCellRowByRow) {
  vqtest::TempDir dir;
  ASSERT_TRUE(SavePixmapPNG(CreatePixmap(64, 32), dir / "strip.png"));
  ASSERT_TRUE(SavePixmapPNG(CreatePixmap(30, 32), dir / "odd.png"));
  std::vector<std::string> debug;
  qel_SetDebugOutput([&](const std::string& line) { debug.push_back(line); });
  auto strip = qel_TAnimImage::Load(dir / "strip.png", 16, 16, 3, 4, -1);
  EXPECT_EQ(strip->Frames(), 8);
  EXPECT_EQ(debug, std::vector<std::string>{"Loaded in image with 8 frames."});
  EXPECT_FLOAT_EQ(strip->u0[5], 0.25f);  // column 1, row 1
  EXPECT_FLOAT_EQ(strip->v0[5], 0.5f);
  EXPECT_FLOAT_EQ(strip->u1[5], 0.5f);
  EXPECT_FLOAT_EQ(strip->v1[5], 1.0f);
  // 30 pixels across hold one 16-pixel cell; the rectangles are fractions of 32 pixels.
  auto odd = qel_TAnimImage::Load(dir / "odd.png", 16, 16, 0, 0, -1);
  EXPECT_EQ(odd->Frames(), 2);
  EXPECT_FLOAT_EQ(odd->u1[0], 0.5f);
  for (float cell : {0.0f, -4.0f, 70.0f})
    EXPECT_EQ(qel_TAnimImage::Load(dir / "strip.png", cell, 16, 0, 0, -1)->Frames(), 0);
  EXPECT_EQ(qel_TAnimImage::Load(dir / "none.png", 16, 16, 0, 0, -1)->Frames(), 0);
  EXPECT_FLOAT_EQ(qel_TAnimImage::Pow2Size(0), 1);
  EXPECT_FLOAT_EQ(qel_TAnimImage::Pow2Size(33), 64);
  EXPECT_FLOAT_EQ(qel_TAnimImage::Pow2Size(64), 64);

  // A frame is drawn from its rectangle, less the origin, mirrored by a flip of 1.
  ClearDrawRecords();
  strip->Draw(100, 100, 32, 32, 5, 0, 0);
  strip->Draw(100, 100, 32, 32, 5, 1, 1);
  strip->Draw(100, 100, 32, 32, 5, 2, 0);
  strip->Draw(100, 100, 32, 32, 8, 0, 0);
  const auto& r = DrawRecords();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_FLOAT_EQ(r[0].x, 97);
  EXPECT_FLOAT_EQ(r[0].y, 96);
  EXPECT_FLOAT_EQ(r[0].sx, 16);
  EXPECT_FLOAT_EQ(r[0].sy, 16);
  EXPECT_FLOAT_EQ(r[0].sw, 16);
  EXPECT_FLOAT_EQ(r[1].sx, 32);
  EXPECT_FLOAT_EQ(r[1].sw, -16);
  EXPECT_FLOAT_EQ(r[1].sh, -16);
  qel_TAnimImage::Free(strip.get());
  EXPECT_EQ(strip->Image, nullptr);
}

TEST(GuiAnimation, FramesLoopToTheFirstWhateverTheStart) {
  auto animation = qel_TAnimation::Create();
  animation->AddFrame(4, 0.5f);
  animation->AddFrame(7, 0.25f);
  animation->SetStart(1);
  EXPECT_EQ(animation->GetFrame(1), 7);
  EXPECT_FLOAT_EQ(animation->FrameTime(0), 0.5f);
  EXPECT_EQ(animation->GetFrame(2), 0);
  EXPECT_FLOAT_EQ(animation->FrameTime(-1), 0);
  EXPECT_EQ(animation->NextFrame(0), 1);
  EXPECT_EQ(animation->NextFrame(1), 0);
}

}  // namespace
