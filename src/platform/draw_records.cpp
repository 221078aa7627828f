// The display without a window: every draw call made on it is kept with the draw state of its
// time, for tests of the code that draws.
#include "platform/draw_internal.h"

using namespace gfx;

namespace {

bool g_headless_requested = false;
std::vector<TDrawRecord> g_records;

}  // namespace

TDrawRecord& gfx::Record(DrawOp op, float x, float y, float width, float height) {
  TDrawRecord& record = g_records.emplace_back();
  record.op = op;
  record.x = x;
  record.y = y;
  record.width = width;
  record.height = height;
  record.state = g_state;
  return record;
}

void SetHeadlessDisplay(bool on) {
  if (on == g_headless_requested) return;
  EndGraphics();
  g_headless_requested = on;
}

bool HeadlessDisplay() {
  return g_headless_requested;
}

const std::vector<TDrawRecord>& DrawRecords() {
  return g_records;
}

void ClearDrawRecords() {
  g_records.clear();
}
