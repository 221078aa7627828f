// The Ogg Vorbis loader: a sound decoded whole or streamed while it plays, mixed for a moment.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "platform/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    StartOggSoundLoader();
    StartSoftwareAudioDriver();
    SetAudioDeviceless(true);
    SetAudioDriver(kSoftwareAudioDriver);
    // Sounds of more than a tenth of a second take the streaming path.
    SetStreamedSoundSeconds(0.1f);
    return true;
  }();
  (void)started;
  TSound sound = LoadSound(vqfuzz::WriteInput("sound.ogg", data, size), size % 2 ? kSoundLoop : 0);
  TChannel channel = PlaySound(sound);
  std::vector<float> mix(2 * 2048);
  for (int i = 0; i < 4; ++i) {
    MixAudio(mix.data(), 2048);
    for (float v : mix) vqfuzz::Require(std::isfinite(v) && std::fabs(v) <= 1, "a sound mix");
  }
  StopChannel(channel);
  return 0;
}
