/*
 * Runs the front end. Main sets the start screen, loads the options, creates twelve cars and
 * starts the title music. It then loops, drawing a frame with DoDisplay and passing input to
 * CheckQelInput, until that returns non-zero or a quit is requested. DoDisplay clears the screen
 * and draws the scrolling star field, the particle effects, the GUI, the debug counters, the
 * blinking text and the screen messages, then flips. Its static timer lets effects advance at most
 * once per kEffectStepMs, whatever the frame rate.
 */
#include "game/menu_loop.h"

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "game/credits.h"
#include "game/dispatch.h"
#include "game/game_globals.h"
#include "game/music.h"
#include "game/options.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/system.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/screen_message.h"
#include "render/star_field.h"
#include "track/track_globals.h"

namespace {

// Menu effects take a step only when more than this many ms have passed since the last one.
constexpr int32_t kEffectStepMs = 16;

// A random point of the screen as the particles' world coordinates take it.
int32_t ScreenX() {
  // Rand picks a pixel from 1 to screenW, and subtracting originx turns it into world space: with
  // originx 100 and a roll of 50 the particle lands at -50.
  return static_cast<int32_t>(-originx + static_cast<float>(Rand(1, screenW)));
}
int32_t ScreenY() {
  return static_cast<int32_t>(-originy + static_cast<float>(Rand(1, screenH)));
}

// Particles are stepped only on a timed step, but drawn every frame so they stay visible between
// steps. On half the steps one explosion of size 0.5 to 1.5 is spawned.
void Explosions(bool step) {
  if (step) {
    if (Rand(1, 2) == 1) {
      float size = static_cast<float>(Rnd(0.5, 1.5));
      std::string colour = GetRandomColourString();
      int32_t y = ScreenY();
      int32_t x = ScreenX();
      TParticle::Explosion(x, y, colour, 2, size);
    }
    TParticle::UpdateParticlesAll();
  }
  TParticle::DrawParticlesAll(1.0f);
}

// About one step in thirty launches a burst: twenty Energize calls at one point, plus a trail in a
// random direction from 1 to 360 with speed 2 to 6.
void Fireworks(bool step) {
  if (step) {
    if (Rand(1, 30) == 1) {
      int32_t x = ScreenX();
      int32_t y = ScreenY();
      float size = static_cast<float>(Rnd(0.75, 2.5));
      std::string colour = GetRandomColourString();
      for (int i = 0; i < 10; ++i) {
        TParticle::Energize(x, y, 1, 16 * size, colour, size);
        TParticle::Energize(x, y, 2, 16 * size, colour, size);
      }
      std::string trail = GetRandomColourString();
      float direction = static_cast<float>(Rand(1, 360));
      float speed = static_cast<float>(Rand(2, 6));
      TParticle::Trail(x, y, trail, direction, speed, 22.0f, size, 16);
    }
    TParticle::UpdateParticlesAll();
  }
  TParticle::DrawParticlesAll(1.0f);
}

// Restores plain white, alpha-blended drawing at unit scale after the effects or the minimap have
// changed the drawing state.
void WhiteAlpha() {
  ResetDrawing(255, 255, 255, 1.0f, kAlphaBlend);
  SetScale(1, 1);
}

}  // namespace

int32_t Main() {
  qel_SetScreen("screen_start", 1);
  LoadOptions();
  // Car numbers run from 1 to 12.
  for (int32_t number = 1; number <= 12; ++number) TCar::Create(0, number);
  LoadMusicTrack(-1);
  // A close request ends the loop as the exit button does; the database is closed once after it.
  while (!QuitRequested()) {
    SetChannelVolume(chn_Music, OpVolumeMusic);
    DoDisplay(0, 1, 0, "");
    if (CheckQelInput() != 0) break;
  }
  return 0;
}

int32_t DoDisplay(int32_t particles, int32_t gui, int32_t instructions,
                  const std::string& blink_text) {
  // On the first call last_effect starts at the current time, so the first effect step waits a
  // full interval.
  static bool first = true;
  static int32_t last_effect = 0;
  gMillisecs = MilliSecsSince(gStartTime);
  Cls();
  if (first) {
    first = false;
    last_effect = MilliSecs();
  }
  ResetDrawing(255, 255, 255, 1.0f, kAlphaBlend);

  // The star offset wraps from 99 to -99, so at 0.005 a frame one cycle takes 39,600 frames.
  starx += 0.005f;
  if (starx > 99.0f) starx = -99.0f;
  if (stars) stars->draw(starx, 0.0, 1.0);

  // The step is decided once per frame. With frames 10 ms apart, 20 ms passes before the test
  // holds, so effects step every second frame.
  bool step = MilliSecsSince(last_effect) > kEffectStepMs;
  if (step) last_effect = MilliSecs();
  // Explosions take priority, and the start-screen fireworks run only when particles is 0.
  if (particles != 0) {
    Explosions(step);
  } else if (qel_ScreenName() == "screen_start") {
    Fireworks(step);
  }
  WhiteAlpha();

  if (gui != 0) {
    std::string screen = qel_ScreenName();
    if (screen == "screen_start") DoCredits();
    if (screen == "screen_choosetrack" && track) {
      track->DrawMiniMap(true);
      WhiteAlpha();
    }
    qel_Refresh();
  }

  // fps becomes the number of frames counted in the last window of more than a second. The frame
  // that resets the counter is counted toward the next window.
  if (MilliSecsSince(lastframetime) > 1000) {
    lastframetime = MilliSecs();
    fps = framecount;
    framecount = 0;
  }
  ++framecount;

  if (gDebugMode != 0) {
    DrawMyText("FPS: " + IntToString(fps), 10, 40, 0, 0, 1, 1);
    DrawMyText("Mem: " + IntToString(MemoryInUse()), 10, 60, 0, 0, 1, 1);
  }
  if (instructions != 0)
    DrawImage(img_Instrucs, static_cast<float>(gOffSetX), static_cast<float>(gOffSetY), 0);
  // Adding 1000 before the second modulo keeps the phase within 0 to 999 even for a negative
  // clock. At 2300 ms the phase is 300, so the text shows; at 2700 it is hidden.
  if (!blink_text.empty() && (gMillisecs % 1000 + 1000) % 1000 < 500)
    DrawMyText(blink_text, static_cast<float>(screenW / 2), static_cast<float>(screenH - 40), 1, 1,
               1, 1);
  TScreenMessage::DrawAll();
  Flip(1);
  return 0;
}
