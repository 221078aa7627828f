/*
 * Sound helpers for tests: sox writes sound files, and DevicelessMixer selects the software mixer
 * without a device so that Mix can pull stereo samples for Silent to check.
 */
#include "support/audio_support.h"

#include <cstdlib>

#include "platform/audio.h"

namespace vqtest {

std::string MakeOgg(const std::string& path, const std::string& format, const std::string& synth) {
  // `sox -n` reads no input file, so the synth effect makes the whole sound; its errors are
  // discarded.
  std::string cmd = "sox -n " + format + " -C 3 '" + path + "' " + synth + " 2>/dev/null";
  return std::system(cmd.c_str()) == 0 ? path : "";
}

std::vector<float> Mix(int frames) {
  std::vector<float> out(2 * static_cast<size_t>(frames));
  MixAudio(out.data(), frames);
  return out;
}

bool Silent(const std::vector<float>& samples) {
  for (float x : samples)
    if (x != 0.0f) return false;
  return true;
}

DevicelessMixer::DevicelessMixer() {
  StartOggSoundLoader();
  StartSoftwareAudioDriver();
  SetAudioDeviceless(true);
  // running_ is true only when selecting the software driver returns 1.
  running_ = SetAudioDriver(kSoftwareAudioDriver) == 1;
}

DevicelessMixer::~DevicelessMixer() {
  SetAudioDriver("");
  SetAudioDeviceless(false);
}

}  // namespace vqtest
