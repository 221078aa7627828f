/*
 * Keeps an ordered list of strip frames and their times; the accessors give 0 for an index outside
 * the list, and NextFrame goes back to 0 after the last entry.
 */
#include "gui/util/animation.h"

#include <cstdint>

std::shared_ptr<qel_TAnimation> qel_TAnimation::Create() {
  return std::make_shared<qel_TAnimation>();
}

int qel_TAnimation::AddFrame(int frame, float time) {
  qel_TAnimFrame f;
  f.gFrame = frame;
  f.gTime = time;
  gFrames.push_back(f);
  return 0;
}

int qel_TAnimation::SetStart(int frame) {
  gStart = frame;
  return 0;
}

float qel_TAnimation::FrameTime(int i) const {
  if (i < 0 || i >= static_cast<int>(gFrames.size())) return 0;
  return gFrames[static_cast<size_t>(i)].gTime;
}

int qel_TAnimation::GetFrame(int i) const {
  if (i < 0 || i >= static_cast<int>(gFrames.size())) return 0;
  return gFrames[static_cast<size_t>(i)].gFrame;
}

int qel_TAnimation::NextFrame(int i) const {
  // The 64-bit sum keeps i = INT32_MAX from overflowing. Only the last index goes back to 0: with
  // 3 frames, 2 gives 0, but 5 gives 6.
  int64_t next = int64_t{i} + 1;
  if (next == static_cast<int64_t>(gFrames.size())) return 0;
  return next > INT32_MAX ? 0 : static_cast<int>(next);
}
