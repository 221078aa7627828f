#include "race/radio.h"

#include "common/globals.h"
#include "platform/audio.h"
#include "race/race_globals.h"

namespace {
constexpr float kVoiceRate = 0.9f;
}  // namespace

void UpdateRadio() {
  while (!radioqueue.empty() && !radioqueue.front()) radioqueue.pop_front();
  if (radioqueue.empty()) return;
  // Start-up gives the announcer its channel; without one the samples would overlap.
  if (!chn_Radio) chn_Radio = AllocChannel();
  if (ChannelPlaying(chn_Radio)) return;
  SetChannelVolume(chn_Radio, OpVolumeFX);
  SetChannelRate(chn_Radio, kVoiceRate);
  PlaySound(radioqueue.front(), chn_Radio);
  radioqueue.pop_front();
}
