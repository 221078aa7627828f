// Helpers for the tests of the GUI's lists and pickers: clicks by scripted mouse input.
#pragma once

namespace vqtest {

// A frame with the left button pressed at (x, y), then a frame with it released there.
void Click(int x, int y);

// A press at (x, y) and the release at (to_x, to_y), a frame each.
void Drag(int x, int y, int to_x, int to_y);

}  // namespace vqtest
