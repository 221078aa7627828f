/*
 * Draws the start-up splash with its fade-in, and the loading frames, at the global offsets
 * through the platform's draw and flip calls.
 */
#include "common/splash.h"

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/system.h"

int DoSplashScreen(const TImage& image, int ms) {
  // The key that accepted the settings window may still be held: it must be pressed again.
  FlushMouse();
  FlushKeys();
  int level = 0;
  bool quit_seen = false;
  int32_t mark = 0;
  while (true) {
    // Brightness rises by 5 a frame up to 255, which takes 51 frames; mark is reset on every
    // fading frame, so the timeout counts from the last one.
    if (level < 255) {
      level += 5;
      ResetDrawing(level, level, level, 1, kAlphaBlend);
      mark = MilliSecs();
    }
    Cls();
    DrawImage(image, static_cast<float>(gOffSetX), static_cast<float>(gOffSetY), 0);
    Flip(-1);
    MouseHit(1);
    if (AppTerminate()) quit_seen = true;
    // The unsigned subtraction keeps the elapsed-time test right when MilliSecs wraps; past > 0
    // means more than ms has passed.
    int32_t past = static_cast<int32_t>(static_cast<uint32_t>(MilliSecs()) -
                                        static_cast<uint32_t>(mark) - static_cast<uint32_t>(ms));
    if (KeyDown(13) || KeyDown(32) || KeyDown(27) || past > 0 || quit_seen) break;
  }
  if (quit_seen) {
    EndGraphics();
    EndProgram(0);
    return 0;
  }
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  return 1;
}

void DoLoading(int percent) {
  Cls();
  ResetDrawing(255, 255, 255, 1, kAlphaBlend);
  DrawImage(img_Splash1, static_cast<float>(gOffSetX), static_cast<float>(gOffSetY), 0);
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  // Integer division cuts the bar short: screenW 1024 gives 10 pixels per percent, so 100 draws
  // 1000 pixels.
  DrawImageRect(img_LoadBar, 0, static_cast<float>(screenH - 40),
                static_cast<float>((screenW / 100) * percent), 40, 0);
  Flip(-1);
}
