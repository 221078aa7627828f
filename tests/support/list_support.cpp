/*
 * Each click or drag is two Frame calls: a press frame, then a release frame.
 */
#include "support/list_support.h"

#include "support/gui_support.h"

namespace vqtest {

void Click(int x, int y) {
  Drag(x, y, x, y);
}

void Drag(int x, int y, int to_x, int to_y) {
  Frame(x, y, true);
  Frame(to_x, to_y, false);
}

}  // namespace vqtest
