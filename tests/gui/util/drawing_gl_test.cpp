// The projection of a virtual resolution, as the pixels show it.
#include <gtest/gtest.h>

#include "gui/util/drawing.h"
#include "platform/graphics.h"

namespace {

TEST(GuiVirtualGraphics, AVirtualResolutionFillsTheWindow) {
  SetHeadlessDisplay(false);
  ASSERT_TRUE(Graphics(400, 300, 0, 0));
  SetBlend(kSolidBlend);
  SetViewport(0, 0, 400, 300);
  SetClsColor(0, 0, 0);
  Cls();
  qel_VirtualGraphics(200, 150);
  SetColor(255, 0, 0);
  DrawRect(100, 75, 100, 75);  // the bottom-right quarter of 200 x 150 units
  TPixmap shot = GrabPixmap(0, 0, 400, 300);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ReadPixel(shot, 210, 160) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(ReadPixel(shot, 398, 298) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(ReadPixel(shot, 190, 160) & 0xFFFFFFu, 0u);
  qel_VirtualGraphics(400, 300);
  EndGraphics();
}

}  // namespace
