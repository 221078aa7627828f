// TInterceptPoint: where two segments meet, as Lines_Intersect gives it.
#pragma once

#include <cstdint>

struct TInterceptPoint {
  float x = 0;  // where the line through the first segment meets the second's line
  float y = 0;
  float intercept_AB = 0;  // that point's parameter along the first segment (0 start, 1 end)
  float intercept_CD = 0;  // that point's parameter along the second segment
  bool intercept = false;  // the two segments cross
};
