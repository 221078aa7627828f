/*
 * Keeps the player's options in the Op* globals, backed by the single database row with id 1.
 * LoadOptions reads that row, and SaveOptions writes it back, creating the row first if needed.
 * SetUpPanel_Options fills the options screen's sliders, checkboxes and control buttons from the
 * globals. GetOpLaps and SetOpLaps convert between laps and the laps slider's positions.
 * ButtonOptionsOK saves and returns to the paused race or the start screen. RebindControl replaces
 * one control's binding and then rebuilds the panel so it shows the new binding.
 */
#include "game/options.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/db_values.h"
#include "common/gadget_helpers.h"
#include "common/globals.h"
#include "game/control_bindings.h"
#include "game/gadgets.h"
#include "game/message_box.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/text.h"
#include "race/screen_message.h"
#include "track/track_globals.h"

namespace {

constexpr int kOptionsRow = 1;
constexpr int32_t kEscape = 27;

// The laps of the laps slider's positions 1 to 5.
constexpr std::array<int32_t, 5> kLaps{3, 5, 7, 10, 15};

// The stored controls: column and index of OpControls.
struct StoredControl {
  const char* column;
  int32_t control;
};
// SaveOptions appends these in this order as ?7 to ?12 of its UPDATE, so the order here must stay
// keyleft, keyright, keyup, keydown, keypause, keyshoot.
constexpr StoredControl kStoredControls[] = {
    {"keyleft", kControlLeft}, {"keyright", kControlRight}, {"keyup", kControlUp},
    {"keydown", kControlDown}, {"keypause", kControlPause}, {"keyshoot", kControlShoot},
};

bool Paused() {
  return track && track->mode == TTrack::kPaused;
}

// Empties the GUI event queue so that no stale event acts on the rebuilt panel.
void DropEvents() {
  while (qel_PollEvent()) {
  }
}

// A volume's slider position: the whole number nearest to ten times it.
int32_t VolumePosition(float volume) {
  // A NaN or infinite volume maps to 0. The clamp keeps the product within int range before
  // rounding. For example, 0.75 becomes 7.5, which lround makes 8.
  if (!std::isfinite(volume)) return 0;
  return static_cast<int32_t>(std::lround(std::clamp(volume, -1000.0f, 1000.0f) * 10.0f));
}

// A volume slider and its label: the label shows the slider's value (kept within 0 to 10) in
// per cent.
void ShowVolume(qel_TSlider* slider, qel_TLabel* label, float volume) {
  int32_t position = VolumePosition(volume);
  SetUpSlider(slider, 0, 10, position, 1);
  // The slider's own value is read back and then clamped to 0 to 10 for the label. A volume of 1.5
  // gives position 15 but shows "100%".
  if (slider) position = slider->GetValue();
  position = std::clamp(position, 0, 10);
  SetLabelText(label, IntToString(position * 10) + "%");
}

}  // namespace

int32_t LoadOptions() {
  AppLog("LoadOptions");
  // When the id read for row 1 is not 1, the row is treated as missing and the globals keep their
  // start values.
  if (GetDatabaseInt("id", "options", kOptionsRow) != kOptionsRow) {
    AppLog("WARNING! >>>>>>>>>>>> No stored options: the start values stay");
  } else {
    OpLaps = GetDatabaseInt("laps", "options", kOptionsRow);
    OpView = GetDatabaseInt("view", "options", kOptionsRow);
    OpMap = GetDatabaseInt("map", "options", kOptionsRow);
    OpBombZoom = GetDatabaseInt("bombzoom", "options", kOptionsRow);
    OpVolumeFX = GetDatabaseFloat("volfx", "options", kOptionsRow);
    OpVolumeMusic = GetDatabaseFloat("volmusic", "options", kOptionsRow);
    for (const StoredControl& stored : kStoredControls)
      OpControls[static_cast<size_t>(stored.control)] =
          GetDatabaseInt(stored.column, "options", kOptionsRow);
  }
  // An unbound pause control falls back to Escape, whether or not a stored row was found.
  if (OpControls[kControlPause] == 0) OpControls[kControlPause] = kEscape;
  SetChannelVolume(chn_FX, OpVolumeFX);
  return 0;
}

bool SaveOptions() {
  // These first six values become ?1 to ?6 in the UPDATE's order: laps, view, volfx, volmusic,
  // map, bombzoom.
  std::vector<std::string> values = {IntToString(OpLaps),       IntToString(OpView),
                                     FloatToString(OpVolumeFX), FloatToString(OpVolumeMusic),
                                     IntToString(OpMap),        IntToString(OpBombZoom)};
  for (const StoredControl& stored : kStoredControls)
    values.push_back(IntToString(OpControls[static_cast<size_t>(stored.control)]));
  const std::vector<DbWriteStep> steps = {
      // A database without its options row gets the first run's row, then the player's values.
      {"INSERT OR IGNORE INTO options (id, laps, view, volfx, volmusic, map, bombzoom, keyleft, "
       "keyright, keyup, keydown, keypause, keyshoot) "
       "VALUES (1, 5, 3, 1, 1, 1, 0, 37, 39, 38, 40, 27, 88)",
       {}},
      {"UPDATE options SET laps = ?1, view = ?2, volfx = ?3, volmusic = ?4, map = ?5, "
       "bombzoom = ?6, keyleft = ?7, keyright = ?8, keyup = ?9, keydown = ?10, keypause = ?11, "
       "keyshoot = ?12 WHERE id = 1",
       values},
  };
  int changed = 0;
  // Success needs the write to succeed and to report more than 0 changed rows. An update that
  // touched no row counts as a failure and leads to the notice.
  if (WriteDatabase(steps, &changed) && changed > 0) return true;
  ReportDatabaseError("The options were not saved");
  DoMessage("CMESSAGE_OPTIONSNOTSAVED", kNotice);
  return false;
}

int32_t SetUpScreen_Options() {
  AppLog("SetUpScreen_Options");
  qel_SetScreen("screen_options", 1);
  SetUpPanel_Options();
  return 0;
}

int32_t SetUpPanel_Options() {
  AppLog("SetUpPanel_Options");
  TScreenMessage::ClearAll();
  DropEvents();
  ShowGadget(btn_Options_OK);
  HideGadget(chk_Options_FullScreen);
  SetChannelVolume(chn_FX, OpVolumeFX);
  SetChannelVolume(chn_Music, OpVolumeMusic);
  // While a race is paused the laps slider is hidden and the track scale is refreshed.
  if (Paused()) {
    HideGadget(sld_Options_Laps);
    track->UpdateTrackScale();
  } else {
    ShowGadget(sld_Options_Laps);
  }

  AppLog("Set Up Sliders");
  // SetOpLaps returns 0 when OpLaps is not one of kLaps. For example, a stored 4 gives position 0.
  SetUpSlider(sld_Options_Laps, 1, 5, SetOpLaps(), 1);
  SetUpSlider(sld_Options_View, 1, 5, OpView, 1);
  if (chk_Options_Map) chk_Options_Map->SetState(OpMap);
  if (chk_Options_BombZoom) chk_Options_BombZoom->SetState(OpBombZoom);
  SetLabelText(lbl_Options_Laps, IntToString(OpLaps));
  SetLabelText(lbl_Options_View, GetStringView());
  ShowVolume(sld_Options_SoundFX, lbl_Options_SoundFX, OpVolumeFX);
  ShowVolume(sld_Options_Music, lbl_Options_Music, OpVolumeMusic);

  AppLog("Update Control Buttons");
  const std::array<std::pair<qel_TButton*, int32_t>, 6> buttons{{
      {btn_Options_Left, kControlLeft},
      {btn_Options_Right, kControlRight},
      {btn_Options_Up, kControlUp},
      {btn_Options_Down, kControlDown},
      {btn_Options_Pause, kControlPause},
      {btn_Options_Shoot, kControlShoot},
  }};
  // Each button's caption shows the current binding of its control.
  for (const auto& [button, control] : buttons) SetButtonText(button, GetButtonLabel(control));
  // The queue is drained again once the gadgets are set, so the panel starts with no pending
  // events.
  DropEvents();
  AppLog("PanelSetupComplete");
  return 0;
}

// Positions 1 to 5 pick from kLaps, so position 4 sets 10 laps. Any other position leaves OpLaps
// unchanged.
int32_t GetOpLaps(int32_t position) {
  if (position >= 1 && position <= static_cast<int32_t>(kLaps.size()))
    OpLaps = kLaps[static_cast<size_t>(position - 1)];
  return 0;
}

int32_t SetOpLaps() {
  for (size_t i = 0; i < kLaps.size(); ++i)
    if (kLaps[i] == OpLaps) return static_cast<int32_t>(i) + 1;
  return 0;
}

std::string GetStringView() {
  static constexpr const char* kViews[] = {"Very Low", "Low", "Medium", "High", "Very High"};
  // Views 1 to 5 get localised names. Any other value is shown as its number, so 7 shows as "7".
  if (OpView >= 1 && OpView <= 5) return LocaleText(kViews[OpView - 1]);
  return IntToString(OpView);
}

int32_t ButtonOptionsOK() {
  // The screen changes even when saving fails; the failure notice has already been answered by
  // then.
  SaveOptions();
  qel_SetScreen(Paused() ? "screen_racepaused" : "screen_start", 1);
  return 0;
}

void RebindControl(int32_t control) {
  const int32_t code = GetNewControl();
  // A wait that ran out or that a close request cut short keeps the binding as it was: a control
  // left unbound could no longer steer the ship.
  if (code != 0 && !QuitRequested()) OpControls[static_cast<size_t>(control)] = code;
  // Flushing the keys and joysticks after the wait keeps the press that chose the binding from
  // acting again.
  FlushKeys();
  FlushJoy(-1);
  CheckControls(control);
  // The panel is rebuilt so the button captions show the new binding.
  SetUpPanel_Options();
}
