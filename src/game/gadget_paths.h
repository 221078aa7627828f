// Every gadget of the GUI files that the game binds to a global, by its path (panel, then the
// gadget's name, joined by "/"; letter case does not matter) and the kind it must be, in the
// order the game binds them. The small exit button inside "pan_exitgame" is made by the game
// itself and is not listed.
#pragma once

#include <array>
#include <string_view>

enum class GadgetKind { kPanel, kButton, kLabel, kTable, kSlider, kCheckBox, kTextField };

struct GadgetPath {
  std::string_view path;
  GadgetKind kind;
};

inline constexpr std::array<GadgetPath, 80> kGadgetPaths{{
    // The exit panel, the title, the start screen and the race set-up screens.
    {"pan_exitgame", GadgetKind::kPanel},
    {"pan_title/lbl_title", GadgetKind::kLabel},
    {"pan_title/lbl_version", GadgetKind::kLabel},
    {"pan_start/btn_quickrace", GadgetKind::kButton},
    {"pan_start/btn_tournament", GadgetKind::kButton},
    {"pan_start/btn_options", GadgetKind::kButton},
    {"pan_start/btn_editor", GadgetKind::kButton},
    {"pan_chooseracetype/btn_normalrace", GadgetKind::kButton},
    {"pan_chooseracetype/btn_eliminator", GadgetKind::kButton},
    {"pan_chooseracetype/btn_survival", GadgetKind::kButton},
    {"pan_choosedifficulty/btn_easy", GadgetKind::kButton},
    {"pan_choosedifficulty/btn_normal", GadgetKind::kButton},
    {"pan_choosedifficulty/btn_hard", GadgetKind::kButton},
    {"pan_choosetrack/tbl_tracks", GadgetKind::kTable},
    {"pan_choosetrack/btn_ok", GadgetKind::kButton},
    {"pan_choosetournament/tbl_tournaments", GadgetKind::kTable},
    {"pan_choosetournament/btn_ok", GadgetKind::kButton},
    // The ship screen, the pause menu, the race results and the tournament standings.
    {"pan_chooseship/tbl_ships", GadgetKind::kTable},
    {"pan_chooseship/btn_ok", GadgetKind::kButton},
    {"pan_racepaused", GadgetKind::kPanel},
    {"pan_racepaused/btn_quit", GadgetKind::kButton},
    {"pan_racepaused/btn_options", GadgetKind::kButton},
    {"pan_racepaused/btn_replay", GadgetKind::kButton},
    {"pan_racepaused/btn_continue", GadgetKind::kButton},
    {"pan_raceinfo", GadgetKind::kPanel},
    {"pan_raceinfo/lbl_title", GadgetKind::kLabel},
    {"pan_raceinfo/tbl_info", GadgetKind::kTable},
    {"pan_raceinfo/btn_leaderboards", GadgetKind::kButton},
    {"pan_raceinfo/btn_continue", GadgetKind::kButton},
    {"pan_tournamentinfo", GadgetKind::kPanel},
    {"pan_tournamentinfo/lbl_title", GadgetKind::kLabel},
    {"pan_tournamentinfo/tbl_info", GadgetKind::kTable},
    {"pan_tournamentinfo/btn_continue", GadgetKind::kButton},
    // The track editor's menu.
    {"pan_editorcontrols/btn_base", GadgetKind::kButton},
    {"pan_editorcontrols/btn_track", GadgetKind::kButton},
    {"pan_editorcontrols/btn_objects", GadgetKind::kButton},
    {"pan_editorcontrols/btn_checkp", GadgetKind::kButton},
    {"pan_editorcontrols/btn_racing", GadgetKind::kButton},
    {"pan_editorcontrols/btn_pit", GadgetKind::kButton},
    {"pan_editorcontrols/btn_walls", GadgetKind::kButton},
    {"pan_editornewtrack/btn_newtrack", GadgetKind::kButton},
    {"pan_editorloadtrack", GadgetKind::kPanel},
    {"pan_editorloadtrack/tbl_load", GadgetKind::kTable},
    {"pan_editorloadtrack/btn_loadtrack", GadgetKind::kButton},
    {"pan_editorloadtrack/btn_deletetrack", GadgetKind::kButton},
    {"pan_editorsavetrack/txt_name", GadgetKind::kTextField},
    {"pan_editorsavetrack/btn_savetrack", GadgetKind::kButton},
    {"pan_editorcontinue/btn_continue", GadgetKind::kButton},
    {"pan_editorexit/btn_exit", GadgetKind::kButton},
    {"pan_editorhelp/btn_help", GadgetKind::kButton},
    // The options.
    {"pan_options", GadgetKind::kPanel},
    {"pan_options/sld_laps", GadgetKind::kSlider},
    {"pan_options/sld_view", GadgetKind::kSlider},
    {"pan_options/lbl_lap", GadgetKind::kLabel},
    {"pan_options/lbl_view", GadgetKind::kLabel},
    {"pan_options/chk_map", GadgetKind::kCheckBox},
    {"pan_options/chk_fullscreen", GadgetKind::kCheckBox},
    {"pan_options/chk_bomb", GadgetKind::kCheckBox},
    {"pan_options/sld_volumefx", GadgetKind::kSlider},
    {"pan_options/sld_volumemusic", GadgetKind::kSlider},
    {"pan_options/lbl_volumefx", GadgetKind::kLabel},
    {"pan_options/lbl_volumemusic", GadgetKind::kLabel},
    {"pan_options/btn_left", GadgetKind::kButton},
    {"pan_options/btn_right", GadgetKind::kButton},
    {"pan_options/btn_up", GadgetKind::kButton},
    {"pan_options/btn_down", GadgetKind::kButton},
    {"pan_options/btn_pause", GadgetKind::kButton},
    {"pan_options/btn_shoot", GadgetKind::kButton},
    {"pan_options/btn_ok", GadgetKind::kButton},
    // The online leaderboard and the message box.
    {"pan_leaderboard/tbl_leaderboard", GadgetKind::kTable},
    {"pan_leaderboard/btn_refresh", GadgetKind::kButton},
    {"pan_leaderboard/btn_upload", GadgetKind::kButton},
    {"pan_leaderboard/btn_ok", GadgetKind::kButton},
    {"pan_leaderboard/lbl_time", GadgetKind::kLabel},
    {"pan_messageboxback", GadgetKind::kPanel},
    {"pan_messageboxfore", GadgetKind::kPanel},
    {"pan_messageboxfore/lbl_Description", GadgetKind::kLabel},
    {"pan_messageboxfore/btn_yes", GadgetKind::kButton},
    {"pan_messageboxfore/btn_no", GadgetKind::kButton},
    {"pan_messageboxfore/txt_field", GadgetKind::kTextField},
}};

// Every screen the game shows by name, with the file of the skin folder that holds it (the
// settings window's own screen is the settings window's to name).
struct ScreenFile {
  std::string_view screen;
  std::string_view file;
};

inline constexpr std::array<ScreenFile, 12> kScreenFiles{{
    {"screen_start", "Screens/start.xml"},
    {"screen_chooseracetype", "Screens/chooseracetype.xml"},
    {"screen_choosedifficulty", "Screens/choosedifficulty.xml"},
    {"screen_choosetrack", "Screens/choosetrack.xml"},
    {"screen_choosetournament", "Screens/choosetournament.xml"},
    {"screen_chooseship", "Screens/chooseship.xml"},
    {"screen_options", "Screens/options.xml"},
    {"screen_racepaused", "Screens/racepaused.xml"},
    {"screen_raceinfo", "Screens/raceinfo.xml"},
    {"screen_tournamentinfo", "Screens/tournamentinfo.xml"},
    {"screen_leaderboards", "Screens/leaderboards.xml"},
    {"screen_editor", "Screens/editor.xml"},
}};
