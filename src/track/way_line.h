// TWayLine: a check-point line across the track.
#pragma once

#include <cstddef>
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

// One end of a check-point line: the line's place in its list and 1 for (x1, y1) or 2 for
// (x2, y2); end 0 when there is none.
struct TWayLineEnd {
  size_t line = 0;
  int32_t end = 0;
};

// The line end nearest to the world point (x, y), walking the lines in order and each line's
// first end before its second: the earlier on equal distances; an open line's second end counts
// as (-1, -1). End 0 for a list without lines.
TWayLineEnd NearestWayLineEnd(const TWayLineList& lines, float x, float y);
