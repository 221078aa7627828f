#include "platform/audio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

namespace {

// Positions and steps are frames in 32.32 fixed point, so the fraction that drives the
// interpolation is exact however a sound is cut into pieces.
constexpr int kFracBits = 32;
constexpr uint64_t kOne = uint64_t{1} << kFracBits;
constexpr float kFracScale = 1.0f / 4294967296.0f;

constexpr int kDeviceFrames = 1024;  // frames per device callback, about 23 ms
constexpr int kWindowFrames = 4096;  // decoded frames held by a voice of a streamed sound
constexpr long kMinSourceRate = 1000;
constexpr long kMaxSourceRate = 384000;
constexpr float kMinRate = 1.0f / 64.0f;
constexpr float kMaxRate = 16.0f;

// ---- Ogg Vorbis over our streams ----

size_t OggRead(void* ptr, size_t size, size_t count, void* source) {
  if (size == 0 || count == 0) return 0;
  return static_cast<TStream*>(source)->Read(ptr, size * count) / size;
}

int OggSeek(void* source, ogg_int64_t offset, int whence) {
  TStream* s = static_cast<TStream*>(source);
  int64_t base = 0;
  if (whence == SEEK_CUR) base = s->Pos();
  if (whence == SEEK_END) {
    base = s->Size();
    if (base < 0) return -1;
  }
  return s->Seek(base + offset) ? 0 : -1;
}

long OggTell(void* source) {
  return static_cast<long>(static_cast<TStream*>(source)->Pos());
}

const ov_callbacks kOggCallbacks = {OggRead, OggSeek, nullptr, OggTell};

// An open decoder; closed with the object.
struct OggFile {
  StreamPtr stream;
  OggVorbis_File vf;
  bool open = false;
  ~OggFile() {
    if (open) ov_clear(&vf);
  }
  bool Open(StreamPtr s) {
    stream = std::move(s);
    open = stream && ov_open_callbacks(stream.get(), &vf, nullptr, 0, kOggCallbacks) == 0;
    return open;
  }
};

// Decodes up to max frames into out, interleaved: the frames decoded, 0 at the end, OV_HOLE
// after a gap in the data, or another negative error (OV_EBADLINK when the channel count
// changes in a chained file).
long ReadFrames(OggFile& ogg, int channels, float* out, int max) {
  float** pcm = nullptr;
  int section = 0;
  long n = ov_read_float(&ogg.vf, &pcm, max, &section);
  if (n <= 0) return n;
  vorbis_info* vi = ov_info(&ogg.vf, section);
  if (!vi || vi->channels != channels) return OV_EBADLINK;
  for (int c = 0; c < channels; ++c)
    for (long i = 0; i < n; ++i) out[i * channels + c] = pcm[c][i];
  return n;
}

struct ChannelState;

}  // namespace

struct AudioSound {
  int channels = 0;
  long rate = 0;
  bool loop = false;
  int64_t frames = 0;
  std::vector<float> pcm;  // decoded sounds: every frame, interleaved
  bool streamed = false;
  const uint8_t* bytes = nullptr;  // streamed sounds: the Ogg file's bytes
  size_t size = 0;
  std::vector<uint8_t> owned;  // those bytes, unless they are an embedded file's
};

struct AudioChannel {
  explicit AudioChannel(std::shared_ptr<ChannelState> s) : state(std::move(s)) {}
  ~AudioChannel();
  std::shared_ptr<ChannelState> state;
};

namespace {

// A voice's decoder for a streamed sound and its window of decoded frames.
struct StreamDecoder {
  OggFile ogg;
  std::vector<float> window;
  int64_t len = 0;       // frames in the window
  bool done = false;     // no more frames will come
  bool rewound = false;  // looped back with no frame decoded since
};

struct ChannelState {
  explicit ChannelState(uint32_t gen) : generation(gen) {}
  uint32_t generation;
  float volume = 1.0f;
  float rate = 1.0f;
  TSound sound;
  std::unique_ptr<StreamDecoder> decoder;
  uint64_t pos = 0;
  bool busy = false;   // a sound is on the channel
  bool ended = false;  // ...and has played to its end (set by the mixer)
  bool paused = false;
  bool active = false;  // in Mixer::active
};

enum class Output { kSilent, kDevice, kBuffer };

// Everything the game thread and the audio thread share is guarded by `mutex`. The mixer never
// frees anything: ended voices are cleared by the next call from the game thread.
struct Mixer {
  std::mutex mutex;
  Output output = Output::kSilent;
  uint32_t generation = 0;
  std::vector<std::shared_ptr<ChannelState>> active;  // channels with a sound on them
  // Only the game thread touches these.
  SDL_AudioDeviceID device = 0;
  bool deviceless = false;
  bool ogg = false;
  bool ogg_off = false;  // tests
  bool software = false;
  float streamed_seconds = 20.0f;
};

// Never destroyed, so channels released during the program's exit still find it.
Mixer& M() {
  static Mixer* mixer = new Mixer;
  return *mixer;
}

ChannelState* LiveLocked(const TChannel& channel) {
  if (!channel) return nullptr;
  ChannelState* st = channel->state.get();
  return st->generation == M().generation ? st : nullptr;
}

void ClearLocked(ChannelState& st) {
  st.sound.reset();
  st.decoder.reset();
  st.busy = st.ended = st.paused = false;
}

void StopLocked(Mixer& m, ChannelState& st) {
  ClearLocked(st);
  if (st.active) {
    st.active = false;
    std::erase_if(m.active, [&](const auto& p) { return p.get() == &st; });
  }
}

// Takes the ended voices off the mixer; channels nobody holds go with them.
void SweepLocked(Mixer& m) {
  std::erase_if(m.active, [](const auto& st) {
    if (!st->ended) return false;
    ClearLocked(*st);
    st->active = false;
    return true;
  });
}

// ---- mixing ----

// Mono sounds mix into a mono bus (one float a frame) and stereo ones into the stereo mix (two);
// the bus joins both sides of the mix at the end. `out` below is the one that fits the sound.

// Mixes one frame interpolated between frames a and b.
inline void MixFrame(const float* a, const float* b, int channels, uint64_t pos, float gain,
                     float* out) {
  float f = static_cast<float>(static_cast<uint32_t>(pos)) * kFracScale;
  for (int c = 0; c < channels; ++c) out[c] += (a[c] + (b[c] - a[c]) * f) * gain;
}

// Mixes frames from data[0, avail) while both frames of each interpolation lie inside it; the
// number of output frames mixed. Moves pos on.
int MixRun(const float* data, int channels, int64_t avail, uint64_t& pos, uint64_t step, float gain,
           float* out, int frames) {
  if (avail < 2) return 0;
  const uint64_t limit = static_cast<uint64_t>(avail - 1) << kFracBits;
  if (pos >= limit) return 0;
  uint64_t fit = (limit - pos - 1) / step + 1;
  const int n = fit < static_cast<uint64_t>(frames) ? static_cast<int>(fit) : frames;
  uint64_t p = pos;
  if (step == kOne && static_cast<uint32_t>(p) == 0) {
    const float* s = data + (p >> kFracBits) * channels;
    for (int i = 0; i < channels * n; ++i) out[i] += s[i] * gain;
    p += static_cast<uint64_t>(n) << kFracBits;
  } else if (channels == 1) {
    for (int i = 0; i < n; ++i, p += step) {
      const float* a = data + (p >> kFracBits);
      float f = static_cast<float>(static_cast<uint32_t>(p)) * kFracScale;
      out[i] += (a[0] + (a[1] - a[0]) * f) * gain;
    }
  } else {
    for (int i = 0; i < n; ++i, p += step) {
      const float* a = data + (p >> kFracBits) * 2;
      float f = static_cast<float>(static_cast<uint32_t>(p)) * kFracScale;
      out[2 * i] += (a[0] + (a[2] - a[0]) * f) * gain;
      out[2 * i + 1] += (a[1] + (a[3] - a[1]) * f) * gain;
    }
  }
  pos = p;
  return n;
}

// Decodes into the window until it is full or the stream is done, looping back for a looping
// sound.
void FillWindow(StreamDecoder& d, const AudioSound& sound) {
  const int ch = sound.channels;
  while (d.len < kWindowFrames && !d.done) {
    long r = ReadFrames(d.ogg, ch, d.window.data() + d.len * ch,
                        static_cast<int>(kWindowFrames - d.len));
    if (r > 0) {
      d.len += r;
      d.rewound = false;
    } else if (r == OV_HOLE) {
      continue;
    } else if (r == 0 && sound.loop && !d.rewound) {
      d.rewound = true;
      if (ov_pcm_seek(&d.ogg.vf, 0) != 0) d.done = true;
    } else {
      d.done = true;
    }
  }
}

// Moves a streamed voice's window on to the frame under its position and decodes more; false
// when fewer than two frames are left to mix between.
bool Refill(ChannelState& st) {
  StreamDecoder& d = *st.decoder;
  const int ch = st.sound->channels;
  int64_t drop = std::min<int64_t>(static_cast<int64_t>(st.pos >> kFracBits), d.len);
  if (drop > 0) {
    std::memmove(d.window.data(), d.window.data() + drop * ch,
                 static_cast<size_t>((d.len - drop) * ch) * sizeof(float));
    d.len -= drop;
    st.pos -= static_cast<uint64_t>(drop) << kFracBits;
  }
  FillWindow(d, *st.sound);
  return static_cast<int64_t>(st.pos >> kFracBits) + 1 < d.len;
}

void MixVoice(ChannelState& st, float* mono, float* stereo, int frames) {
  const AudioSound& s = *st.sound;
  const uint64_t step = std::max<uint64_t>(
      1, static_cast<uint64_t>(std::llround(static_cast<double>(st.rate) * s.rate / kAudioRate *
                                            static_cast<double>(kOne))));
  const float gain = st.volume;
  const int ch = s.channels;
  float* out = ch == 1 ? mono : stereo;
  int done = 0;
  while (done < frames) {
    if (s.streamed) {
      StreamDecoder& d = *st.decoder;
      done +=
          MixRun(d.window.data(), ch, d.len, st.pos, step, gain, out + ch * done, frames - done);
      if (done < frames && !Refill(st)) {
        st.ended = true;
        return;
      }
      continue;
    }
    done += MixRun(s.pcm.data(), ch, s.frames, st.pos, step, gain, out + ch * done, frames - done);
    if (done >= frames) break;
    int64_t idx = static_cast<int64_t>(st.pos >> kFracBits);
    if (!s.loop) {
      st.ended = true;
      return;
    }
    if (idx >= s.frames) {
      st.pos -= static_cast<uint64_t>(idx / s.frames * s.frames) << kFracBits;
      continue;
    }
    // The last frame of a loop leads into the first.
    MixFrame(s.pcm.data() + idx * ch, s.pcm.data(), ch, st.pos, gain, out + ch * done);
    st.pos += step;
    ++done;
  }
}

void MixLocked(Mixer& m, float* out, int frames) {
  float mono[kDeviceFrames];
  for (int at = 0; at < frames; at += kDeviceFrames) {
    const int n = std::min(kDeviceFrames, frames - at);
    float* stereo = out + 2 * at;
    std::fill(mono, mono + n, 0.0f);
    std::fill(stereo, stereo + 2 * n, 0.0f);
    for (const auto& st : m.active)
      if (st->busy && !st->ended && !st->paused) MixVoice(*st, mono, stereo, n);
    for (int i = 0; i < n; ++i) {
      stereo[2 * i] = std::clamp(stereo[2 * i] + mono[i], -1.0f, 1.0f);
      stereo[2 * i + 1] = std::clamp(stereo[2 * i + 1] + mono[i], -1.0f, 1.0f);
    }
  }
}

void SDLCALL DeviceCallback(void*, Uint8* stream, int len) {
  Mixer& m = M();
  float* out = reinterpret_cast<float*>(stream);
  int frames = len / static_cast<int>(2 * sizeof(float));
  std::lock_guard lock(m.mutex);
  if (m.output == Output::kDevice) {
    MixLocked(m, out, frames);
  } else {
    std::memset(stream, 0, static_cast<size_t>(len));
  }
}

void ShutDownDriver() {
  Mixer& m = M();
  SDL_AudioDeviceID device;
  std::vector<std::shared_ptr<ChannelState>> gone;
  {
    std::lock_guard lock(m.mutex);
    device = m.device;
    m.device = 0;
    m.output = Output::kSilent;
    ++m.generation;
    for (const auto& st : m.active) {
      st->active = false;
      ClearLocked(*st);
    }
    gone.swap(m.active);
  }
  // Closing waits for the callback, which takes the lock: never close while holding it.
  if (device) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// ---- loading ----

bool DecodeWhole(OggFile& ogg, AudioSound& sound) {
  std::vector<float>& pcm = sound.pcm;
  pcm.reserve(static_cast<size_t>(sound.frames * sound.channels));
  float buf[4096];
  for (;;) {
    long r = ReadFrames(ogg, sound.channels, buf, static_cast<int>(4096 / sound.channels));
    if (r == 0) break;
    if (r == OV_HOLE) continue;
    if (r < 0) return false;
    pcm.insert(pcm.end(), buf, buf + r * sound.channels);
  }
  sound.frames = static_cast<int64_t>(pcm.size()) / sound.channels;
  return sound.frames > 0;
}

std::unique_ptr<StreamDecoder> OpenStreamDecoder(const AudioSound& sound) {
  auto d = std::make_unique<StreamDecoder>();
  if (!d->ogg.Open(MemoryStream(sound.bytes, sound.size))) return nullptr;
  d->window.resize(static_cast<size_t>(kWindowFrames * sound.channels));
  return d;
}

TChannel Start(const TSound& sound, const TChannel& channel, bool paused) {
  if (!sound) return nullptr;
  Mixer& m = M();
  std::unique_ptr<StreamDecoder> decoder;
  if (sound->streamed && m.output != Output::kSilent) decoder = OpenStreamDecoder(*sound);
  std::shared_ptr<ChannelState> made;
  {
    std::lock_guard lock(m.mutex);
    SweepLocked(m);
    ChannelState* st = nullptr;
    if (channel) {
      st = LiveLocked(channel);
      if (!st) return channel;
    } else {
      if (m.output != Output::kSilent && m.active.size() >= static_cast<size_t>(kMaxVoices))
        return nullptr;
      made = std::make_shared<ChannelState>(m.generation);
      st = made.get();
    }
    if (m.output != Output::kSilent) {
      ClearLocked(*st);
      if (!sound->streamed || decoder) {
        st->sound = sound;
        st->decoder = std::move(decoder);
        st->pos = 0;
        st->busy = true;
        st->paused = paused;
        if (!st->active) {
          st->active = true;
          m.active.push_back(channel ? channel->state : made);
        }
      } else {
        StopLocked(m, *st);
      }
    }
  }
  if (channel) return channel;
  return std::make_shared<AudioChannel>(std::move(made));
}

}  // namespace

AudioChannel::~AudioChannel() {
  Mixer& m = M();
  std::lock_guard lock(m.mutex);
  ChannelState& st = *state;
  // Nobody can stop a loop or start a paused sound any more.
  if (st.generation == m.generation && st.busy && !st.ended && (st.paused || st.sound->loop))
    StopLocked(m, st);
}

// ---- facilities ----

void StartOggSoundLoader() {
  M().ogg = true;
}

void StartSoftwareAudioDriver() {
  M().software = true;
}

// ---- driver ----

int SetAudioDriver(const std::string& name) {
  Mixer& m = M();
  ShutDownDriver();
  if (!m.software || !EqualsNoCase(name, kSoftwareAudioDriver)) return 0;
  if (m.deviceless) {
    std::lock_guard lock(m.mutex);
    m.output = Output::kBuffer;
    return 1;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "Audio: no audio device (%s); playing silently\n", SDL_GetError());
    return 0;
  }
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kDeviceFrames;
  want.callback = DeviceCallback;
  SDL_AudioSpec have{};
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) {
    std::fprintf(stderr, "Audio: the audio device does not open (%s); playing silently\n",
                 SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  {
    std::lock_guard lock(m.mutex);
    m.device = device;
    m.output = Output::kDevice;
  }
  SDL_PauseAudioDevice(device, 0);
  return 1;
}

void SetAudioDeviceless(bool on) {
  M().deviceless = on;
}

int MixAudio(float* out, int frames) {
  if (!out || frames <= 0) return 0;
  Mixer& m = M();
  std::lock_guard lock(m.mutex);
  if (m.output != Output::kBuffer) {
    std::fill(out, out + 2 * frames, 0.0f);
    return 0;
  }
  MixLocked(m, out, frames);
  return frames;
}

// ---- sounds ----

TSound LoadSound(const std::string& path, int flags) {
  Mixer& m = M();
  if (!m.ogg || m.ogg_off) return nullptr;
  // The file's bytes are read once: decoded whole here, or kept for the voices to stream from.
  std::vector<uint8_t> file;  // outlives the decoder below
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (std::optional<std::string> name = IncbinName(path)) {
    data = IncbinPtr(*name);
    size = static_cast<size_t>(IncbinLen(*name));
  } else if (ReadAllBytes(path, file)) {
    data = file.data();
    size = file.size();
  }
  if (!data) return nullptr;
  OggFile ogg;
  if (!ogg.Open(MemoryStream(data, size))) return nullptr;
  vorbis_info* vi = ov_info(&ogg.vf, -1);
  if (!vi || vi->channels < 1 || vi->channels > 2 || vi->rate < kMinSourceRate ||
      vi->rate > kMaxSourceRate)
    return nullptr;
  auto sound = std::make_shared<AudioSound>();
  sound->channels = vi->channels;
  sound->rate = vi->rate;
  sound->loop = (flags & kSoundLoop) != 0;
  sound->frames = static_cast<int64_t>(ov_pcm_total(&ogg.vf, -1));
  if (sound->frames <= 0) return nullptr;

  if (sound->frames <= static_cast<int64_t>(m.streamed_seconds * sound->rate)) {
    if (!DecodeWhole(ogg, *sound)) return nullptr;
    return sound;
  }
  sound->streamed = true;
  if (!file.empty()) {
    sound->owned = std::move(file);  // the same bytes, so the decoder's view stays valid
    data = sound->owned.data();
  }
  sound->bytes = data;
  sound->size = size;
  return sound;
}

void SetStreamedSoundSeconds(float seconds) {
  M().streamed_seconds = seconds;
}

void SetOggSoundLoaderOff(bool off) {
  M().ogg_off = off;
}

// ---- channels ----

TChannel AllocChannel() {
  Mixer& m = M();
  uint32_t gen;
  {
    std::lock_guard lock(m.mutex);
    SweepLocked(m);
    gen = m.generation;
  }
  return std::make_shared<AudioChannel>(std::make_shared<ChannelState>(gen));
}

TChannel PlaySound(const TSound& sound, const TChannel& channel) {
  return Start(sound, channel, false);
}

TChannel CueSound(const TSound& sound, const TChannel& channel) {
  return Start(sound, channel, true);
}

void StopChannel(const TChannel& channel) {
  Mixer& m = M();
  std::lock_guard lock(m.mutex);
  if (ChannelState* st = LiveLocked(channel)) StopLocked(m, *st);
  SweepLocked(m);
}

void PauseChannel(const TChannel& channel) {
  std::lock_guard lock(M().mutex);
  ChannelState* st = LiveLocked(channel);
  if (st && st->busy && !st->ended) st->paused = true;
}

void ResumeChannel(const TChannel& channel) {
  std::lock_guard lock(M().mutex);
  if (ChannelState* st = LiveLocked(channel)) st->paused = false;
}

void SetChannelVolume(const TChannel& channel, float volume) {
  if (!(volume >= 0.0f)) volume = 0.0f;  // NaN too
  if (volume > 1.0f) volume = 1.0f;
  std::lock_guard lock(M().mutex);
  if (ChannelState* st = LiveLocked(channel)) st->volume = volume;
}

void SetChannelRate(const TChannel& channel, float rate) {
  if (std::isnan(rate)) rate = 1.0f;
  rate = std::clamp(rate, kMinRate, kMaxRate);
  std::lock_guard lock(M().mutex);
  if (ChannelState* st = LiveLocked(channel)) st->rate = rate;
}

int ChannelPlaying(const TChannel& channel) {
  std::lock_guard lock(M().mutex);
  ChannelState* st = LiveLocked(channel);
  return st && st->busy && !st->ended ? 1 : 0;
}
