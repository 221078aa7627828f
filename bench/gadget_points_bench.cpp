// Prints where the race-loop benchmark clicks: the middle of each named gadget of the shipped GUI
// in a game window of the given size, as the game lays it out, one "path x y" line each, and the
// middle of a track-list row as "row<n> x y".
//   build/bench/bench_gadget_points 800 600 pan_start/btn_quickrace ... row1
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/gadget_rect_support.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s width height path|row<n> ...\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  vqtest::ShippedLayout layout(width, height);
  // Track-list rows lie 28 pixels apart below a heading of the same height.
  const vqtest::GadgetRect tracks = layout.Rect("pan_choosetrack/tbl_tracks");
  for (int i = 3; i < argc; ++i) {
    const std::string what = argv[i];
    if (what.rfind("row", 0) == 0) {
      const int row = std::atoi(what.c_str() + 3);
      std::printf("%s %d %d\n", what.c_str(), tracks.x + 60, tracks.y + 28 + row * 28 + 13);
      continue;
    }
    const vqtest::GadgetRect r = layout.Rect(what);
    if (r.empty()) {
      std::fprintf(stderr, "no gadget %s\n", what.c_str());
      return 1;
    }
    std::printf("%s %d %d\n", what.c_str(), r.MidX(), r.MidY());
  }
  return 0;
}
