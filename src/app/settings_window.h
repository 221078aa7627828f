// The settings window that start-up shows before the game window: 600 x 400, the logo over its
// top, the language box with the language's flag beside it, window or full screen, the detail
// level, the usable display modes and the joystick label. OK or Enter saves the settings file and
// start-up goes on; Escape or closing the window ends the program without saving; a choice in
// the language box saves and ends the program, so the language applies at the next start.
#pragma once

#include <cstdint>

// Registers the GUI's two named fonts: "Default" (14 pixels) and "Large" (24 pixels), both of
// the embedded display face "goodtime.ttf".
void SetUpQelFonts();

// Loads the language file and makes the settings file's "language" current, sets the mask
// colour to magenta, loads the language's flag into imgLang, loads the skin, registers the fonts,
// reads every GUI description file and makes "screen_settings" current. 0; without the language
// file it ends the program with status 255 ("blf file '<path>' not found" on standard error and in
// the critical notice).
int SetUpLanguage();

// Takes every waiting GUI event: the OK button's select sets ok; the language box's saves the
// settings and ends the program with status 0. 0 (-1 once the program has been ended, which only
// a test's stand-in for the end lets the caller see).
int CheckSettingsInput();

// The joystick label of one frame: once more than 1500 ms have passed since the last refresh
// (last, in ms from start), asks for the joysticks while none has been found and shows whether
// one was.
void RefreshJoypadLabel(int32_t start, int32_t& last);

// Opens the window, sets it up and runs it until the player accepts or leaves: -1 when accepted
// (the settings file rewritten), else the exit status (0 when the player left or chose a
// language, 1 when the window could not be opened).
int SettingsWindow();
