// The gadgets of the GUI files that the game works with, each bound once at start-up to a global
// by its path (game/gadget_paths.h), and the small exit button that the game makes itself. A
// global whose gadget the GUI files lack, or hold as another kind, stays null: every use of one
// goes through the null-safe helpers below or tests it first.
#pragma once

#include <string>

class qel_TGadget;
class qel_TPanel;
class qel_TButton;
class qel_TLabel;
class qel_TTable;
class qel_TSlider;
class qel_TCheckBox;
class qel_TTextField;

// The game's version, shown on the title.
inline constexpr const char* gVersion = "v1.0";

// The exit panel, the title and the start screen.
extern qel_TPanel* pan_ExitGame;
// Made by the game inside pan_ExitGame: the exit button on the start screen, the back button on
// the options and the race set-up screens.
extern qel_TButton* btn_ExitGame;
extern qel_TLabel* lbl_Title;
extern qel_TLabel* lbl_Version;
extern qel_TButton* btn_QuickRace;
extern qel_TButton* btn_Tournament;
extern qel_TButton* btn_Options;
extern qel_TButton* btn_Editor;

// The race type, the difficulty, the track list and the tournament list.
extern qel_TButton* btn_NormalRace;
extern qel_TButton* btn_Eliminator;
extern qel_TButton* btn_Survival;
extern qel_TButton* btn_Difficulty_Easy;
extern qel_TButton* btn_Difficulty_Normal;
extern qel_TButton* btn_Difficulty_Hard;
extern qel_TTable* tbl_ChooseTrack;
extern qel_TButton* btn_ChooseTrack_OK;
extern qel_TTable* tbl_ChooseTournament;
extern qel_TButton* btn_ChooseTournament_OK;

// The ship list, the pause menu, the race results and the tournament standings.
extern qel_TTable* tbl_ChooseShip;
extern qel_TButton* btn_ChooseShip_OK;
extern qel_TPanel* pan_RacePaused;
extern qel_TButton* btn_RacePausedQuit;
extern qel_TButton* btn_RacePausedOptions;
extern qel_TButton* btn_RacePausedReplay;
extern qel_TButton* btn_RacePausedContinue;
extern qel_TPanel* pan_RaceInfo;
extern qel_TLabel* lbl_RaceInfo_Title;
extern qel_TTable* tbl_RaceInfo;
extern qel_TButton* btn_RaceInfoLeaderboards;
extern qel_TButton* btn_RaceInfoContinue;
extern qel_TPanel* pan_TournamentInfo;
extern qel_TLabel* lbl_TournamentInfo_Title;
extern qel_TTable* tbl_TournamentInfo;
extern qel_TButton* btn_TournamentInfoContinue;

// The track editor's menu.
extern qel_TButton* btn_Editor_ControlsBase;
extern qel_TButton* btn_Editor_ControlsTrack;
extern qel_TButton* btn_Editor_ControlsObjects;
extern qel_TButton* btn_Editor_ControlsCheckPoints;
extern qel_TButton* btn_Editor_ControlsRacingLine;
extern qel_TButton* btn_Editor_ControlsPitLane;
extern qel_TButton* btn_Editor_ControlsWalls;
extern qel_TButton* btn_Editor_NewTrack;
extern qel_TPanel* pan_Editor_LoadTrack;
extern qel_TTable* tbl_Editor_LoadTrack;
extern qel_TButton* btn_Editor_LoadTrack;
extern qel_TButton* btn_Editor_DeleteTrack;
extern qel_TTextField* txt_Editor_TrackName;
extern qel_TButton* btn_Editor_SaveTrack;
extern qel_TButton* btn_Editor_Continue;
extern qel_TButton* btn_Editor_Exit;
extern qel_TButton* btn_Editor_Help;

// The options.
extern qel_TPanel* pan_Options;
extern qel_TSlider* sld_Options_Laps;
extern qel_TSlider* sld_Options_View;
extern qel_TLabel* lbl_Options_Laps;
extern qel_TLabel* lbl_Options_View;
extern qel_TCheckBox* chk_Options_Map;
extern qel_TCheckBox* chk_Options_FullScreen;
extern qel_TCheckBox* chk_Options_BombZoom;
extern qel_TSlider* sld_Options_SoundFX;
extern qel_TSlider* sld_Options_Music;
extern qel_TLabel* lbl_Options_SoundFX;
extern qel_TLabel* lbl_Options_Music;
extern qel_TButton* btn_Options_Left;
extern qel_TButton* btn_Options_Right;
extern qel_TButton* btn_Options_Up;
extern qel_TButton* btn_Options_Down;
extern qel_TButton* btn_Options_Pause;
extern qel_TButton* btn_Options_Shoot;
extern qel_TButton* btn_Options_OK;

// The online leaderboard.
extern qel_TTable* tbl_Leaderboard;
extern qel_TButton* btn_Leaderboard_Refresh;
extern qel_TButton* btn_Leaderboard_Upload;
extern qel_TButton* btn_Leaderboard_OK;
extern qel_TLabel* lbl_Leaderboard_Time;

// The message box.
extern qel_TPanel* pan_MessageBoxBack;
extern qel_TPanel* pan_MessageBoxFore;
extern qel_TLabel* lbl_MessageBox_Description;
extern qel_TButton* btn_MessageBox_Yes;
extern qel_TButton* btn_MessageBox_No;
extern qel_TTextField* txt_MessageBox_Txt;

// The gadget at the path (panel, then children, joined by "/"; any letter case) when it is of
// kind T, else null with a WARNING line naming the path.
template <class T>
T* GetGadgetAs(const std::string& path);

// Once the GUI files are read: a GUI fault (qel_XmlFaults) for each screen of kScreenFiles and
// each panel of kGadgetPaths that no file gave, so that start-up can stop before a window whose
// menus lead nowhere.
void NeedGameScreensAndPanels();

// Start-up's first bindings: the exit panel, the exit button made in it (16 x 16 at 7, 7, the
// image "Skin/Graphics/Buttons/QuitSmall.png" without a skin behind it), the title labels (the
// version label showing gVersion), the start screen and the race set-up screens up to the
// tournament list.
void BindFirstGadgets();

// Start-up's other bindings, from the ship list to the message box; the race-information screen
// then shows the race's results (SetRaceInfoTableHandler).
void BindGadgets();

// True when gadget is bound and is the source (events are matched by identity).
bool IsSource(const qel_TGadget* source, const qel_TGadget* gadget);

// Null-safe uses of bound gadgets: nothing for null.
void ShowGadget(qel_TGadget* gadget);
void HideGadget(qel_TGadget* gadget);
void SetLabelText(qel_TLabel* label, const std::string& text);
void SetButtonText(qel_TButton* button, const std::string& text);
