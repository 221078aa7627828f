// The drawing layer without a window: decoding, frames, pixmaps, text measures, the recording
// display and flip pacing.
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace {

// A 12 x 8 picture of six 4 x 4 cells, each filled with its own colour 0xFF0000nn (nn = cell).
std::string WriteCells(const vqtest::TempDir& dir) {
  // Each pixel's low byte is its cell number, (y / 4) * 3 + x / 4. For example, (5, 6) gives 1 * 3
  // + 1 = 4. EXPECT rather than ASSERT means the path is returned even if the save fails.
  TPixmap p = CreatePixmap(12, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) WritePixel(p, x, y, 0xFF000000u | ((y / 4) * 3 + x / 4));
  std::string path = dir / "cells.png";
  EXPECT_TRUE(SavePixmapPNG(p, path));
  return path;
}

// With 4 x 4 cells, starting cell 2 and 3 frames, the frames are cells 2, 3 and 4. Cell 2 ends the
// first row, so the frames wrap onto the second. Starting at cell 4 would need cells 4..6 of only
// 0..5, so that load fails, as does a zero width.
TEST(Images, FramesAreCutRowByRowFromTheFirstCell) {
  vqtest::TempDir dir;
  std::string path = WriteCells(dir);
  TImage strip = LoadAnimImage(path, 4, 4, 2, 3);
  ASSERT_TRUE(strip);
  EXPECT_EQ(ImageFrames(strip), 3);
  EXPECT_EQ(ImageWidth(strip), 4);
  EXPECT_EQ(ImageHeight(strip), 4);
  for (int f = 0; f < 3; ++f) EXPECT_EQ(ReadPixel(LockImage(strip, f), 1, 1) & 0xFF, 2u + f);
  EXPECT_FALSE(LockImage(strip, 3));
  EXPECT_FALSE(LoadAnimImage(path, 4, 4, 4, 3));  // runs past the last cell
  EXPECT_FALSE(LoadAnimImage(path, 0, 4, 0, 1));
  EXPECT_EQ(ImageXHandle(strip), 0.0f);  // the handle starts at the top-left corner
}

// A PNG signature followed by junk, plain text, a missing file and an unknown embedded name each
// give an empty handle. The font loader also rejects non-font bytes.
TEST(Images, UnreadableFilesGiveNoImage) {
  vqtest::TempDir dir;
  vqtest::WriteFile(dir / "broken.png", "\x89PNG\r\n\x1a\n not really");
  vqtest::WriteFile(dir / "text.png", "hello");
  EXPECT_FALSE(LoadImage(dir / "missing.png"));
  EXPECT_FALSE(LoadImage(dir / "broken.png"));
  EXPECT_FALSE(LoadImage(dir / "text.png"));
  EXPECT_FALSE(LoadPixmapPNG(dir / "broken.png"));
  EXPECT_FALSE(LoadImageFont(dir / "text.png", 14));
  EXPECT_FALSE(LoadImage("incbin::Inc/NoSuch.png"));
}

// Every call here takes an empty handle without failing. Queries give 0 or an empty result, and a
// zero-sized image is refused.
TEST(Images, EmptyHandlesAreAcceptedEverywhere) {
  TImage none;
  TPixmap no_pixels;
  EXPECT_EQ(ImageWidth(none) + ImageHeight(none) + ImageFrames(none), 0);
  SetImageHandle(none, 1, 1);
  MidHandleImage(none);
  EXPECT_FALSE(LockImage(none));
  UnlockImage(none);
  DrawImage(none, 0, 0);
  DrawImageRect(none, 0, 0, 5, 5);
  DrawTexturedLine(none, 0, 0, 0, 0, 1, 1, 0, 2, 1, 0);
  EXPECT_EQ(ReadPixel(no_pixels, 0, 0), 0u);
  WritePixel(no_pixels, 0, 0, 1);
  EXPECT_FALSE(SavePixmapPNG(no_pixels, "x.png"));
  EXPECT_FALSE(LoadImageFromPixmap(no_pixels));
  EXPECT_FALSE(CreateImage(0, 5));
}

// The 0x80 alpha comes back intact, so the PNG keeps the alpha channel. Writes outside the pixmap
// are ignored, reads outside give 0, and a pixel never written reads 0. Saving into a missing
// folder fails.
TEST(Pixmaps, PixelsSurviveAPngRoundTrip) {
  vqtest::TempDir dir;
  TPixmap p = CreatePixmap(3, 2);
  WritePixel(p, 0, 0, 0x80FF6600u);
  WritePixel(p, 2, 1, 0xFF0066FFu);
  WritePixel(p, 3, 0, 0xFFFFFFFFu);  // outside: ignored
  EXPECT_EQ(ReadPixel(p, -1, 0), 0u);
  ASSERT_TRUE(SavePixmapPNG(p, dir / "p.png"));
  EXPECT_FALSE(SavePixmapPNG(p, dir / "no/such/folder/p.png"));
  TPixmap q = LoadPixmapPNG(dir / "p.png");
  ASSERT_TRUE(q);
  EXPECT_EQ(PixmapWidth(q), 3);
  EXPECT_EQ(PixmapHeight(q), 2);
  EXPECT_EQ(ReadPixel(q, 0, 0), 0x80FF6600u);
  EXPECT_EQ(ReadPixel(q, 2, 1), 0xFF0066FFu);
  EXPECT_EQ(ReadPixel(q, 1, 1), 0u);
}

// Measuring works without a window. The font file is copied into the temp dir so it loads from a
// plain disk path.
TEST(ImageFonts, MeasureWithoutADisplay) {
  vqtest::TempDir dir;
  SetImageFont(nullptr);  // the built-in font
  EXPECT_EQ(TextWidth("abc"), 3 * TextWidth("a"));
  EXPECT_GT(TextHeight("a"), 8);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadAllBytes(std::string(VQ_SOURCE_DIR) + "/data/Inc/trebucbd.ttf", bytes));
  vqtest::WriteFile(dir / "f.ttf", std::string(bytes.begin(), bytes.end()));
  TImageFont small = LoadImageFont(dir / "f.ttf", 14);
  TImageFont large = LoadImageFont(dir / "f.ttf", 32);
  ASSERT_TRUE(small && large);
  SetImageFont(small);
  int w14 = TextWidth("Velquor"), h14 = TextHeight("Velquor");
  EXPECT_EQ(TextWidth("Vel") + TextWidth("quor"), w14);
  EXPECT_EQ(TextWidth(""), 0);
  SetImageFont(large);
  EXPECT_GT(TextWidth("Velquor"), 2 * w14);
  EXPECT_GT(TextHeight("Velquor"), 2 * h14);
  SetImageFont(nullptr);
}

// The headless display records draw calls instead of showing them. Records are cleared in SetUp so
// each test sees only its own. TearDown puts back the clock, the delay hook, alpha and blend,
// because these are global and shared with later tests.
class HeadlessTest : public testing::Test {
 protected:
  void SetUp() override {
    SetHeadlessDisplay(true);
    ASSERT_TRUE(Graphics(800, 600, 0, 60));
    ClearDrawRecords();
  }
  void TearDown() override {
    EndGraphics();
    SetHeadlessDisplay(false);
    SetClockSource(nullptr);
    SetDelayHook(nullptr);
    SetAlpha(1);
    SetBlend(kSolidBlend);
  }
};

// Alpha is clamped to 0..1. Five records are expected: Cls, image rect, text, line and flip.
// DrawImage on the missing frame 1 of this one-frame image records nothing. Each record keeps a
// copy of the state at the time of its call.
TEST_F(HeadlessTest, DrawCallsAreRecordedWithTheirState) {
  TImage image = CreateImage(10, 10);
  SetColor(10, 20, 30);
  SetAlpha(1.5f);
  EXPECT_EQ(GetAlpha(), 1.0f);
  SetAlpha(-1);
  EXPECT_EQ(GetAlpha(), 0.0f);
  SetAlpha(0.25f);
  SetBlend(kLightBlend);
  SetViewport(5, 6, 7, 8);
  Cls();
  DrawImageRect(image, 1, 2, 30, 40, 0);
  DrawImage(image, 3, 4, 1);  // no frame 1: nothing
  DrawText("hi", 7, 8);
  DrawLine(1, 2, 3, 4);
  Flip();
  const auto& r = DrawRecords();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].op, DrawOp::kCls);
  EXPECT_EQ(r[1].op, DrawOp::kImageRect);
  EXPECT_EQ(r[1].image, image.get());
  EXPECT_EQ(r[1].width, 30);
  EXPECT_EQ(r[1].state.blue, 30);
  EXPECT_EQ(r[1].state.alpha, 0.25f);
  EXPECT_EQ(r[1].state.blend, kLightBlend);
  EXPECT_EQ(r[1].state.viewport_h, 8);
  EXPECT_EQ(r[2].text, "hi");
  EXPECT_EQ(r[3].x2, 3);
  EXPECT_EQ(r[4].op, DrawOp::kFlip);
  EXPECT_EQ(GraphicsWidth(), 800);
  // TearDown does not reset the viewport, so this test restores it itself.
  SetViewport(0, 0, 800, 600);
}

// The fake clock advances only through the delay hook. After the first flip sets the mark, 60
// flips at 1000/60 ≈ 16.67 ms each, with remainders carried, land exactly on 2000. A flip after a
// 100 ms stall waits nothing and skips the missed frames. Flip(0) does not wait.
TEST_F(HeadlessTest, PacedFlipsKeepToTheRateAndDoNotMakeUpLateOnes) {
  int32_t now = 1000;
  SetClockSource([&] { return now; });
  SetDelayHook([&](int32_t ms) { now += ms; });
  for (int i = 0; i <= 60; ++i) Flip(-1);  // the first flip sets the mark
  EXPECT_EQ(now, 2000);                    // 60 frames a second, remainders carried
  now += 100;                              // a slow frame
  Flip(-1);
  EXPECT_EQ(now, 2100);
  Flip(-1);
  EXPECT_EQ(now, 2117);  // 16 ms plus the 2/3 ms carried from the late flip's step
  Flip(0);
  EXPECT_EQ(now, 2117);
}

}  // namespace
