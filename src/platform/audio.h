// Audio output: sounds decoded from Ogg Vorbis files (or embedded files), channels that play
// them, and the software mixer that sums every channel into the system's audio device at
// 44.1 kHz stereo. Without a device, or before a driver is chosen, the silent driver stands in:
// its channels take every call, play nothing and never report playing.
//
// Handles may be empty; every function takes an empty handle and does nothing (or gives 0).
// Short sounds are decoded whole when loaded; long ones (music) keep their compressed bytes and
// are decoded while they play. A channel keeps the sound that is cued or playing on it alive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct AudioSound;
struct AudioChannel;

// A loaded sound, or empty. Copies share one sound.
using TSound = std::shared_ptr<AudioSound>;

// A channel of the driver that was current when it was made, or empty. Copies share one
// channel. When no copy is left, a one-shot on it plays to its end, while a looping or paused
// sound on it stops.
using TChannel = std::shared_ptr<AudioChannel>;

// The name under which the software mixer is offered to SetAudioDriver.
inline constexpr const char* kSoftwareAudioDriver = "Software Mixer";

// The mixer's output: frames a second, two channels (left, right).
inline constexpr int kAudioRate = 44100;

// At most this many channels sound at once counting every busy channel; past it a sound played
// on a new channel is dropped. Channels from AllocChannel, or passed in, always play.
inline constexpr int kMaxVoices = 64;

// LoadSound flag: the sound loops whenever it is played, until its channel is stopped.
inline constexpr int kSoundLoop = 1;

// ---- facilities (each runs once; a later call does nothing) ----

// Makes LoadSound read Ogg Vorbis files; until then it gives no sound.
void StartOggSoundLoader();

// Offers the software mixer to SetAudioDriver under kSoftwareAudioDriver.
void StartSoftwareAudioDriver();

// ---- driver ----

// Shuts the current driver down (its channels fall silent for good), then starts the offered
// driver of that name, compared without regard to letter case: 1 when it runs. 0 when no driver
// has the name or its device cannot be opened; the silent driver is then current.
int SetAudioDriver(const std::string& name);

// From the next SetAudioDriver on, the software mixer runs without an output device (tests and
// tools): nothing is heard and MixAudio hands out the mix.
void SetAudioDeviceless(bool on);

// Mixes the next frames into out (2 * frames floats, left and right, each within [-1, 1]) while
// the software mixer runs without a device; the number of frames mixed, else 0 with out silent.
int MixAudio(float* out, int frames);

// ---- sounds ----

// Loads a sound from a file or an "incbin::" name, with kSoundLoop or 0; empty when the file is
// missing or is not an Ogg Vorbis sound of one or two channels.
TSound LoadSound(const std::string& path, int flags);

// Sounds longer than this many seconds are decoded while they play (tests; default 20).
void SetStreamedSoundSeconds(float seconds);

// Turns the Ogg Vorbis loader off (tests: a sound that does not load), so that LoadSound gives
// no sound, or on again as StartOggSoundLoader left it.
void SetOggSoundLoaderOff(bool off);

// ---- channels ----

// A new idle channel of the current driver at volume 1 and rate 1; never empty.
TChannel AllocChannel();

// Starts the sound at once on the channel, stopping what it played, and gives that channel.
// With no channel it plays on a new one and gives it, or gives none when kMaxVoices channels
// sound already. No sound: nothing happens and no channel comes back.
TChannel PlaySound(const TSound& sound, const TChannel& channel = nullptr);

// As PlaySound, but the sound waits paused at its start until ResumeChannel.
TChannel CueSound(const TSound& sound, const TChannel& channel = nullptr);

// Stops the sound on the channel; the channel stays usable.
void StopChannel(const TChannel& channel);

// Holds the sound on the channel where it is.
void PauseChannel(const TChannel& channel);

// Lets a paused or cued sound go on from where it stands.
void ResumeChannel(const TChannel& channel);

// Sets the channel's volume, kept within [0, 1] (1 = full); it applies to the sound playing and
// to later ones.
void SetChannelVolume(const TChannel& channel, float volume);

// Sets the channel's playback rate (1 = normal speed and pitch; 0.9 plays lower and 1/0.9 times
// as long), kept within [1/64, 16]; it applies to the sound playing and to later ones.
void SetChannelRate(const TChannel& channel, float rate);

// 1 while a sound is on the channel and has not ended or been stopped (also while paused or
// cued), else 0.
int ChannelPlaying(const TChannel& channel);
