// The program-wide state that start-up sets once and everything later reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/settings_warnings.h"
#include "platform/audio.h"
#include "platform/database.h"
#include "platform/graphics.h"

// The executable's file name followed by ".app": the bundle folder's name.
extern std::string appName;

// The read-only data folder, appName + "/Contents/Resources/Data/", relative to the working
// directory.
extern std::string gAppLoc;

// The player's save folder, ending with "/".
extern std::string gSaveLoc;

// What the settings readers have said of each file's values, so that each is said once while
// the file stays as it is.
extern TSettingsWarnings gSettingsWarnings;

// The settings file's "debug" value, 0 or 1; switches the application log on when 1.
extern int gDebugMode;

// The number of joysticks found: asked for while the settings window finds none, and again by
// the control rebinding; 0 until then.
extern int gJoyCount;

// The game display's mode from the settings file's "fullscreen": 0 a window, 1 full screen.
extern int gFullscreen;

// The one database object: opened on gSaveLoc + "Database/VQ.db" during start-up and kept open
// for the rest of the run.
extern TSQLiter db;

// Width and height in pixels of the game display (screenw 800-12000, screenh 600-12000).
extern int screenW;
extern int screenH;

// Logic updates per second ("updatespersecond", 10-120) and the game speed ("gamespeed",
// 10-100) of the tuning file; fixed for the run once start-up has read them.
extern int ups;
extern int cGameSpeed;

// The length of one logic step in ms: 1000 / ups in integer division (16 for 60 updates a
// second, so 62.5 steps a second of real time).
extern int update_time;

// The millisecond clock's reading at the start of the game clock (taken once at start-up and
// moved forward by the time a race stands paused).
extern int gStartTime;

// The credit lines that roll over the start screen, in the order of the embedded credits text.
extern std::vector<std::string> credits;

// The top-left corner of the centred 800 x 600 layout area: (screenW - 800) / 2 and
// (screenH - 600) / 2.
extern int gOffSetX;
extern int gOffSetY;

// The 800 x 600 title picture ("incbin::Inc/Splash1.jpg"), shown by the splash and every loading
// frame.
extern TImage img_Splash1;

// The loading bar's glow ("incbin::Inc/Flare.png"), drawn stretched along the bottom edge.
extern TImage img_LoadBar;

// The glow dot ("incbin::Inc/glowing_dot.png", white with its alpha falling off from the centre):
// the texture of the track's glowing grid and walls. Empty until loaded.
extern TImage img_GlowDot;

// The game's own small text font (the bold sans at 14 pixels), current during an editor run;
// empty until loaded.
extern TImageFont fnt_Small;

// The game's own text font (the display face at 32 pixels), current in menus and races; empty
// until loaded, which leaves the built-in font.
extern TImageFont fnt_Medium;

// The interface sounds: a click for a pressed button, a swish for a pop-up opening or closing;
// empty until loaded.
extern TSound snd_Click;
extern TSound snd_Open;

// The pre-race instructions picture (800 x 600), the tournament results' medals and the padlock
// of what is still locked; empty until loaded.
extern TImage img_Instrucs;
extern TImage img_Super;
extern TImage img_Gold;
extern TImage img_Silver;
extern TImage img_Bronze;
extern TImage img_PadLock;

// The tuning file's interface colours as read (lower case, "" when missing; six hexadecimal
// digits RRGGBB, anything else gives black): panels ("colpanel"), gadgets ("colbutton"), texts
// ("coltext") and the GUI's mouse colour ("col4"), which shows nowhere.
extern std::string CDEFCOL1;
extern std::string CDEFCOL2;
extern std::string CDEFCOL3;
extern std::string CDEFCOL4;

// The tuning file's "panalpha" (0 to 1): the opacity of panel backgrounds and table rows.
extern float OpPanelAlpha;

// The tuning file's "colwall" text (lower case, "" when missing): the glowing walls' colour,
// "$" and eight hexadecimal digits AARRGGBB read as one packed number.
extern std::string CCOLWALL;

// The shared effect channels, allocated at start-up once the audio driver runs; empty until then,
// and a sound played through an empty one gets a channel of its own. chn_FX carries interface
// sounds and single effects (a destroyed ship, a bomb's blast) at the volume the options give it;
// on chn_Explosions, chn_Weapons (laser ricochets) and chn_Radio (the announcer) a new sound takes
// the place of the one playing.
extern TChannel chn_FX;
extern TChannel chn_Explosions;
extern TChannel chn_Weapons;
extern TChannel chn_Radio;

// The game clock in ms: real time less the time spent paused; it never goes backwards.
extern int gMillisecs;

// True once the player has asked the game to end from outside it (the window's close button, a
// SIGTERM or SIGHUP); it stays true for the rest of the run. Every loop of the game leaves at its
// next pass, the innermost first, down to the menu loop, and the game ends as through the start
// screen's exit button.
extern bool gQuitRequested;

// Takes a close request that the platform holds into gQuitRequested, which it then gives.
bool QuitRequested();

// The race types.
enum RaceType : int {
  kRaceQuit = 0,  // a race was quit from the pause menu
  kRaceNormal = 1,
  kRaceTournament = 2,
  kRaceEliminator = 3,
  kRaceSurvival = 4,
};

// The race type (RaceType).
extern int gRaceType;

// The camera's zoom option, 1 (closest) to 5 (farthest).
extern int OpView;

// 1 to zoom out while the player's bomb is live.
extern int OpBombZoom;

// The difficulty: 1 easy, 2 normal, 3 hard.
extern int OpDifficulty;

// The detail level of the settings file, 0 or 1, fixed for the run; at 0 no particle is made.
extern int OpDetail;

// The sound-effect volume, 0 to 1.
extern float OpVolumeFX;

// The music volume, 0 to 1.
extern float OpVolumeMusic;

// The laps of a normal or tournament race: 3, 5, 7, 10 or 15 as the options offer them.
extern int OpLaps;

// The controls, by index.
enum Control : int {
  kControlLeft = 0,
  kControlRight = 1,
  kControlUp = 2,    // accelerate
  kControlDown = 3,  // brake
  kControlPause = 4,
  kControlInfo = 5,  // read by nothing and never rebound
  kControlShoot = 6,
};
inline constexpr int kControls = 7;

// What a control is bound to: 0 nothing; 1 to 255 a key (virtual-key code); -1 to -99 button
// -1 - code of joystick 0; -100 to -105 joystick 0's X, Y or Z axis pushed negative, positive
// (-100 X-, -101 X+, -102 Y-, -103 Y+, -104 Z-, -105 Z+).
extern std::array<int32_t, kControls> OpControls;

// The start bindings: the arrow keys, Escape, Space and left Shift.
inline constexpr std::array<int32_t, kControls> kStartControls{37, 39, 38, 40, 27, 32, 160};

// 1 shows the mini-map in races and the editor and the track preview of the track screen.
extern int OpMap;

// Stars per layer of the star field: "numstars" (1-100) of the tuning file, or 8 at low detail.
extern int CNOOF_STARS;

// The tuning file's "port" (0-100000000) and "proxy" (lower case) values; read and kept, used by
// nothing.
extern int gPort;
extern std::string gProxy;

// The menu star field's scroll value: +0.005 each menu frame, back to -99 once above 99.
extern float starx;

// The number of the current race within a tournament, from 1; 0 before the first.
extern int racenum;

// The channel of the music piece playing or cued, and its title as the banner shows it.
extern TChannel chn_Music;
extern std::string bgm_Title;

// The movement factor of one logic update: cGameSpeed / ups.
float GetGameSpeed();

// The localised name of each key code 0 to 299, "" for a code without a name; filled once at
// start-up, read by the control captions.
extern std::array<std::string, 300> keystring;
