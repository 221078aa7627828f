// An animation: a list of frames of a strip, each with how long it shows, and a start frame that
// is only stored. Frames are counted from 0 in the order added.
#pragma once

#include <memory>
#include <vector>

#include "gui/core/object.h"

class qel_TAnimFrame : public qel_TObject {
 public:
  int gFrame = 0;
  float gTime = 0;
};

class qel_TAnimation : public qel_TObject {
 public:
  std::vector<qel_TAnimFrame> gFrames;
  int gStart = 0;

  // A new, empty animation.
  static std::shared_ptr<qel_TAnimation> Create();

  // Appends a frame of the strip shown for the time; 0.
  int AddFrame(int frame, float time);
  int SetStart(int frame);
  // The time and the strip frame of the i-th frame, or 0 for an index it does not have.
  float FrameTime(int i) const;
  int GetFrame(int i) const;
  // The index after i, or 0 after the last frame.
  int NextFrame(int i) const;
};
