// What a GUI frame costs outside the renderer: a full menu screen of two panels, each with ten
// buttons and ten labels in two fonts, refreshed on a display without a window (draw calls are
// only recorded) while the mouse moves over the buttons and presses one now and then; the events
// are drained each frame. Prints the median and mean CPU time per frame.
//
// Run it as build/bench/bench_gui [frames].
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/embedded_files.h"
#include "gui/qel.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace {

void BuildMenu() {
  qel_Initialise_XML();
  qel_LoadSkin(std::string(VQ_SOURCE_DIR) + "/tests/fixtures/gui/Skin");
  qel_AddFont("Default", "trebucbd.ttf", 14);
  qel_AddFont("Large", "goodtime.ttf", 24);
  qel_TScreen* screen = qel_CreateScreen("screen_menu", "menu");
  for (int p = 0; p < 2; ++p) {
    qel_TPanel* panel =
        qel_CreatePanel("pan_" + std::to_string(p), 40 + p * 370, 40, 350, 520, nullptr);
    for (int i = 0; i < 10; ++i) {
      std::string n = std::to_string(i);
      qel_TLabel* label = qel_CreateLabel("lbl_" + n, "Setting number " + n + " of this menu", 10,
                                          10 + i * 50, 160, 40, i % 3, 1, panel);
      if (i % 2) label->SetFont("large");
      qel_CreateButton("btn_" + n, "Choice " + n, 180, 10 + i * 50, 160, 40, panel);
    }
    screen->AddPanel(panel);
  }
  qel_SetScreen(screen, 0);
}

double CpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : 5000;
  RegisterEmbeddedFiles();
  qel_StartXmlLoader();
  SetHeadlessDisplay(true);
  if (!Graphics(800, 600, 0, 0)) {
    std::fprintf(stderr, "gui_bench: no display could be opened\n");
    return 1;
  }
  BuildMenu();

  std::vector<double> times;
  times.reserve(frames);
  int events = 0;
  for (int f = 0; f < frames; ++f) {
    // Sweep over both panels' buttons; a press of a few frames every 60.
    InjectMouseMove(60 + (f * 7) % 700, 50 + (f * 13) % 500);
    InjectMouseButton(1, f % 60 < 4);
    double start = CpuSeconds();
    qel_Refresh();
    while (qel_PollEvent()) ++events;
    times.push_back(CpuSeconds() - start);
    ClearDrawRecords();
  }
  std::sort(times.begin(), times.end());
  double sum = 0;
  for (double t : times) sum += t;
  std::printf(
      "gui frame, 2 panels x (10 buttons + 10 labels), 2 fonts: median %.1f us, mean %.1f us,"
      " 99th percentile %.1f us over %d frames (%d events)\n",
      times[times.size() / 2] * 1e6, sum / frames * 1e6, times[times.size() * 99 / 100] * 1e6,
      frames, events);
  return 0;
}
