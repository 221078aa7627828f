/*
 * Each logic step of the race loop calls RaceModeStep, then the GUI dispatch, then RaceStepTail,
 * and RenderRaceFrame draws the frame after those steps. Each of them tests the global track for
 * null, so without a track the ships, projectiles, particles, announcer and on-screen messages
 * still run while every track call is skipped.
 */
#include "game/race_frame.h"

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "game/game_globals.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/radio.h"
#include "race/screen_message.h"
#include "race/weapon.h"
#include "render/star_field.h"
#include "track/track.h"
#include "track/track_globals.h"

void RaceWorldStep(const std::function<void()>& after_ships) {
  if (track) track->Update();
  TCar::UpdateAll();
  if (after_ships) after_ships();
  TWeapon::UpdateAll();
  TParticle::UpdateParticlesAll();
}

void RaceModeStep() {
  if (!track) return;
  switch (track->mode) {
    case TTrack::kRacing:
      RaceWorldStep();
      break;
    case TTrack::kEditing:
    case TTrack::kPaused:
    case TTrack::kEditorMenu:
      track->Update();
      break;
    default:
      break;
  }
}

void RaceStepTail() {
  if (track) track->CheckInput();
  UpdateRadio();
}

void RenderRaceFrame(float tween) {
  // The scale and drawing state are reset first so that nothing set by the last frame's GUI or
  // debug text carries into the scene.
  Cls();
  SetScale(1, 1);
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  if (OpDetail != 0 && stars) stars->draw(originx, originy, -0.01f);
  if (track) {
    track->Draw(tween);
    TParticle::DrawParticlesAll(tween);
    TCar::DrawAll(tween);
    TWeapon::DrawAll(tween);
    track->DrawMiniMap(false);
    track->DrawInfo();
  }
  TScreenMessage::DrawAll();
}
