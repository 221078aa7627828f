// A small world for the race-scene drawing tests: the weapon world with a display of its own (a
// real window under Xvfb, or the recording display without one), the screen size globals set to
// it, the glow dot loaded and known images made in the test, so that pixels can be read back.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "platform/graphics.h"
#include "support/weapon_support.h"

namespace vqtest {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c);

// Within tolerance on each channel.
bool Near(const Rgb& a, const Rgb& b, int tolerance = 3);

// A rectangle of pixels from (left, top) to (right, bottom), both included.
struct PixelBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left; }
};
std::ostream& operator<<(std::ostream& os, const PixelBox& b);

// The game's fonts as start-up loads them (fnt_Small, fnt_Medium) and the texts of the data
// folder's language file in the language given, for as long as it lives. The display must be
// open first.
class GameTexts {
 public:
  explicit GameTexts(const std::string& language);
  ~GameTexts();
  GameTexts(const GameTexts&) = delete;
  GameTexts& operator=(const GameTexts&) = delete;
};

class SceneWorld : public WeaponWorld {
 public:
  // recording true opens the display without a window, which keeps the draw calls.
  explicit SceneWorld(int width = 320, int height = 240, bool recording = false);
  ~SceneWorld();

  bool open() const { return open_; }

  // Clears the back buffer to black.
  static void Clear();
  // The back buffer's pixel at (x, y).
  static Rgb Pixel(int x, int y);
  // The brightest channel sum over the rectangle: 0 when nothing is lit there.
  static int Light(int x, int y, int width, int height);
  // The smallest box around the pixels of the rectangle whose colour passes the test; empty when
  // none does.
  static PixelBox Lit(int x, int y, int width, int height,
                      const std::function<bool(const Rgb&)>& test);

  // An image of width x height whose pixels come from argb(x, y), its handle at the top left.
  template <typename F>
  static TImage MakeImage(int width, int height, F argb) {
    TImage image = CreateImage(width, height, 1, 0);
    TPixmap p = LockImage(image);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) WritePixel(p, x, y, argb(x, y));
    UnlockImage(image);
    return image;
  }
  // A white image of width x height, its handle at the centre.
  static TImage White(int width, int height);

 private:
  bool open_ = false;
  bool recording_ = false;
};

}  // namespace vqtest
