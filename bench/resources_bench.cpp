// What start-up's resource loading costs: the whole stretch from the loading bar at 20 to 100
// percent (every sound, voice, tuning value, weapon picture and icon, each loading frame drawn
// and flipped) from the data folder beside the game, in a 1024 x 768 game window with the splash
// and the loading bar, the mixer running without a device and the log off, as a normal run has
// it. Prints the median of 10 runs and the resident memory that the loaded resources add to
// the open window.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_resources
// Without a display it falls back to the recording display (nothing reaches a GPU).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/embedded_files.h"
#include "app/resources.h"
#include "common/globals.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "resident_memory.h"

namespace {

constexpr int kRuns = 10;

}  // namespace

int main() {
  char save[] = "/tmp/vq-resources-bench-XXXXXX";
  if (!mkdtemp(save)) return 1;
  RegisterEmbeddedFiles();
  gAppLoc = VQ_TEST_DATA_DIR;
  gSaveLoc = std::string(save) + "/";
  screenW = 1024;
  screenH = 768;
  gOffSetX = (screenW - 800) / 2;
  gOffSetY = (screenH - 600) / 2;
  const char* display = "a window";
  if (!Graphics(screenW, screenH, 0, 60)) {
    SetHeadlessDisplay(true);
    if (!Graphics(screenW, screenH, 0, 60)) return 1;
    display = "the recording display (no window could be opened)";
  }
  img_Splash1 = LoadImage("incbin::Inc/Splash1.jpg");
  img_LoadBar = LoadImage("incbin::Inc/Flare.png");
  StartOggSoundLoader();
  StartSoftwareAudioDriver();
  SetAudioDeviceless(true);
  if (SetAudioDriver(kSoftwareAudioDriver) != 1) return 1;
  Flip(0);
  const long window = ResidentKiB();

  std::vector<double> runs;
  long first = 0;
  for (int i = 0; i < kRuns; ++i) {
    auto start = std::chrono::steady_clock::now();
    LoadResources();
    runs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    if (i == 0) first = ResidentKiB();
  }
  const long after = ResidentKiB();
  const double first_ms = runs[0];
  std::sort(runs.begin(), runs.end());

  std::printf("Start-up resources from %s, in %s of %d x %d:\n", gAppLoc.c_str(), display, screenW,
              screenH);
  std::printf("  %zu steps, median of %d runs %.1f ms (fastest %.1f, slowest %.1f, first %.1f)\n",
              ResourceSteps().size(), kRuns, (runs[kRuns / 2 - 1] + runs[kRuns / 2]) / 2, runs[0],
              runs.back(), first_ms);
  std::printf(
      "  resident memory %ld KiB with the window open, %ld KiB after the first run (+%ld KiB), "
      "%ld KiB after the last (+%ld KiB)\n",
      window, first, first - window, after, after - window);

  SetAudioDriver("");
  EndGraphics();
  std::filesystem::remove_all(save);
  return 0;
}
