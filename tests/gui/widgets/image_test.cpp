// Image gadgets: the picture stretched to its box or aligned in it, and the box's changes.
#include "gui/widgets/image.h"

#include <gtest/gtest.h>

#include "gui/core/panel.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::WidgetTest;

std::string Picture() {
  return vqtest::GuiSkinDir() + "/graphics/picture.png";  // 64 x 32
}

struct AlignCase {
  int fit, xalign, yalign, box_w;
  float x, y, w, h;
};

TEST_F(WidgetTest, APictureIsStretchedToItsBoxOrAlignedInItAtItsOwnSize) {
  const AlignCase cases[] = {
      {1, 2, 2, 200, 10, 20, 200, 100},  // fit: alignment plays no part
      {0, 0, 0, 200, 10, 20, 64, 32},
      {0, 1, 1, 200, 78, 54, 64, 32},  // (10 + 100) - 32, (20 + 50) - 16
      {0, 1, 0, 101, 28, 20, 64, 32},  // 10 + 50 - 32: the box's half is an integer
      {0, 2, 2, 200, 146, 88, 64, 32},
      {0, 2, 2, 40, -14, 88, 64, 32},    // larger than its box: it starts left of it
      {0, 9, 9, 200, 10, 20, 64, 32},    // an unknown alignment keeps the position
      {5, 0, 0, 200, 10, 20, 200, 100},  // an unknown fit changes nothing
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "fit " << c.fit << " align " << c.xalign << "," << c.yalign
                                    << " box " << c.box_w);
    qel_TImage* image = qel_CreateImage("img", Picture(), 10, 20, c.box_w, 100, c.fit, panel);
    image->SetXAlign(c.xalign);
    image->SetYAlign(c.yalign);
    EXPECT_FLOAT_EQ(image->gX, c.x);
    EXPECT_FLOAT_EQ(image->gY, c.y);
    EXPECT_FLOAT_EQ(image->gW, c.w);
    EXPECT_FLOAT_EQ(image->gH, c.h);
    ClearDrawRecords();
    image->Render(0.5f, 0);
    auto drawn = vqtest::DrawsOf(image->gImage);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].op, DrawOp::kImageRect);
    EXPECT_FLOAT_EQ(drawn[0].x, static_cast<float>(static_cast<int>(c.x + 0.5f)));
    EXPECT_FLOAT_EQ(drawn[0].width, c.w);
  }

  // A half-pixel centre is kept until drawing truncates it.
  qel_TImage* odd = qel_CreateImage("img_odd", Picture(), 10, 20, 101, 100, 0, panel);
  odd->SetImage(LoadImage(vqtest::GuiSkinDir() + "/graphics/scrollup.png"));  // 15 x 15
  odd->SetXAlign(1);
  EXPECT_FLOAT_EQ(odd->gX, 10 + 50 - 7.5f);
  EXPECT_FLOAT_EQ(odd->gW, 15);
}

TEST_F(WidgetTest, TheBoxIsResizedMovedAndRestoredAndAMissingPictureDrawsNothing) {
  qel_TImage* image = qel_CreateImage("img", Picture(), 10, 20, 200, 100, 0, panel);
  image->SetXAlign(2);
  image->SetDimensions(0, 50);  // only the height
  EXPECT_EQ(image->gOw, 200);
  EXPECT_EQ(image->gOh, 50);
  image->PositionGadget(100, 100);  // the box moves; the picture keeps its place in it
  EXPECT_FLOAT_EQ(image->gX, 236);
  image->MoveGadget(-100, 0);
  EXPECT_FLOAT_EQ(image->gX, 136);
  image->SetFit(1);
  EXPECT_FLOAT_EQ(image->gX, 0);
  EXPECT_FLOAT_EQ(image->gW, 200);
  EXPECT_FLOAT_EQ(image->gH, 50);

  qel_TImage* missing = qel_CreateImage("img_none", "/no/such.png", 10, 20, 30, 40, 0, panel);
  EXPECT_EQ(missing->gImage, nullptr);
  EXPECT_EQ(missing->gURL, "/no/such.png");
  EXPECT_FLOAT_EQ(missing->gW, 30);  // fit off without a picture: the size it was given
  ClearDrawRecords();
  missing->Render(0, 0);
  EXPECT_TRUE(DrawRecords().empty());
  EXPECT_EQ(qel_CreateImage("", Picture(), 0, 0, 1, 1, 1, panel), nullptr);
}

}  // namespace
