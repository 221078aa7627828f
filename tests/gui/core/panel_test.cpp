// Panels and the nine-slice skin.
#include "gui/core/panel.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/screen.h"
#include "gui/widgets/label.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/test_support.h"

namespace {

using vqtest::Frame;
using vqtest::GuiTest;

// A skin folder whose panel.png is 16 x 16, each pixel coloured by its position (red x * 10,
// green y * 10), with a red (7, 7) and a white pixel beyond the 15 x 15 that is read.
class PanelSkin : public GuiTest {
 protected:
  // Builds the skin before each test. The 16 x 16 image is saved under graphics in a temporary
  // folder, and that folder's path, minus its final character, is loaded as the skin. A failed
  // directory or PNG write stops the test before any slice is read.
  void SetUp() override {
    GuiTest::SetUp();
    TPixmap p = CreatePixmap(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        WritePixel(p, x, y, 0xFF000000u | (x * 10u) << 16 | (y * 10u) << 8 | 0x80u);
    // The centre slice starts at source (5, 5), so this pixel lands at its (2, 2).
    WritePixel(p, 7, 7, 0xFFFF0000u);
    // Only the top-left 15 x 15 is cut into 5 x 5 slices. Source (15, 15) belongs to none of them,
    // so slice 8's corner must still read the position colour of (14, 14).
    WritePixel(p, 15, 15, 0xFFFFFFFFu);
    ASSERT_TRUE(CreateDir(dir_ / "graphics"));
    ASSERT_TRUE(SavePixmapPNG(p, dir_ / "graphics/panel.png"));
    qel_LoadSkin(dir_.path().substr(0, dir_.path().size() - 1));
  }
  // Slices are numbered row by row across a 3 x 3 grid: 0 to 2 along the top, 3 to 5 through the
  // middle, 6 to 8 along the bottom.
  const TImageData* Slice(int i) { return qel_TPanel::gImage().gImage[i].get(); }
  vqtest::TempDir dir_;
};

struct Drawn {
  int slice;
  DrawOp op;
  float x, y, w, h;
};

// Keeps, in drawing order, only the records whose image is one of the nine slices, each tagged
// with its slice number. Records with no image are skipped.
std::vector<Drawn> Skin(const std::array<TImage, 9>& slices) {
  std::vector<Drawn> drawn;
  for (const TDrawRecord& r : DrawRecords())
    for (int i = 0; i < 9; ++i)
      if (r.image && r.image == slices[i].get())
        drawn.push_back({i, r.op, r.x, r.y, r.width, r.height});
  return drawn;
}

TEST_F(PanelSkin, TheTopLeft15PixelsAreCutIntoNineSlices) {
  for (int i = 0; i < 9; ++i) {
    ASSERT_NE(Slice(i), nullptr);
    EXPECT_EQ(ImageWidth(qel_TPanel::gImage().gImage[i]), 5);
  }
  TPixmap centre = LockImage(qel_TPanel::gImage().gImage[4]);
  EXPECT_EQ(ReadPixel(centre, 2, 2), 0xFFFF0000u);  // source pixel (7, 7)
  TPixmap last = LockImage(qel_TPanel::gImage().gImage[8]);
  EXPECT_EQ(ReadPixel(last, 4, 4), 0xFF000000u | 140u << 16 | 140u << 8 | 0x80u);  // (14, 14)
  TPixmap edge = LockImage(qel_TPanel::gImage().gImage[5]);
  // Slice 5 starts at source column 10 and row 5, so its (1, 3) is source (11, 8).
  EXPECT_EQ(ReadPixel(edge, 1, 3), 0xFF000000u | 110u << 16 | 80u << 8 | 0x80u);  // (11, 8)
}

// The panel's frame at (10, 20), 100 x 40, gives 5-pixel corners at x 10 or 105 (10 + 100 - 5) and
// y 20 or 55. Edges stretch over 90 x 5 or 5 x 30 (100 - 10 and 40 - 10). Order: corners, top and
// bottom edges, side edges, centre.
TEST_F(PanelSkin, APanelDrawsItsFrameAndThenItsChildren) {
  qel_TPanel* panel = qel_CreatePanel("pan", 10, 20, 100, 40, nullptr);
  panel->SetColour(10, 20, 30, 0, 0);
  panel->SetAlpha(0.5f, 0, 0);
  qel_TLabel* child = qel_CreateLabel("lbl", "", 0, 0, 10, 10, 0, 0, panel);
  child->SetBackground(1);
  ClearDrawRecords();
  panel->Render(0, 0);
  std::vector<Drawn> drawn = Skin(qel_TPanel::gImage().gImage);
  ASSERT_EQ(drawn.size(), 9u);
  struct {
    int slice;
    float x, y, w, h;
  } expected[] = {{0, 10, 20, 0, 0},  {2, 105, 20, 0, 0},  {6, 10, 55, 0, 0},
                  {8, 105, 55, 0, 0}, {1, 15, 20, 90, 5},  {7, 15, 55, 90, 5},
                  {3, 10, 25, 5, 30}, {5, 105, 25, 5, 30}, {4, 15, 25, 90, 30}};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(drawn[i].slice, expected[i].slice) << i;
    EXPECT_EQ(drawn[i].x, expected[i].x) << i;
    EXPECT_EQ(drawn[i].y, expected[i].y) << i;
    // A width of 0 in the table marks a corner drawn unscaled, so only its operation is checked.
    if (expected[i].w > 0) {
      EXPECT_EQ(drawn[i].op, DrawOp::kImageRect) << i;
      EXPECT_EQ(drawn[i].w, expected[i].w) << i;
      EXPECT_EQ(drawn[i].h, expected[i].h) << i;
    } else {
      EXPECT_EQ(drawn[i].op, DrawOp::kImage) << i;
    }
  }
  const TDrawRecord& first = DrawRecords().front();
  EXPECT_EQ(first.state.red, 10);
  EXPECT_FLOAT_EQ(first.state.alpha, 0.5f);
  // The child label has a background, so it adds a plain rectangle after all nine slices.
  EXPECT_EQ(DrawRecords().back().op, DrawOp::kRect);  // the child, after the frame
}

TEST_F(PanelSkin, BackgroundAndBorderFlagsAndOddSizes) {
  qel_TPanel* panel = qel_CreatePanel("pan", 10, 20, 100, 40, nullptr);
  qel_CreateLabel("lbl", "", 0, 0, 10, 10, 0, 0, panel)->SetBackground(1);
  // Without a border only the centre slice is drawn, stretched over the panel's whole 100 x 40.
  panel->BorderOff();
  ClearDrawRecords();
  panel->Render(0, 0);
  std::vector<Drawn> drawn = Skin(qel_TPanel::gImage().gImage);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].slice, 4);
  EXPECT_EQ(drawn[0].x, 10);
  EXPECT_EQ(drawn[0].w, 100);
  EXPECT_EQ(drawn[0].h, 40);

  panel->BorderOn();
  panel->BackgroundOff();
  ClearDrawRecords();
  panel->Render(0, 0);
  EXPECT_TRUE(Skin(qel_TPanel::gImage().gImage).empty());
  EXPECT_EQ(DrawRecords().size(), 1u);  // the child is still drawn

  panel->BackgroundOn();
  // 10.9 must become 10, not 11.
  panel->gX = 10.9f;  // the skin is drawn from column 10
  panel->gW = 8;      // too narrow for the edges and the centre
  ClearDrawRecords();
  panel->Render(0, 0);
  drawn = Skin(qel_TPanel::gImage().gImage);
  EXPECT_EQ(drawn.front().x, 10);
  // At width 8 the edges and centre get 8 - 10 = -2 columns. No stretched slice may be drawn with
  // a width of zero or less.
  for (const Drawn& d : drawn) EXPECT_TRUE(d.op == DrawOp::kImage || d.w > 0) << d.slice;

  panel->Hide();
  ClearDrawRecords();
  panel->Render(0, 0);
  EXPECT_TRUE(DrawRecords().empty());
}

}  // namespace
