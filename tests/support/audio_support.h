// Sounds for the tests, made with sox.
#pragma once

#include <string>
#include <vector>

namespace vqtest {

// Writes an Ogg Vorbis file made by sox from its format options and synth effect, e.g.
// MakeOgg(path, "-r 44100 -c 2", "synth 1.0 sine 440"); the path, or "" when sox failed.
std::string MakeOgg(const std::string& path, const std::string& format, const std::string& synth);

// The next frames of the software mixer run without a device: 2 floats (left, right) a frame.
std::vector<float> Mix(int frames);

// True when every sample is 0.
bool Silent(const std::vector<float>& samples);

// The software mixer running without a device for the scope (Ogg Vorbis sounds load); the silent
// driver again at its end.
class DevicelessMixer {
 public:
  DevicelessMixer();
  ~DevicelessMixer();
  DevicelessMixer(const DevicelessMixer&) = delete;
  DevicelessMixer& operator=(const DevicelessMixer&) = delete;
  // True when the mixer runs.
  bool running() const { return running_; }

 private:
  bool running_ = false;
};

}  // namespace vqtest
