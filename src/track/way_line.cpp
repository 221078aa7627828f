#include "track/way_line.h"

std::shared_ptr<TWayLine> TWayLine::Create(int32_t id, int32_t x, int32_t y) {
  auto line = std::make_shared<TWayLine>();
  line->id = id;
  line->x1 = x;
  line->y1 = y;
  return line;
}

int32_t TWayLine::Compare(const TWayLine& other) const {
  return id > other.id ? 1 : -1;
}
