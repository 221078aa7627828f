// Opens the window, builds the GUI from the fixture skin, draws the start screen with the mouse
// over a button and writes it as a PNG: <build>/gui_core.png. Checks the pixels that only a real
// drawing shows: the tinted skin frame, the clip of a label and the cursor's hot spot.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/embedded_files.h"
#include "gui/qel.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "support/gui_support.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb Pixel(const TPixmap& shot, int x, int y) {
  uint32_t p = ReadPixel(shot, x, y);
  return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255),
          static_cast<int>(p & 255)};
}

void ExpectNear(const Rgb& got, const Rgb& want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 3) << what;
  EXPECT_NEAR(got.g, want.g, 3) << what;
  EXPECT_NEAR(got.b, want.b, 3) << what;
}

TEST(GuiScreenshot, TheFixtureStartScreen) {
  RegisterEmbeddedFiles();
  qel_StartXmlLoader();
  qel_ResetGUI();
  ResetLocale();
  SetHeadlessDisplay(false);
  ASSERT_TRUE(Graphics(800, 600, 0, 0));
  ASSERT_TRUE(LoadLocaleFile(vqtest::GuiLanguageFile()));
  qel_Initialise_XML();
  qel_LoadSkin(vqtest::GuiSkinDir());
  qel_AddFont("Default", "goodtime.ttf", 14);
  qel_AddFont("Large", "goodtime.ttf", 24);
  qel_ParseGUI();
  qel_SetScreen("screen_start", 1);
  ASSERT_EQ(qel_ScreenName(), "screen_start");

  SetBlend(kAlphaBlend);
  SetClsColor(10, 14, 30);
  InjectMouseMove(200, 355);  // over "Options"
  Cls();
  qel_Refresh();
  TPixmap shot = GrabPixmap(0, 0, 800, 600);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(SavePixmapPNG(shot, std::string(VQ_BINARY_DIR) + "/gui_core.png"));

  // pan_title at (40, 30) tinted C8D8FF: its top edge is the skin's border (250), the row below
  // it the rim (170), both opaque.
  ExpectNear(Pixel(shot, 200, 30), {196, 212, 250}, "border");
  ExpectNear(Pixel(shot, 200, 31), {133, 144, 170}, "rim");
  ExpectNear(Pixel(shot, 39, 60), {10, 14, 30}, "outside the panel");
  // The help label's background (203060 at 0.6 over the menu panel) stops at the label's edge.
  Rgb inside = Pixel(shot, 80, 395), outside = Pixel(shot, 74, 395);
  EXPECT_LT(inside.r, outside.r - 40);
  // The mouse-over cursor's hot spot, the dark tip of the finger, sits on the mouse position.
  ExpectNear(Pixel(shot, 200, 355), {40, 40, 40}, "cursor tip");
  EndGraphics();
  qel_ResetGUI();
}

}  // namespace
