/*
 * Builds check-point lines and finds the line end nearest a point by testing both ends of every
 * line in turn.
 */
#include "track/way_line.h"

#include "common/geometry.h"

std::shared_ptr<TWayLine> TWayLine::Create(int32_t id, int32_t x, int32_t y) {
  auto line = std::make_shared<TWayLine>();
  line->id = id;
  line->x1 = x;
  line->y1 = y;
  return line;
}

int32_t TWayLine::Compare(const TWayLine& other) const {
  // Equal ids also give -1.
  return id > other.id ? 1 : -1;
}

TWayLineEnd NearestWayLineEnd(const TWayLineList& lines, float x, float y) {
  TWayLineEnd best;
  float best_distance = 100000000.0f;
  auto test = [&](size_t line, int32_t end, int32_t ex, int32_t ey) {
    float d = static_cast<float>(GetDistance(x, y, static_cast<float>(ex), static_cast<float>(ey)));
    // The strict comparison keeps the earlier end on a tie.
    if (d < best_distance) {
      best_distance = d;
      best = {line, end};
    }
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    // A null entry is skipped but keeps its index, so the line field still indexes the list as
    // given.
    if (!lines[i]) continue;
    test(i, 1, lines[i]->x1, lines[i]->y1);
    test(i, 2, lines[i]->x2, lines[i]->y2);
  }
  return best;
}
