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

}  // namespace vqtest
