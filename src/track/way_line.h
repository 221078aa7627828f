// TWayLine: a check-point line across the track.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct TWayLine {
  int32_t id = 0;   // 1, 2, 3 ... in lap order; line 1 is the start and finish
  int32_t x1 = -1;  // the two ends in world units; x2 -1 while the second end is not placed
  int32_t y1 = -1;
  int32_t x2 = -1;
  int32_t y2 = -1;

  // A new line with its first end at (x, y) and its second end not placed yet.
  static std::shared_ptr<TWayLine> Create(int32_t id, int32_t x, int32_t y);

  // 1 when this line's id is greater than the other's, else -1 (never 0).
  int32_t Compare(const TWayLine& other) const;
};

using TWayLineList = std::vector<std::shared_ptr<TWayLine>>;
