// What the software mixer costs: 64 voices at mixed rates mixed for 10 s of audio, as a share of
// real time on one core, and the resident memory with four music-sized pieces loaded.
// The sounds are made with sox in a temporary folder that is removed at the end.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "resident_memory.h"

namespace {

std::string g_dir;

std::string Make(const std::string& name, const std::string& format, const std::string& synth) {
  std::string path = g_dir + "/" + name;
  std::string cmd = "sox -n " + format + " -C 3 '" + path + "' " + synth + " 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", cmd.c_str());
  return path;
}

// Mixes the given seconds in device-sized blocks; the seconds of one core it took.
double TimeMix(double seconds) {
  std::vector<float> block(2 * 1024);
  int blocks = static_cast<int>(seconds * kAudioRate / 1024);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < blocks; ++i) MixAudio(block.data(), 1024);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times five runs of 10 s of audio and prints the best and the median (the machine may be busy).
void Report(const char* what) {
  const double seconds = 10.0;
  std::vector<double> runs;
  for (int i = 0; i < 5; ++i) runs.push_back(TimeMix(seconds));
  std::sort(runs.begin(), runs.end());
  std::printf("%-52s 10 s of audio in %6.1f ms (median %6.1f ms) = %.3f %% of one core\n", what,
              runs[0] * 1e3, runs[2] * 1e3, 100.0 * runs[0] / seconds);
}

}  // namespace

int main() {
  char tmpl[] = "/tmp/vq-audio-bench-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  g_dir = tmpl;

  std::printf("Making sounds with sox in %s ...\n", g_dir.c_str());
  std::vector<std::string> effects = {
      Make("crash.ogg", "-r 44100 -c 1", "synth 0.6 brownnoise fade 0 0.6 0.5 vol 0.5"),
      Make("laser.ogg", "-r 22050 -c 1", "synth 0.4 square 880-220 vol 0.4"),
      Make("engine.ogg", "-r 44100 -c 2", "synth 1.5 sawtooth 90 sawtooth 92 vol 0.3"),
      Make("voice.ogg", "-r 22050 -c 1", "synth 1.2 sine 300-500 vol 0.5"),
  };
  std::vector<std::string> music;
  const int lengths[] = {200, 215, 185, 230};
  for (int i = 0; i < 4; ++i)
    music.push_back(
        Make("music" + std::to_string(i + 1) + ".ogg", "-r 44100 -c 2",
             "synth " + std::to_string(lengths[i]) + " pinknoise pinknoise tremolo 3 40 vol 0.4"));

  StartOggSoundLoader();
  StartSoftwareAudioDriver();
  SetAudioDeviceless(true);
  SetAudioDriver(kSoftwareAudioDriver);

  std::vector<TSound> sounds;
  for (const std::string& e : effects) sounds.push_back(LoadSound(e, kSoundLoop));
  std::vector<TChannel> voices;
  for (int i = 0; i < kMaxVoices; ++i) {
    TChannel ch = PlaySound(sounds[i % sounds.size()], AllocChannel());
    SetChannelRate(ch, 0.5f + 1.5f * static_cast<float>(i) / kMaxVoices);
    SetChannelVolume(ch, 0.05f + 0.9f * static_cast<float>(i % 7) / 7);
    voices.push_back(ch);
  }
  TimeMix(0.5);  // warm up
  Report("64 voices, rates 0.5 to 2, 22.05 and 44.1 kHz");

  long before = ResidentKiB();
  std::vector<TSound> pieces;
  for (const std::string& m : music) pieces.push_back(LoadSound(m, kSoundLoop));
  long loaded = ResidentKiB();
  StopChannel(voices.back());
  PlaySound(pieces[0], voices.back());
  Report("63 voices and one piece of music decoded as it plays");
  for (int i = 1; i < 4; ++i) PlaySound(pieces[i], voices[i]);
  TimeMix(1.0);
  long playing = ResidentKiB();

  long files = 0;
  for (const std::string& m : music) files += std::filesystem::file_size(m) / 1024;
  std::printf("Four music pieces (%d, %d, %d, %d s, %ld KiB of Ogg files):\n", lengths[0],
              lengths[1], lengths[2], lengths[3], files);
  std::printf(
      "  resident memory %ld KiB before loading, %ld KiB loaded (+%ld KiB),"
      " %ld KiB with all four playing (+%ld KiB)\n",
      before, loaded, loaded - before, playing, playing - before);

  // For comparison: the same four decoded whole at load.
  for (const TChannel& ch : voices) StopChannel(ch);
  pieces.clear();
  long freed = ResidentKiB();
  SetStreamedSoundSeconds(1e9f);
  for (const std::string& m : music) pieces.push_back(LoadSound(m, kSoundLoop));
  std::printf("  decoded whole instead they would take +%ld KiB\n", ResidentKiB() - freed);

  pieces.clear();
  sounds.clear();
  voices.clear();
  SetAudioDriver("");
  std::filesystem::remove_all(g_dir);
  return 0;
}
