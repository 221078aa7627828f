/*
 * Saves the displayed frame as a numbered PNG in gSaveLoc. SaveScreenshot draws a random start
 * number, FreeScreenshotPath walks forward from it to the first name with no file, and the grab
 * and write happen only once a name is found.
 */
#include "game/screenshot.h"

#include "common/globals.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"

namespace {
constexpr const char* kWarning = "WARNING! >>>>>>>>>>>> ";
}  // namespace

std::string FreeScreenshotPath(int32_t first) {
  int32_t n = first < 1 || first > kScreenshotCount ? 1 : first;
  for (int32_t tries = 0; tries < kScreenshotCount; ++tries) {
    std::string path = gSaveLoc + "screenshot_" + IntToString(n) + ".png";
    if (FileType(path) == 0) return path;
    // This wraps 999 back to 1: with n = 999, 999 % 999 + 1 = 1, while n = 5 simply becomes 6.
    n = n % kScreenshotCount + 1;
  }
  return "";
}

std::string SaveScreenshot() {
  const std::string path = FreeScreenshotPath(Rand(1, kScreenshotCount));
  if (path.empty()) {
    AppLog(std::string(kWarning) + "No screenshot: every screenshot name is taken");
    return "";
  }
  TPixmap shot = GrabPixmap(0, 0, screenW, screenH);
  if (!shot || !SavePixmapPNG(shot, path)) {
    AppLog(std::string(kWarning) + "Could not write the screenshot " + path);
    return "";
  }
  AppLog("Screenshot: " + path);
  return path;
}
