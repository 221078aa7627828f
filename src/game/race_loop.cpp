#include "game/race_loop.h"

#include <algorithm>

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "game/dispatch.h"
#include "game/editor_screen.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/message_box.h"
#include "game/race_frame.h"
#include "game/screenshot.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/screen_message.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

constexpr int kKeyF5 = 116;
constexpr int32_t kOwedLaps = 99;      // eliminator and survival races run until one ship is left
constexpr int32_t kEditorLaps = 1000;  // a test drive of an edited track never runs out of laps

// The GUI over the race or the editor: white, alpha blending, scale 1.
void DrawGui() {
  ResetDrawing(255, 255, 255, 1.0f, kAlphaBlend);
  SetScale(1, 1);
  qel_Refresh();
}

// Everything but the racing scene, which RenderRaceFrame draws whole.
void DrawByMode(float tween) {
  Cls();
  ResetDrawing(255, 255, 255, 1.0f, kLightBlend);
  if (track) {
    switch (track->mode) {
      case TTrack::kEditing:
        track->Draw(tween);
        track->DrawMiniMap(false);
        break;
      case TTrack::kEditorMenu:
        track->Draw(tween);
        DrawGui();
        break;
      case TTrack::kPaused:
        track->Draw(1.0f);
        TCar::DrawAll(1.0f);
        track->DrawMiniMap(false);
        track->DrawInfo();
        DrawGui();
        break;
      default:
        break;
    }
  }
  TScreenMessage::DrawAll();
}

// The end of a run that a close request cut short: as Quit Race or the editor's exit leave it,
// with nothing of the race kept (TTrack::Quit sees the request).
void EndRunForQuit() {
  AppLog("RaceEngine Finished: the game was asked to end");
  if (!track) return;
  if (track->mode == TTrack::kRacing || track->mode == TTrack::kPaused) gRaceType = kRaceQuit;
  track->editing = false;
  if (track->mode != TTrack::kEnded) track->Quit();
  qel_SetScreen("screen_start", 1);
}

}  // namespace

int32_t RaceEngine() {
  AppLog("RaceEngine");
  // A step length of at least 1 ms, so a clock that moves always ends the steps of a pass.
  const int32_t step = std::max(update_time, 1);
  int32_t t = MilliSecs();
  for (;;) {
    gMillisecs = MilliSecsSince(gStartTime);
    const int32_t dt = MilliSecsSince(t);
    t = MilliSecs();
    execution_time += dt;
    while (execution_time >= step) {
      RaceModeStep();
      if (CheckQelInput() != 0) {
        AppLog("RaceEngine Finished");
        return 0;
      }
      // A close request, also one that came while a box of the dispatch waited, ends the run.
      if (QuitRequested()) {
        EndRunForQuit();
        return 0;
      }
      RaceStepTail();
      execution_time -= step;
    }
    Render(static_cast<float>(execution_time) / static_cast<float>(step));
  }
}

int32_t Render(float tween) {
  if (MilliSecsSince(lastframetime) > 1000) {
    lastframetime = MilliSecs();
    fps = framecount;
    framecount = 0;
  }
  if (track && track->mode == TTrack::kRacing)
    RenderRaceFrame(tween);
  else
    DrawByMode(tween);
  if (gDebugMode != 0) {
    ResetDrawing(255, 255, 255, 1.0f, kLightBlend);
    SetScale(1, 1);
    DrawMyText("Fps: " + IntToString(fps), 50, static_cast<float>(screenH - 30), 0, 0, 1, 1);
  }
  ++framecount;
  // Taken before the frame is shown, while the back buffer still holds it.
  if (KeyHit(kKeyF5) != 0) SaveScreenshot();
  Flip(1);
  return 0;
}

int32_t Race(const std::string& track_name) {
  AppLog("Race:" + track_name);
  if (!track) return 0;
  track->mode = TTrack::kRacing;
  track->racestatus = 0;
  if (!track->LoadTrack(track_name, true)) {
    AppLog("WARNING! >>>>>>>>>>>> No race: the track " + track_name +
           " could not be loaded or has no starting grid");
    track->mode = TTrack::kEnded;
    DoMessage("CMESSAGE_TRACKNOTLOADED", kNotice, track_name);
    gRaceType = kRaceQuit;
    return 0;
  }
  if (gRaceType == kRaceNormal || gRaceType == kRaceTournament)
    track->totallaps = OpLaps;
  else if (gRaceType == kRaceEliminator || gRaceType == kRaceSurvival)
    track->totallaps = kOwedLaps;
  RaceEngine();
  return 0;
}

int32_t TrackEditor() {
  TScreenMessage::ClearAll();
  SetImageFont(fnt_Small);
  // Silent while editing; the menu loop brings the music back afterwards.
  SetChannelVolume(chn_Music, 0);
  // The editor opens on whatever the track holds.
  if (track) {
    track->mode = TTrack::kEditorMenu;
    track->racestatus = 1;
    track->editing = true;
    track->scale = 1.0f;
    track->totallaps = kEditorLaps;
  }
  SetScale(1, 1);
  ShowMouse();
  FlushMouse();
  if (txt_Editor_TrackName) txt_Editor_TrackName->SetText(LocaleText("New Track"));
  gEditorTrackName.clear();
  SetUpScreen_Editor();
  RaceEngine();
  SetImageFont(fnt_Medium);
  return 0;
}
