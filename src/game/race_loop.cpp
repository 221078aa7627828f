#include "game/race_loop.h"

#include "game/message_box.h"
#include "platform/log.h"
#include "track/track.h"

// The race loop and the editor come with their own work; until then each says so and returns.

int32_t Race(const std::string& track_name) {
  AppLog("Race:" + track_name);
  DoMessage("CMESSAGE_COMINGSOON", kNotice);
  return 0;
}

int32_t TrackEditor() {
  DoMessage("CMESSAGE_COMINGSOON", kNotice);
  return 0;
}

void TTrack::Pause() {
  if (mode == kRacing)
    mode = kPaused;
  else if (mode == kPaused)
    mode = kRacing;
}

void TTrack::Quit() {
  mode = kEnded;
}
