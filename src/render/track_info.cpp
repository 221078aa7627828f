// The race display and, on the starting grid, the race-start banner and the countdown that
// releases the race at "GO!".
#include "common/draw_helpers.h"
#include "common/globals.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "race/screen_message.h"
#include "render/render_globals.h"
#include "track/track.h"

namespace {

// The banner shows, and GO waits, for this long after the grid phase begins.
constexpr int32_t kBannerMs = 6000;
constexpr int32_t kMessageMs = 750;
constexpr float kMessageScale = 2.0f;
constexpr int kKeyOne = 49;

void DrawBanner(const TTrack& t) {
  SetBlend(kAlphaBlend);
  SetColor(0, 192, 0);
  SetAlpha(bannerfade <= 1.0f ? 0.5f * bannerfade : 0.5f);
  SetScale(1, 1);
  DrawRect(0, static_cast<float>(screenH - 130), static_cast<float>(screenW), 100);
  SetColor(255, 255, 255);
  const float cx = static_cast<float>(screenW / 2);
  if (gRaceType == kRaceTournament)
    DrawMyText(LocaleText("Race") + " " + IntToString(racenum), cx,
               static_cast<float>(screenH - 110), 1, 1, 0.4f, bannerfade);
  DrawMyText(t.name, cx, static_cast<float>(screenH - 80), 1, 1, 1.0f, bannerfade);
  DrawMyText("Music : " + bgm_Title, cx, static_cast<float>(screenH - 50), 1, 1, 0.4f, bannerfade);
  // From 20 at a game speed of 1, bannerfade takes 1900 calls to fall to 1.
  bannerfade = static_cast<float>(bannerfade - 0.01 * GetGameSpeed());
}

// One step of the countdown: its message in the middle of the upper third and its voice.
void Announce(const std::string& text, const TSound& voice) {
  TScreenMessage::Create(screenW / 2, screenH / 3, text, kMessageMs, kMessageScale);
  radioqueue.push_back(voice);
}

}  // namespace

void TTrack::DrawInfo() {
  TCar* human = TCar::SelectHumanCar();
  if (!human) return;
  human->DrawRaceInfo();
  // The race display shows in every mode; the grid phase below runs only while racing and before
  // release.
  if (mode != TTrack::kRacing || racestatus != 0) return;

  human->shieldalpha = 1.0f;
  // A zero start time marks a new grid phase; the first of the run gets the longer fade.
  if (gridstarttime == 0) {
    gridstarttime = gMillisecs;
    countdownstep = 3;
    bannerfade = gridphases == 0 ? 20.0f : 10.0f;
    ++gridphases;
  }
  if (gMillisecs < gridstarttime + kBannerMs) DrawBanner(*this);

  struct Step {
    int32_t after_ms;
    int32_t step;
    const char* text;
    const TSound* voice;
  } const steps[] = {{3000, 3, "3", &snd_3}, {4000, 2, "2", &snd_2}, {5000, 1, "1", &snd_1}};
  // Each step fires once, since it needs countdownstep equal to its own step; if the first frame
  // comes at 5200 ms, all three fire in that frame, in order.
  for (const Step& s : steps)
    if (gMillisecs > gridstarttime + s.after_ms && countdownstep == s.step) {
      Announce(s.text, *s.voice);
      --countdownstep;
    }

  bool go = gMillisecs > gridstarttime + kBannerMs && countdownstep == 0;
  // In debug mode this key releases the race at once.
  if (!go && gDebugMode != 0) go = KeyHit(kKeyOne) > 0;
  if (go) {
    Announce(LocaleText("GO!"), snd_go);
    // Setting racestatus ends the grid phase; the countdown and fade are reset here for the next
    // phase.
    countdownstep = 3;
    bannerfade = 10.0f;
    racestatus = 1;
    racestarttime = gMillisecs;
    ResumeChannel(chn_Music);
  }
}
