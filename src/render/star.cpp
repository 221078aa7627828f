/*
 * Loads the shared star picture on first use and draws one star where its scrolled position wraps
 * around the display.
 */
#include "render/star.h"

#include <cmath>

#include "common/globals.h"
#include "common/loaders.h"
#include "platform/text.h"

TImage Star::img_Star;

Star Star::Create(double x, double y, double z, double intensity) {
  if (!img_Star) {
    img_Star = LoadMyImage(gAppLoc + "Media\\Interface\\Star.png");
    MidHandleImage(img_Star);
  }
  Star s;
  s.x = x;
  s.y = y;
  s.z = z;
  s.intensity = intensity;
  return s;
}

void Star::render(float ox, float oy) const {
  const int w = GraphicsWidth(), h = GraphicsHeight();
  if (w <= 0 || h <= 0) return;
  SetAlpha(static_cast<float>(intensity / 255));
  const double d = intensity / 512;
  // fmod keeps the sign of ox * z + x, and fabs folds it back, so px lies in (0, w]; with w = 800
  // and ox * z + x = 1000, px = 800 - 200 = 600.
  const double px = w - std::fabs(std::fmod(ox * z + x, w));
  const double py = h - std::fabs(std::fmod(oy * z + y, h));
  // With layer brightness 32i - 1, layers 1 to 4 (31 to 127) are points and layers 5 to 8 pictures
  // at scales of about 0.31 to 0.5.
  if (d <= 0.25) {
    const int c = TruncToInt(intensity);
    SetColor(c, c, c);
    Plot(static_cast<float>(px), static_cast<float>(py));
  } else {
    SetColor(255, 255, 255);
    SetScale(static_cast<float>(d), static_cast<float>(d));
    DrawImage(img_Star, static_cast<float>(px), static_cast<float>(py));
  }
}
