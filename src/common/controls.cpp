#include "common/controls.h"

namespace {
std::function<int32_t(int32_t)> g_source;
}  // namespace

// The bindings join here with the front end; until then no control is held.
int32_t ButtonDown(int32_t control) {
  if (g_source) return g_source(control);
  return 0;
}

void SetControlSource(std::function<int32_t(int32_t)> source) {
  g_source = std::move(source);
}
