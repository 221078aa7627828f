/*
 * Exercises the audio layer end to end: Ogg sounds are loaded from disk or from embedded bytes,
 * played, cued, paused and stopped on channels, and the output is checked by mixing it in the
 * test's own thread. Each test's SetUp selects the software driver in deviceless mode, so no
 * device pulls the mix and every sample the tests compare comes from their own MixAudio calls,
 * through FramesUntilDone or the support helper Mix. The sound files are shared by all tests
 * through S(), which builds them once. TearDown resets the driver, the deviceless flag and the
 * streamed-sound limit so no test sees another's settings.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "support/audio_support.h"
#include "support/test_support.h"

using vqtest::ReadFile;
using vqtest::TempDir;
using vqtest::WriteFile;

namespace {

// Ogg files made once per run.
struct Sounds {
  // Owns the folder the sounds are written to, so the files stay on disk for as long as this
  // object lives.
  TempDir dir;
  std::string stereo, mono22k, loud, longer, three;
  // Each sound's length, source rate and channel count feed the tests' expected frame counts:
  // stereo lasts 1.0 s, mono22k 0.5 s at 22050 Hz, longer 3.0 s, and three has three channels,
  // which the loader refuses.
  Sounds() {
    stereo = Make("stereo.ogg", "-r 44100 -c 2", "synth 1.0 sine 440 sine 660 vol 0.5");
    mono22k = Make("mono22k.ogg", "-r 22050 -c 1", "synth 0.5 square 220 vol 0.5");
    loud = Make("loud.ogg", "-r 44100 -c 1", "synth 0.5 square 110 vol 0.9");
    longer = Make("longer.ogg", "-r 44100 -c 2", "synth 3.0 sine 300-900 sine 500 vol 0.6");
    three = Make("three.ogg", "-r 44100 -c 3", "synth 0.2 sine 440");
  }
  // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void. A
  // failed make returns an empty path, and the later load of that path then fails on its own.
  std::string Make(const std::string& name, const std::string& format, const std::string& synth) {
    std::string path = vqtest::MakeOgg(dir / name, format, synth);
    EXPECT_FALSE(path.empty()) << "sox could not make " << name;
    return path;
  }
};

// Built on the first call and never destroyed, so the files are made once per test run and are not
// removed before later tests use them.
const Sounds& S() {
  static Sounds* sounds = new Sounds;
  return *sounds;
}

using vqtest::Mix;
using vqtest::Silent;

// Mixes in small blocks until the channel stops playing; the frames mixed (-1 past a limit).
int FramesUntilDone(const TChannel& ch, int block = 16) {
  int frames = 0;
  std::vector<float> out(2 * static_cast<size_t>(block));
  while (ChannelPlaying(ch)) {
    MixAudio(out.data(), block);
    frames += block;
    // Past 40 seconds of output the channel is taken to be stuck, and -1 is returned so the test
    // fails instead of looping for ever.
    if (frames > 40 * kAudioRate) return -1;
  }
  return frames;
}

class AudioTest : public testing::Test {
 protected:
  // S() runs first so the sound files exist before any load. The loader and the software driver
  // are registered before SetAudioDriver selects that driver. Deviceless mode leaves the test as
  // the only caller of MixAudio.
  void SetUp() override {
    S();
    StartOggSoundLoader();
    StartSoftwareAudioDriver();
    SetAudioDeviceless(true);
    ASSERT_EQ(SetAudioDriver(kSoftwareAudioDriver), 1);
  }
  // A streamed limit of 20 s leaves every test sound decoded whole at load, which is what the
  // other tests assume.
  void TearDown() override {
    SetAudioDriver("");
    SetAudioDeviceless(false);
    SetStreamedSoundSeconds(20.0f);
  }
};

TEST_F(AudioTest, OneShotEndsAndLoopPlaysUntilStopped) {
  TSound once = LoadSound(S().stereo, 0);
  ASSERT_TRUE(once);
  TChannel ch = PlaySound(once);
  ASSERT_TRUE(ch);
  EXPECT_EQ(ChannelPlaying(ch), 1);
  // At rate 1, a 1.0 s sound lasts kAudioRate output frames. The 32-frame tolerance covers the
  // rounding to 16-frame blocks.
  EXPECT_NEAR(FramesUntilDone(ch), kAudioRate, 32);
  EXPECT_TRUE(Silent(Mix(256)));

  TSound loop = LoadSound(S().stereo, kSoundLoop);
  TChannel lc = PlaySound(loop, AllocChannel());
  // More than three lengths of the 1 s loop, so the channel still playing shows that the loop
  // wrapped.
  Mix(3 * kAudioRate + 1000);
  EXPECT_EQ(ChannelPlaying(lc), 1);
  EXPECT_FALSE(Silent(Mix(512)));
  StopChannel(lc);
  EXPECT_EQ(ChannelPlaying(lc), 0);
  EXPECT_TRUE(Silent(Mix(512)));
  // A stopped channel plays again.
  PlaySound(once, lc);
  EXPECT_EQ(ChannelPlaying(lc), 1);
  EXPECT_FALSE(Silent(Mix(512)));
}

TEST_F(AudioTest, PauseKeepsThePositionAndCueWaitsForResume) {
  TSound snd = LoadSound(S().stereo, 0);
  TChannel ref = PlaySound(snd);
  // Reference output from the first frame. The paused run below must match it sample for sample,
  // so a pause inserts silence without moving the play position.
  std::vector<float> want = Mix(30000);
  StopChannel(ref);

  TChannel ch = PlaySound(snd);
  std::vector<float> got = Mix(10000);
  PauseChannel(ch);
  EXPECT_TRUE(Silent(Mix(5000)));
  // A paused channel still counts as playing.
  EXPECT_EQ(ChannelPlaying(ch), 1);
  ResumeChannel(ch);
  std::vector<float> rest = Mix(20000);
  got.insert(got.end(), rest.begin(), rest.end());
  EXPECT_EQ(got, want);
  StopChannel(ch);

  // A cued channel counts as playing but stays silent until it is resumed. Its output then starts
  // at the sound's first frame, the same as the reference.
  TChannel cued = AllocChannel();
  SetChannelVolume(cued, 1.0f);
  EXPECT_EQ(CueSound(snd, cued), cued);
  EXPECT_TRUE(Silent(Mix(4000)));
  EXPECT_EQ(ChannelPlaying(cued), 1);
  ResumeChannel(cued);
  std::vector<float> start = Mix(30000);
  EXPECT_EQ(start, want);
}

TEST_F(AudioTest, RateStretchesOrShortensASound) {
  struct Case {
    const std::string* file;
    double seconds;
    float rate;
  };
  const Case cases[] = {
      {&S().stereo, 1.0, 1.0f},  {&S().stereo, 1.0, 0.9f},  {&S().stereo, 1.0, 2.5f},
      {&S().mono22k, 0.5, 1.0f}, {&S().mono22k, 0.5, 0.9f}, {&S().mono22k, 0.5, 1.37f},
  };
  for (const Case& c : cases) {
    TSound snd = LoadSound(*c.file, 0);
    ASSERT_TRUE(snd);
    TChannel ch = AllocChannel();
    SetChannelRate(ch, c.rate);  // set while idle, kept for the next sound
    PlaySound(snd, ch);
    // Expected length is seconds * kAudioRate / rate. For example, stereo at 2.5 gives 0.4 *
    // kAudioRate frames, and mono22k uses its 0.5 s whatever its 22050 Hz source rate. The
    // tolerance is 0.2 % plus 32 frames.
    double want = c.seconds * kAudioRate / c.rate;
    EXPECT_NEAR(FramesUntilDone(ch), want, want * 0.002 + 32) << *c.file << " at " << c.rate;
  }
  // Rates from a division by zero neither hang nor crash the mixer.
  for (float bad : {std::numeric_limits<float>::infinity(), std::nanf(""), -3.0f, 0.0f}) {
    TChannel ch = PlaySound(LoadSound(S().mono22k, 0));
    SetChannelRate(ch, bad);
    EXPECT_GE(FramesUntilDone(ch, 4096), 0) << bad;
  }
}

TEST_F(AudioTest, VolumeAndTheMixAreClamped) {
  TSound snd = LoadSound(S().stereo, 0);
  TChannel ch = AllocChannel();
  PlaySound(snd, ch);
  std::vector<float> full = Mix(8000);
  StopChannel(ch);
  SetChannelVolume(ch, 37.5f);  // callers compute volumes up to 100 times the setting
  PlaySound(snd, ch);
  // A volume of 37.5 gives exactly the same samples as the default mix, so volumes above full are
  // clamped.
  EXPECT_EQ(Mix(8000), full);
  StopChannel(ch);
  PlaySound(snd, ch);
  SetChannelVolume(ch, 0.5f);  // set right after the play: applies to the sound playing
  std::vector<float> half = Mix(8000);
  // Exact float equality: each sample is scaled by a plain multiply by the volume.
  for (size_t i = 0; i < half.size(); ++i) ASSERT_EQ(half[i], full[i] * 0.5f) << i;
  StopChannel(ch);
  // A negative volume mutes the channel without stopping it.
  SetChannelVolume(ch, -2.0f);
  PlaySound(snd, ch);
  EXPECT_TRUE(Silent(Mix(2000)));
  EXPECT_EQ(ChannelPlaying(ch), 1);
  StopChannel(ch);

  TSound loud = LoadSound(S().loud, 0);
  // Twelve square waves at 0.9 sum far beyond full scale. A peak of exactly 1.0 shows the summed
  // mix is clamped to the range -1 to 1.
  for (int i = 0; i < 12; ++i) PlaySound(loud);
  std::vector<float> mix = Mix(10000);
  float peak = 0.0f;
  for (float x : mix) peak = std::max(peak, std::fabs(x));
  EXPECT_EQ(peak, 1.0f);
}

TEST_F(AudioTest, PoolDropsNewOneShotsWhenFullAndTakesFinishedOnesBack) {
  TSound snd = LoadSound(S().stereo, 0);
  TSound loop = LoadSound(S().loud, kSoundLoop);
  TChannel music = PlaySound(loop, AllocChannel());
  std::vector<TChannel> kept;
  // Beside the music channel, kMaxVoices - 1 pool plays fill the pool. Only every odd one keeps a
  // handle, to show that channels without a handle still hold their slots.
  for (int i = 1; i < kMaxVoices; ++i) {
    TChannel ch = PlaySound(snd);
    ASSERT_TRUE(ch) << i;
    if (i % 2) kept.push_back(ch);  // the others play on with no handle left
  }
  EXPECT_FALSE(PlaySound(snd));
  EXPECT_FALSE(CueSound(snd));
  // The game's own channels still play.
  TChannel fx = AllocChannel();
  EXPECT_EQ(PlaySound(snd, fx), fx);
  EXPECT_EQ(ChannelPlaying(fx), 1);

  // Half a second in, the 1 s one-shots still hold the pool. Another half second plus 64 frames
  // ends them, and their slots, with or without handles, serve a new set of kMaxVoices - 1 plays.
  Mix(kAudioRate / 2);
  EXPECT_FALSE(PlaySound(snd));
  Mix(kAudioRate / 2 + 64);
  for (const TChannel& ch : kept) EXPECT_EQ(ChannelPlaying(ch), 0);
  EXPECT_EQ(ChannelPlaying(music), 1);
  std::vector<TChannel> again;
  for (int i = 1; i < kMaxVoices; ++i) again.push_back(PlaySound(snd));
  for (const TChannel& ch : again) EXPECT_TRUE(ch);
  EXPECT_FALSE(PlaySound(snd));
}

TEST_F(AudioTest, ChannelsNobodyHoldsFinishOneShotsAndStopTheRest) {
  TSound once = LoadSound(S().stereo, 0);
  TSound loop = LoadSound(S().stereo, kSoundLoop);
  // Neither the loop nor the cued sound keeps a handle, so both are stopped at once and the first
  // 1000 frames are silent.
  PlaySound(loop);
  CueSound(once);
  EXPECT_TRUE(Silent(Mix(1000)));
  PlaySound(once);  // the handle goes at once; the sound plays on
  EXPECT_FALSE(Silent(Mix(kAudioRate / 2)));
  // The unheld one-shot runs its full second, then falls silent.
  Mix(kAudioRate / 2 + 100);
  EXPECT_TRUE(Silent(Mix(1000)));
}

TEST_F(AudioTest, StreamedSoundsPlayAsTheyWouldDecodedWhole) {
  TSound whole = LoadSound(S().longer, kSoundLoop);
  TSound whole_once = LoadSound(S().longer, 0);
  // A 1 s limit is below the 3 s file, so the two loads after this stream while playing. The two
  // before it were decoded whole.
  SetStreamedSoundSeconds(1.0f);
  TSound streamed = LoadSound(S().longer, kSoundLoop);
  TSound streamed_once = LoadSound(S().longer, 0);
  ASSERT_TRUE(whole && streamed && whole_once && streamed_once);
  for (float rate : {1.0f, 1.3f, 0.9f}) {
    std::vector<float> out[2];
    int i = 0;
    for (const TSound& snd : {whole, streamed}) {
      TChannel ch = AllocChannel();
      SetChannelRate(ch, rate);
      PlaySound(snd, ch);
      // 4 * kAudioRate + 333 frames passes the 3 s loop end, so wrapping from a stream is compared
      // too, bit for bit at each rate.
      out[i++] = Mix(4 * kAudioRate + 333);  // past the loop's end
      StopChannel(ch);
    }
    EXPECT_FALSE(Silent(out[0]));
    EXPECT_TRUE(out[0] == out[1]) << "rate " << rate;
  }
  TChannel a = PlaySound(whole_once);
  TChannel b = PlaySound(streamed_once);
  int fa = 0, fb = 0;
  // fa and fb keep the last 16-frame step at which each channel still played. Equal values mean
  // the stream ends on the same block as the whole decode, about 3 * kAudioRate frames in.
  for (int f = 0; ChannelPlaying(a) || ChannelPlaying(b); f += 16) {
    if (ChannelPlaying(a)) fa = f;
    if (ChannelPlaying(b)) fb = f;
    Mix(16);
  }
  EXPECT_EQ(fa, fb);
  EXPECT_NEAR(fa, 3 * kAudioRate, 32);
}

TEST_F(AudioTest, DiskAndEmbeddedFilesDecodeTheSame) {
  // Static, so the buffer given to IncbinAdd lives for the rest of the process.
  static std::string bytes = ReadFile(S().longer);
  ASSERT_FALSE(bytes.empty());
  IncbinAdd("Test/longer.ogg", bytes.data(), static_cast<int32_t>(bytes.size()));
  for (float limit : {20.0f, 1.0f}) {  // decoded at load, then decoded while playing
    SetStreamedSoundSeconds(limit);
    std::vector<float> out[2];
    int i = 0;
    // The same file read from disk and through the embedded prefix must mix identically at rate
    // 1.1, under both limits.
    for (const std::string& path : {S().longer, std::string("incbin::Test/longer.ogg")}) {
      TSound snd = LoadSound(path, 0);
      ASSERT_TRUE(snd) << path;
      TChannel ch = PlaySound(snd);
      SetChannelRate(ch, 1.1f);
      out[i++] = Mix(kAudioRate);
      StopChannel(ch);
    }
    EXPECT_FALSE(Silent(out[0]));
    EXPECT_TRUE(out[0] == out[1]) << limit;
  }
}

TEST_F(AudioTest, FilesThatAreNoSoundGiveNone) {
  TempDir dir;
  std::string ogg = ReadFile(S().stereo);
  WriteFile(dir / "text.ogg", "this is not a sound\r\n");
  WriteFile(dir / "empty.ogg", "");
  // The first 300 bytes of a real Ogg file give a truncated stream.
  WriteFile(dir / "cut.ogg", ogg.substr(0, 300));
  CreateDir(dir / "folder.ogg");
  const std::string cases[] = {
      dir / "missing.ogg", dir / "text.ogg", dir / "empty.ogg",       dir / "cut.ogg",
      dir / "folder.ogg",  S().three,        "incbin::Test/none.ogg",
  };
  for (const std::string& path : cases) {
    TSound snd = LoadSound(path, 0);
    EXPECT_FALSE(snd) << path;
    EXPECT_FALSE(PlaySound(snd));
  }
  // Read without regard to letter case, like every data path.
  EXPECT_TRUE(LoadSound(S().dir / "STEREO.OGG", 0));
}

TEST_F(AudioTest, EmptyHandlesAndTheSilentDriverAreHarmless) {
  TSound snd = LoadSound(S().stereo, 0);
  TChannel busy = PlaySound(snd, AllocChannel());
  // No sound: nothing plays and the channel keeps its sound.
  EXPECT_FALSE(PlaySound(nullptr));
  EXPECT_FALSE(PlaySound(nullptr, busy));
  EXPECT_FALSE(CueSound(nullptr, busy));
  EXPECT_EQ(ChannelPlaying(busy), 1);
  // No channel: every call does nothing.
  TChannel none;
  StopChannel(none);
  PauseChannel(none);
  ResumeChannel(none);
  SetChannelVolume(none, 0.5f);
  SetChannelRate(none, 0.9f);
  EXPECT_EQ(ChannelPlaying(none), 0);

  // The old SDL_AUDIODRIVER value is saved and restored, or the variable is removed if it was
  // empty, so later tests see the environment unchanged. Leaving deviceless mode makes the driver
  // open a device, and with the unknown name that open fails.
  const char* env = std::getenv("SDL_AUDIODRIVER");
  std::string old_env = env ? env : "";
  SetAudioDeviceless(false);
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  int started = SetAudioDriver(kSoftwareAudioDriver);
  setenv("SDL_AUDIODRIVER", old_env.c_str(), 1);
  if (old_env.empty()) unsetenv("SDL_AUDIODRIVER");
  // The three results are a failed start, an unknown driver name and an empty name. After each,
  // channels from before stay silent. New handles are still handed out and calls on them do
  // nothing. Plays are not limited to kMaxVoices, and MixAudio returns 0 and overwrites the
  // buffer, which was filled with 1.0, with silence.
  for (int result : {started, SetAudioDriver("DirectSound"), SetAudioDriver("")}) {
    EXPECT_EQ(result, 0);
    // The last driver's channels fell silent for good.
    EXPECT_EQ(ChannelPlaying(busy), 0);
    PlaySound(snd, busy);
    EXPECT_EQ(ChannelPlaying(busy), 0);
    TChannel ch = AllocChannel();
    ASSERT_TRUE(ch);
    EXPECT_EQ(PlaySound(snd, ch), ch);
    TChannel fresh = PlaySound(snd);
    EXPECT_TRUE(fresh);
    for (const TChannel& c : {ch, fresh}) {
      SetChannelVolume(c, 0.3f);
      SetChannelRate(c, 0.9f);
      PauseChannel(c);
      ResumeChannel(c);
      EXPECT_EQ(ChannelPlaying(c), 0);
      StopChannel(c);
    }
    for (int i = 0; i < 3 * kMaxVoices; ++i) EXPECT_TRUE(PlaySound(snd));
    std::vector<float> out(64, 1.0f);
    EXPECT_EQ(MixAudio(out.data(), 32), 0);
    EXPECT_TRUE(Silent(out));
  }
}

TEST_F(AudioTest, TheDeviceMixesOnItsOwnThread) {
  SetAudioDeviceless(false);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The mix is pulled by a device on SDL's dummy driver, opened under a driver name written in
  // these capitals.
  ASSERT_EQ(SetAudioDriver("software MIXER"), 1);
  TChannel ch = PlaySound(LoadSound(S().mono22k, 0));
  ASSERT_TRUE(ch);
  std::vector<float> out(64);
  EXPECT_EQ(MixAudio(out.data(), 32), 0);  // the device pulls the mix, not the caller
  // Polls for up to 20 s of wall time for the device thread to finish the 0.5 s sound.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ChannelPlaying(ch) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ChannelPlaying(ch), 0);
}

}  // namespace
