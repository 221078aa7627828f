/*
 * Turns the GUI's queued events into game actions. CheckQelInput drains the queue through
 * PollInterfaceEvent, sending GadgetSelect events to Select and GadgetAction events to Action.
 * Select tests the source against the front-end gadgets in a fixed order, then against the editor
 * menu's gadgets, then against the rebinding table. The result it threads through tells the
 * caller's loop to end. Both tables hold the addresses of the global gadget pointers, so they stay
 * constant while the gadgets they name are bound at run time.
 */
#include "game/dispatch.h"

#include "common/globals.h"
#include "game/editor_screen.h"
#include "game/exit_button.h"
#include "game/gadgets.h"
#include "game/game_globals.h"
#include "game/leaderboard_screen.h"
#include "game/message_box.h"
#include "game/options.h"
#include "game/race_loop.h"
#include "game/race_setup.h"
#include "gui/qel.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "race/screen_message.h"
#include "track/tile_set.h"
#include "track/track_globals.h"

namespace {

// The rebinding buttons and the controls they rebind.
struct RebindButton {
  // Read through at each event, so the entry follows whatever gadget the global pointer names at
  // that moment.
  qel_TButton** button;
  int32_t control;
};
constexpr RebindButton kRebindButtons[] = {
    {&btn_Options_Left, kControlLeft},   {&btn_Options_Right, kControlRight},
    {&btn_Options_Up, kControlUp},       {&btn_Options_Down, kControlDown},
    {&btn_Options_Pause, kControlPause}, {&btn_Options_Shoot, kControlShoot},
};

// The edit-level buttons of the editor menu and the levels they open.
struct EditLevelButton {
  qel_TButton** button;
  int32_t level;
};
constexpr EditLevelButton kEditLevelButtons[] = {
    {&btn_Editor_ControlsTrack, TTrack::kEditTrack},
    {&btn_Editor_ControlsObjects, TTrack::kEditObjects},
    {&btn_Editor_ControlsCheckPoints, TTrack::kEditCheckPoints},
    {&btn_Editor_ControlsRacingLine, TTrack::kEditRacingLine},
    {&btn_Editor_ControlsPitLane, TTrack::kEditPitLane},
    {&btn_Editor_ControlsWalls, TTrack::kEditWalls},
};

// Back from the editor menu to editing; neither the click that got here nor a key pressed on the
// menu (a Delete, a digit typed into the name field) acts on the track.
void ContinueEditing() {
  FlushMouse();
  FlushKeys();
  if (track) track->mode = TTrack::kEditing;
  ShowMouse();
}

// The editor menu's gadgets. True when the source is one of them (result then set by the exit).
bool SelectInEditorMenu(qel_TGadget* source, int32_t& result) {
  if (IsSource(source, btn_Editor_NewTrack)) {
    if (track) track->EraseTrack();
    // With the name cleared, the next save no longer counts as the same file as the last loaded or
    // saved track, so writing over an existing file asks first.
    gEditorTrackName.clear();
  } else if (IsSource(source, btn_Editor_ControlsBase)) {
    // Each click raises the colour index by one; what happens past the last colour is left to
    // SetTrackColour.
    if (track) track->SetTrackColour(track->i_Colour + 1);
  } else if (IsSource(source, btn_Editor_LoadTrack)) {
    EditorLoadTrack();
  } else if (IsSource(source, btn_Editor_DeleteTrack)) {
    EditorDeleteTrack();
  } else if (IsSource(source, btn_Editor_SaveTrack)) {
    EditorSaveTrack();
  } else if (IsSource(source, btn_Editor_Continue)) {
    ContinueEditing();
  } else if (IsSource(source, btn_Editor_Exit)) {
    result = EditorExit();
  } else {
    for (const EditLevelButton& edit : kEditLevelButtons)
      if (IsSource(source, *edit.button)) {
        // The palette starts again at its first entry.
        if (track) track->editlevel = edit.level;
        TTileSet::selectedtile = 0;
        if (track && track->tileset) track->tileset->page = 0;
        ContinueEditing();
        return true;
      }
    // False lets Select go on to the options' OK button and the rebinding buttons.
    return false;
  }
  return true;
}

// A pressed button or a clicked row: the action of the first gadget that is the source. Gives
// the new result, or result unchanged.
int32_t Select(qel_TGadget* source, int32_t result) {
  if (IsSource(source, btn_ExitGame)) {
    result = ExitButton();
    AppLog("ExitButton");
  } else if (IsSource(source, btn_Tournament)) {
    TScreenMessage::ClearAll();
    ButtonTournament();
  } else if (IsSource(source, btn_QuickRace)) {
    TScreenMessage::ClearAll();
    qel_SetScreen("screen_chooseracetype", 1);
  } else if (IsSource(source, btn_Options)) {
    TScreenMessage::ClearAll();
    SetUpScreen_Options();
  } else if (IsSource(source, btn_Editor)) {
    TScreenMessage::ClearAll();
    TrackEditor();
  } else if (IsSource(source, btn_NormalRace)) {
    // Only the normal race brings back the leaderboard button of the race info.
    gRaceType = kRaceNormal;
    qel_SetScreen("screen_choosedifficulty", 1);
    ShowGadget(btn_RaceInfoLeaderboards);
  } else if (IsSource(source, btn_Eliminator)) {
    ButtonEliminator();
  } else if (IsSource(source, btn_Survival)) {
    ButtonSurvival();
  } else if (IsSource(source, btn_Difficulty_Easy)) {
    // The three difficulty buttons pass 1 to 3, from Easy to Hard.
    ButtonChooseDifficulty(1);
  } else if (IsSource(source, btn_Difficulty_Normal)) {
    ButtonChooseDifficulty(2);
  } else if (IsSource(source, btn_Difficulty_Hard)) {
    ButtonChooseDifficulty(3);
  } else if (IsSource(source, btn_ChooseShip_OK)) {
    ButtonChooseShip();
  } else if (IsSource(source, btn_ChooseTrack_OK)) {
    ButtonChooseTrack();
  } else if (IsSource(source, tbl_ChooseTrack)) {
    // A click on a row loads that track at once, before the OK button is pressed.
    if (track) track->LoadTrack(tbl_ChooseTrack->GetText(-2, 0), false);
  } else if (IsSource(source, btn_ChooseTournament_OK)) {
    ButtonChooseTournament();
  } else if (IsSource(source, btn_RacePausedContinue)) {
    if (track) track->Pause();
  } else if (IsSource(source, btn_RacePausedOptions)) {
    SetUpScreen_Options();
  } else if (IsSource(source, btn_RacePausedQuit)) {
    // Only Yes (1) quits: the race type marks the quit, the track quits, the start screen shows
    // and the loop ends.
    if (DoMessage("CMESSAGE_QUITRACE", kQuestion) == 1) {
      gRaceType = kRaceQuit;
      if (track) track->Quit();
      result = 1;
      qel_SetScreen("screen_start", 1);
    }
  } else if (IsSource(source, btn_RaceInfoLeaderboards)) {
    result = ButtonLeaderboards();
  } else if (IsSource(source, btn_RaceInfoContinue)) {
    // Continuing from the race results quits the track before ending the loop; the tournament
    // info's continue only ends it.
    if (track) track->Quit();
    result = 1;
  } else if (IsSource(source, btn_TournamentInfoContinue)) {
    result = 1;
  } else if (IsSource(source, btn_Leaderboard_Refresh)) {
    // The leaderboard is fetched again for the track now loaded.
    if (track) RetrieveLeaderboard(track->name);
  } else if (IsSource(source, btn_Leaderboard_Upload)) {
    SubmitLaptime();
  } else if (IsSource(source, btn_Leaderboard_OK)) {
    result = 1;
  } else if (SelectInEditorMenu(source, result)) {
    // a button of the editor menu
  } else if (IsSource(source, btn_Options_OK)) {
    ButtonOptionsOK();
  } else {
    // The first rebinding button that matches rebinds its control, and the break stops the search
    // there.
    for (const RebindButton& rebind : kRebindButtons)
      if (IsSource(source, *rebind.button)) {
        RebindControl(rebind.control);
        break;
      }
  }
  return result;
}

// A changed option of the options screen.
void Action(qel_TGadget* source) {
  // Check boxes only set their flag. Sliders set their option and then rebuild the options panel,
  // so the panel's captions follow the new value.
  if (IsSource(source, chk_Options_Map)) {
    OpMap = chk_Options_Map->GetState();
  } else if (IsSource(source, chk_Options_BombZoom)) {
    OpBombZoom = chk_Options_BombZoom->GetState();
  } else if (IsSource(source, sld_Options_Laps)) {
    GetOpLaps(sld_Options_Laps->GetValue());
    SetUpPanel_Options();
  } else if (IsSource(source, sld_Options_View)) {
    OpView = sld_Options_View->GetValue();
    SetUpPanel_Options();
  } else if (IsSource(source, sld_Options_SoundFX)) {
    // The slider counts tenths: a value of 7 sets the volume to 0.7.
    OpVolumeFX = static_cast<float>(sld_Options_SoundFX->GetValue()) / 10.0f;
    SetUpPanel_Options();
  } else if (IsSource(source, sld_Options_Music)) {
    OpVolumeMusic = static_cast<float>(sld_Options_Music->GetValue()) / 10.0f;
    SetUpPanel_Options();
  }
}

}  // namespace

void PlayInterfaceSound(const TSound& sound) {
  if (ChannelPlaying(chn_FX) == 0) PlaySound(sound, chn_FX);
}

int PollInterfaceEvent() {
  int id = qel_PollEvent();
  if (id == qel_TEvent::GADGETOPEN || id == qel_TEvent::GADGETCLOSE) PlayInterfaceSound(snd_Open);
  if (id == qel_TEvent::GADGETSELECT) PlayInterfaceSound(snd_Click);
  return id;
}

int32_t CheckQelInput() {
  int32_t result = 0;
  // The loop runs until the poll gives 0 for an empty queue.
  while (int id = PollInterfaceEvent()) {
    // The result carries over from event to event, so when several selects arrive in one drain,
    // the last action that sets it wins.
    if (id == qel_TEvent::GADGETSELECT) result = Select(qel_EventSource(), result);
    if (id == qel_TEvent::GADGETACTION) Action(qel_EventSource());
  }
  return result;
}
