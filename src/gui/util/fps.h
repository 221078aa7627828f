// The frame-rate counter. Update once per frame; FPS is then the number of updates counted in
// the last measuring window, which ends at the first update made once its second is over.
#pragma once

class qel_FPS {
 public:
  // The last measured rate, the updates since that measurement, the clock time at which the next
  // one is due and every update counted.
  static inline int FPS = 0;
  static inline int counter = 0;
  static inline int timer = 0;
  static inline int frames = 0;

  // Counts a frame and measures when the timer has passed; 0.
  static int Update();
  static int GetFPS() { return FPS; }
};
