#include "game/music.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/controls.h"
#include "common/globals.h"
#include "common/loaders.h"
#include "game/control_bindings.h"
#include "game/game_globals.h"
#include "game/menu_loop.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// A piece of music: its file in "Inc/Music/" (without ".ogg") and its title for the race banner,
// the piece's name and its composer's.
struct MusicPiece {
  const char* file;
  const char* title;
};

constexpr MusicPiece kTitlePiece{"Neon_Horizon", "Neon Horizon : Glowline Audio"};

// Race pieces 1 to 8; a slot without a file is a piece the game does not have.
constexpr std::array<MusicPiece, kRacePieces> kRaceMusic{{
    {"Overdrive_Circuit", "Overdrive Circuit : Glowline Audio"},
    {"Dark_Matter_Drift", "Dark Matter Drift : Glowline Audio"},
    {"Starlight_Sprint", "Starlight Sprint : Glowline Audio"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
}};

constexpr int32_t kTitleRequest = -1;
constexpr int32_t kEscape = 27;
// A fade step waits until more than this many ms have passed since the last one.
constexpr int32_t kFadeStepMs = 16;
constexpr float kFadeStep = 0.01f;

std::string EmbeddedName(const MusicPiece& piece) {
  return std::string("Inc/Music/") + piece.file + ".ogg";
}

const MusicPiece* PieceFor(int32_t n) {
  if (n == kTitleRequest) return &kTitlePiece;
  if (n >= 1 && n <= kRacePieces) return &kRaceMusic[static_cast<size_t>(n - 1)];
  return nullptr;
}

// The embedded name of race piece n when the game holds it, else "".
std::string RacePieceFile(int32_t n) {
  const MusicPiece* piece = n >= 1 ? PieceFor(n) : nullptr;
  if (!piece || piece->file[0] == '\0') return "";
  std::string name = EmbeddedName(*piece);
  return IncbinLen(name) > 0 ? name : "";
}

// A race piece the game holds that none of the newest requests took; 0 when it holds none.
int32_t DrawRacePiece() {
  std::vector<int32_t> held;
  for (int32_t n = 1; n <= kRacePieces; ++n)
    if (!RacePieceFile(n).empty()) held.push_back(n);
  std::vector<int32_t> excluded;
  for (int32_t request : bgm_History) {
    if (excluded.size() + 1 >= held.size()) break;
    bool piece = std::find(held.begin(), held.end(), request) != held.end();
    if (piece && std::find(excluded.begin(), excluded.end(), request) == excluded.end())
      excluded.push_back(request);
  }
  std::vector<int32_t> free;
  for (int32_t n : held)
    if (std::find(excluded.begin(), excluded.end(), n) == excluded.end()) free.push_back(n);
  if (free.empty()) return 0;
  return free[static_cast<size_t>(Rand(0, static_cast<int32_t>(free.size()) - 1))];
}

}  // namespace

int32_t LoadMusicTrack(int32_t n) {
  if (chn_Music) FadeMusic(n == kTitleRequest ? 0 : 1);
  chn_Music = AllocChannel();
  if (n == 0) n = DrawRacePiece();
  for (size_t i = bgm_History.size() - 1; i > 0; --i) bgm_History[i] = bgm_History[i - 1];
  bgm_History[0] = n;

  TSound sound;
  const MusicPiece* piece = PieceFor(n);
  if (piece && piece->file[0] != '\0')
    sound = LoadMySound("incbin::" + EmbeddedName(*piece), kSoundLoop);
  // A banner never names a piece that does not play.
  bgm_Title = sound ? piece->title : "";
  AppLog(bgm_Title);
  SetChannelVolume(chn_Music, OpVolumeMusic);
  CueSound(sound, chn_Music);
  if (n == kTitleRequest) ResumeChannel(chn_Music);
  return 0;
}

int32_t FadeMusic(int32_t prompt) {
  static int32_t last_step = 0;
  AppLog("FadeMusic");
  float volume = OpVolumeMusic;
  FlushKeys();
  FlushMouse();
  for (;;) {
    if (MilliSecsSince(last_step) > kFadeStepMs) {
      volume -= kFadeStep;
      last_step = MilliSecs();
    }
    if (volume < 0) volume = 0;
    SetChannelVolume(chn_Music, volume);
    std::string text;
    if (volume == 0 && prompt != 0)
      text = LocaleText("Press Shoot to continue") + " (" + GetButtonLabel(kControlShoot) + ")";
    DoDisplay(0, 0, prompt, text);
    if (KeyHit(kEscape) > 0 || ButtonHit(kControlShoot) != 0 || (volume == 0 && prompt == 0) ||
        QuitRequested())
      break;
  }
  if (prompt != 0) PlaySound(snd_Click, chn_FX);
  StopChannel(chn_Music);
  return 0;
}
