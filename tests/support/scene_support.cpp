/*
 * Tools for tests that draw a race scene and read the pixels back. SceneWorld extends WeaponWorld
 * with a display of its own, headless when recording, and sets the screen size and origin globals.
 * It loads the glow dot and clears to black. Its static helpers grab part of the back buffer into
 * a pixmap and read a colour, the brightest channel sum, or the box of pixels that pass a test.
 * GameTexts runs the font steps of the start-up presentation and loads the language file. Both
 * destructors reset what they set.
 */
#include "support/scene_support.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "app/embedded_files.h"
#include "app/presentation.h"
#include "app/resources.h"
#include "common/globals.h"
#include "platform/locale.h"
#include "support/test_support.h"
#include "track/track_globals.h"

namespace vqtest {

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

bool Near(const Rgb& a, const Rgb& b, int tolerance) {
  // Each channel is checked on its own: at tolerance 3, (10, 10, 10) and (13, 7, 10) are near, but
  // (14, 10, 10) is not.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& os, const PixelBox& b) {
  if (b.empty()) return os << "(nothing)";
  return os << "(" << b.left << ", " << b.top << ") to (" << b.right << ", " << b.bottom << ")";
}

GameTexts::GameTexts(const std::string& language) {
  for (const TPresentationStep& step : PresentationSteps()) {
    const std::string_view name = step.name;
    // Only the two font steps of the presentation run; all others are skipped.
    if (name == "fnt_Small" || name == "fnt_Medium") step.run();
  }
  LoadLocaleFile(DataDir() + "Languages/VQ.blf");
  SetCurrentLocale(language);
}

GameTexts::~GameTexts() {
  SetImageFont(nullptr);
  fnt_Small = nullptr;
  fnt_Medium = nullptr;
  ResetLocale();
}

SceneWorld::SceneWorld(int width, int height, bool recording) : recording_(recording) {
  RegisterEmbeddedFiles();
  SetHeadlessDisplay(recording);
  // open_ records whether Graphics succeeded, so the test can check open().
  open_ = Graphics(width, height, 0, 0);
  screenW = width;
  screenH = height;
  gOffSetX = 0;
  gOffSetY = 0;
  originx = originy = oldoriginx = oldoriginy = 0;
  track->scale = 1;
  track->tilesize = 256;
  LoadResources("img_GlowDot", "img_GlowDot");
  SetImageFont(nullptr);
  SetScale(1, 1);
  SetRotation(0);
  Clear();
}

SceneWorld::~SceneWorld() {
  EndGraphics();
  SetHeadlessDisplay(false);
  img_GlowDot.reset();
  originx = originy = oldoriginx = oldoriginy = 0;
  // The screen size goes back to 800 x 600, not to the values before construction.
  screenW = 800;
  screenH = 600;
}

void SceneWorld::Clear() {
  SetClsColor(0, 0, 0);
  Cls();
  ClearDrawRecords();
}

Rgb SceneWorld::Pixel(int x, int y) {
  uint32_t p = ReadPixel(GrabPixmap(x, y, 1, 1), 0, 0);
  // Channels come from 0xAARRGGBB, e.g. 0xFF336699 gives (0x33, 0x66, 0x99); alpha is dropped.
  return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
          static_cast<int>(p & 255)};
}

int SceneWorld::Light(int x, int y, int width, int height) {
  TPixmap shot = GrabPixmap(x, y, width, height);
  int most = 0;
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      uint32_t p = ReadPixel(shot, i, j);
      // The sum of the three channels ranges from 0 to 765.
      most = std::max(most, static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)));
    }
  return most;
}

PixelBox SceneWorld::Lit(int x, int y, int width, int height,
                         const std::function<bool(const Rgb&)>& test) {
  TPixmap shot = GrabPixmap(x, y, width, height);
  // The box starts inverted, right below left, so the first passing pixel sets all four sides; if
  // no pixel passes, it stays empty.
  PixelBox box{x + width, y + height, x - 1, y - 1};
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      uint32_t p = ReadPixel(shot, i, j);
      if (!test({static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                 static_cast<int>(p & 255)}))
        continue;
      box.left = std::min(box.left, x + i);
      box.top = std::min(box.top, y + j);
      box.right = std::max(box.right, x + i);
      box.bottom = std::max(box.bottom, y + j);
    }
  // An empty result is returned as the default PixelBox, so it prints as "(nothing)" whatever
  // rectangle was searched.
  return box.empty() ? PixelBox{} : box;
}

TImage SceneWorld::White(int width, int height) {
  TImage image = MakeImage(width, height, [](int, int) { return 0xFFFFFFFFu; });
  // MakeImage leaves the handle at the top left; MidHandleImage moves it to the centre.
  MidHandleImage(image);
  return image;
}

}  // namespace vqtest
