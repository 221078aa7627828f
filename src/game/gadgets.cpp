/*
 * Binds the game's gadget globals to gadgets of the loaded GUI files. Each global's address sits
 * in kGlobals at the same row as its path and kind in kGadgetPaths, and a static_assert checks
 * that the kinds agree. Bind resolves one row through GetGadgetAs, which leaves the global null
 * and logs a warning when the gadget is missing or of another kind. NeedGameScreensAndPanels asks
 * the GUI for every screen and panel. BindFirstGadgets covers rows 0 to 16 and makes the exit
 * button, and BindGadgets covers row 17 to the end.
 */
#include "game/gadgets.h"

#include <array>
#include <set>
#include <string>
#include <variant>

#include "common/globals.h"
#include "game/gadget_paths.h"
#include "game/race_finish.h"
#include "gui/qel.h"
#include "platform/log.h"
#include "race/race_info_table.h"

// Not in kGadgetPaths: only BindFirstGadgets sets it, by making the button inside pan_ExitGame.
// Every global here starts null and stays null until its row is bound.
qel_TButton* btn_ExitGame = nullptr;
qel_TPanel* pan_ExitGame = nullptr;
qel_TLabel* lbl_Title = nullptr;
qel_TLabel* lbl_Version = nullptr;
qel_TButton* btn_QuickRace = nullptr;
qel_TButton* btn_Tournament = nullptr;
qel_TButton* btn_Options = nullptr;
qel_TButton* btn_Editor = nullptr;
qel_TButton* btn_NormalRace = nullptr;
qel_TButton* btn_Eliminator = nullptr;
qel_TButton* btn_Survival = nullptr;
qel_TButton* btn_Difficulty_Easy = nullptr;
qel_TButton* btn_Difficulty_Normal = nullptr;
qel_TButton* btn_Difficulty_Hard = nullptr;
qel_TTable* tbl_ChooseTrack = nullptr;
qel_TButton* btn_ChooseTrack_OK = nullptr;
qel_TTable* tbl_ChooseTournament = nullptr;
qel_TButton* btn_ChooseTournament_OK = nullptr;
qel_TTable* tbl_ChooseShip = nullptr;
qel_TButton* btn_ChooseShip_OK = nullptr;
qel_TPanel* pan_RacePaused = nullptr;
qel_TButton* btn_RacePausedQuit = nullptr;
qel_TButton* btn_RacePausedOptions = nullptr;
qel_TButton* btn_RacePausedReplay = nullptr;
qel_TButton* btn_RacePausedContinue = nullptr;
qel_TPanel* pan_RaceInfo = nullptr;
qel_TLabel* lbl_RaceInfo_Title = nullptr;
qel_TTable* tbl_RaceInfo = nullptr;
qel_TButton* btn_RaceInfoLeaderboards = nullptr;
qel_TButton* btn_RaceInfoContinue = nullptr;
qel_TPanel* pan_TournamentInfo = nullptr;
qel_TLabel* lbl_TournamentInfo_Title = nullptr;
qel_TTable* tbl_TournamentInfo = nullptr;
qel_TButton* btn_TournamentInfoContinue = nullptr;
qel_TButton* btn_Editor_ControlsBase = nullptr;
qel_TButton* btn_Editor_ControlsTrack = nullptr;
qel_TButton* btn_Editor_ControlsObjects = nullptr;
qel_TButton* btn_Editor_ControlsCheckPoints = nullptr;
qel_TButton* btn_Editor_ControlsRacingLine = nullptr;
qel_TButton* btn_Editor_ControlsPitLane = nullptr;
qel_TButton* btn_Editor_ControlsWalls = nullptr;
qel_TButton* btn_Editor_NewTrack = nullptr;
qel_TPanel* pan_Editor_LoadTrack = nullptr;
qel_TTable* tbl_Editor_LoadTrack = nullptr;
qel_TButton* btn_Editor_LoadTrack = nullptr;
qel_TButton* btn_Editor_DeleteTrack = nullptr;
qel_TTextField* txt_Editor_TrackName = nullptr;
qel_TButton* btn_Editor_SaveTrack = nullptr;
qel_TButton* btn_Editor_Continue = nullptr;
qel_TButton* btn_Editor_Exit = nullptr;
qel_TButton* btn_Editor_Help = nullptr;
qel_TPanel* pan_Options = nullptr;
qel_TSlider* sld_Options_Laps = nullptr;
qel_TSlider* sld_Options_View = nullptr;
qel_TLabel* lbl_Options_Laps = nullptr;
qel_TLabel* lbl_Options_View = nullptr;
qel_TCheckBox* chk_Options_Map = nullptr;
qel_TCheckBox* chk_Options_FullScreen = nullptr;
qel_TCheckBox* chk_Options_BombZoom = nullptr;
qel_TSlider* sld_Options_SoundFX = nullptr;
qel_TSlider* sld_Options_Music = nullptr;
qel_TLabel* lbl_Options_SoundFX = nullptr;
qel_TLabel* lbl_Options_Music = nullptr;
qel_TButton* btn_Options_Left = nullptr;
qel_TButton* btn_Options_Right = nullptr;
qel_TButton* btn_Options_Up = nullptr;
qel_TButton* btn_Options_Down = nullptr;
qel_TButton* btn_Options_Pause = nullptr;
qel_TButton* btn_Options_Shoot = nullptr;
qel_TButton* btn_Options_OK = nullptr;
qel_TTable* tbl_Leaderboard = nullptr;
qel_TButton* btn_Leaderboard_Refresh = nullptr;
qel_TButton* btn_Leaderboard_Upload = nullptr;
qel_TButton* btn_Leaderboard_OK = nullptr;
qel_TLabel* lbl_Leaderboard_Time = nullptr;
qel_TPanel* pan_MessageBoxBack = nullptr;
qel_TPanel* pan_MessageBoxFore = nullptr;
qel_TLabel* lbl_MessageBox_Description = nullptr;
qel_TButton* btn_MessageBox_Yes = nullptr;
qel_TButton* btn_MessageBox_No = nullptr;
qel_TTextField* txt_MessageBox_Txt = nullptr;

namespace {

// A bound global, by its kind; the alternatives follow GadgetKind's order.
using GadgetGlobal = std::variant<qel_TPanel**, qel_TButton**, qel_TLabel**, qel_TTable**,
                                  qel_TSlider**, qel_TCheckBox**, qel_TTextField**>;

// The globals of kGadgetPaths, row by row.
constexpr std::array<GadgetGlobal, kGadgetPaths.size()> kGlobals{{
    &pan_ExitGame,
    &lbl_Title,
    &lbl_Version,
    &btn_QuickRace,
    &btn_Tournament,
    &btn_Options,
    &btn_Editor,
    &btn_NormalRace,
    &btn_Eliminator,
    &btn_Survival,
    &btn_Difficulty_Easy,
    &btn_Difficulty_Normal,
    &btn_Difficulty_Hard,
    &tbl_ChooseTrack,
    &btn_ChooseTrack_OK,
    &tbl_ChooseTournament,
    &btn_ChooseTournament_OK,
    &tbl_ChooseShip,
    &btn_ChooseShip_OK,
    &pan_RacePaused,
    &btn_RacePausedQuit,
    &btn_RacePausedOptions,
    &btn_RacePausedReplay,
    &btn_RacePausedContinue,
    &pan_RaceInfo,
    &lbl_RaceInfo_Title,
    &tbl_RaceInfo,
    &btn_RaceInfoLeaderboards,
    &btn_RaceInfoContinue,
    &pan_TournamentInfo,
    &lbl_TournamentInfo_Title,
    &tbl_TournamentInfo,
    &btn_TournamentInfoContinue,
    &btn_Editor_ControlsBase,
    &btn_Editor_ControlsTrack,
    &btn_Editor_ControlsObjects,
    &btn_Editor_ControlsCheckPoints,
    &btn_Editor_ControlsRacingLine,
    &btn_Editor_ControlsPitLane,
    &btn_Editor_ControlsWalls,
    &btn_Editor_NewTrack,
    &pan_Editor_LoadTrack,
    &tbl_Editor_LoadTrack,
    &btn_Editor_LoadTrack,
    &btn_Editor_DeleteTrack,
    &txt_Editor_TrackName,
    &btn_Editor_SaveTrack,
    &btn_Editor_Continue,
    &btn_Editor_Exit,
    &btn_Editor_Help,
    &pan_Options,
    &sld_Options_Laps,
    &sld_Options_View,
    &lbl_Options_Laps,
    &lbl_Options_View,
    &chk_Options_Map,
    &chk_Options_FullScreen,
    &chk_Options_BombZoom,
    &sld_Options_SoundFX,
    &sld_Options_Music,
    &lbl_Options_SoundFX,
    &lbl_Options_Music,
    &btn_Options_Left,
    &btn_Options_Right,
    &btn_Options_Up,
    &btn_Options_Down,
    &btn_Options_Pause,
    &btn_Options_Shoot,
    &btn_Options_OK,
    &tbl_Leaderboard,
    &btn_Leaderboard_Refresh,
    &btn_Leaderboard_Upload,
    &btn_Leaderboard_OK,
    &lbl_Leaderboard_Time,
    &pan_MessageBoxBack,
    &pan_MessageBoxFore,
    &lbl_MessageBox_Description,
    &btn_MessageBox_Yes,
    &btn_MessageBox_No,
    &txt_MessageBox_Txt,
}};

// Works because GadgetGlobal lists its alternatives in GadgetKind's order: a qel_TButton** has
// variant index 1, which matches kButton's value 1. Only kinds are compared. Two globals of the
// same kind swapped between rows still pass, and they would bind to each other's gadgets.
constexpr bool KindsAgree() {
  for (size_t i = 0; i < kGlobals.size(); ++i)
    if (kGlobals[i].index() != static_cast<size_t>(kGadgetPaths[i].kind)) return false;
  return true;
}
static_assert(KindsAgree(), "each global holds the kind its path must have");

// Rows of kGadgetPaths: the title labels come after the exit button, the ship list starts the
// second stretch.
constexpr size_t kTitleRow = 1;
// The row of "pan_title/lbl_version", bound on its own so that its text can be set at once.
constexpr size_t kVersionRow = 2;
// Row 17 is "pan_chooseship/tbl_ships"; rows 3 to 16 (start screen to the tournament list's OK) go
// to BindFirstGadgets' loop. Inserting or moving rows of kGadgetPaths before row 17 means these
// numbers must move too.
constexpr size_t kSecondStretch = 17;

// std::visit hands over the global's own pointer type, and stripping both pointer levels gives the
// gadget class. For row 13, a qel_TTable**, this calls
// GetGadgetAs<qel_TTable>("pan_choosetrack/tbl_tracks") and stores the result, null included.
void Bind(size_t row) {
  std::visit(
      [row](auto** global) {
        using Gadget = std::remove_pointer_t<std::remove_pointer_t<decltype(global)>>;
        *global = GetGadgetAs<Gadget>(std::string(kGadgetPaths[row].path));
      },
      kGlobals[row]);
}

}  // namespace

template <class T>
T* GetGadgetAs(const std::string& path) {
  // A gadget that exists but is of another class also casts to null, so a kind mismatch in the GUI
  // files gives the same warning and null global as a missing gadget.
  T* gadget = dynamic_cast<T*>(qel_GetGadget(path));
  if (!gadget) AppLog("WARNING! >>>>>>>>>>>> Gadget not found: " + path);
  return gadget;
}

// The template body lives only in this file, so these seven explicit instantiations are the only
// kinds other files can call GetGadgetAs with; any other T fails to link.
template qel_TPanel* GetGadgetAs<qel_TPanel>(const std::string&);
template qel_TButton* GetGadgetAs<qel_TButton>(const std::string&);
template qel_TLabel* GetGadgetAs<qel_TLabel>(const std::string&);
template qel_TTable* GetGadgetAs<qel_TTable>(const std::string&);
template qel_TSlider* GetGadgetAs<qel_TSlider>(const std::string&);
template qel_TCheckBox* GetGadgetAs<qel_TCheckBox>(const std::string&);
template qel_TTextField* GetGadgetAs<qel_TTextField>(const std::string&);

// After the 12 screens, each panel is asked for once. A panel is the path up to its first "/", or
// the whole path when it has none (find gives npos and substr keeps everything). The set stops
// "pan_options", which heads 19 rows, from being asked 19 times.
void NeedGameScreensAndPanels() {
  for (const ScreenFile& screen : kScreenFiles)
    qel_NeedScreen(std::string(screen.screen), std::string(screen.file));
  std::set<std::string> panels;
  for (const GadgetPath& gadget : kGadgetPaths) {
    const std::string panel(gadget.path.substr(0, gadget.path.find('/')));
    if (panels.insert(panel).second) qel_NeedPanel(panel);
  }
}

void BindFirstGadgets() {
  // The exit panel comes first because the exit button is made inside it.
  Bind(0);
  // Reset first, so that a missing exit panel leaves no button: every later use of btn_ExitGame
  // must allow null.
  btn_ExitGame = nullptr;
  if (pan_ExitGame)
    btn_ExitGame =
        qel_CreateImageButton("btn_ExitGame", gAppLoc + "Skin/Graphics/Buttons/QuitSmall.png", 7, 7,
                              16, 16, pan_ExitGame);
  Bind(kTitleRow);
  Bind(kVersionRow);
  // Null-safe: a missing version label only leaves the warning from Bind.
  SetLabelText(lbl_Version, gVersion);
  for (size_t row = kVersionRow + 1; row < kSecondStretch; ++row) Bind(row);
}

void BindGadgets() {
  for (size_t row = kSecondStretch; row < kGadgetPaths.size(); ++row) Bind(row);
  // Installed only after every row from the ship list on, the race-information table included, has
  // been bound.
  SetRaceInfoTableHandler(FillRaceInfoTable);
}

// The null test keeps an unbound global from matching: IsSource(nullptr, btn_Options) with
// btn_Options null is false, not true.
bool IsSource(const qel_TGadget* source, const qel_TGadget* gadget) {
  return gadget != nullptr && source == gadget;
}

// Each of these helpers does nothing for null, so callers need not test globals that may have
// stayed unbound.
void ShowGadget(qel_TGadget* gadget) {
  if (gadget) gadget->Show();
}

void HideGadget(qel_TGadget* gadget) {
  if (gadget) gadget->Hide();
}

void SetLabelText(qel_TLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetButtonText(qel_TButton* button, const std::string& text) {
  if (button) button->SetText(text);
}
