// The player's options: loaded from and saved to row 1 of the database table `options`, shown
// and changed on the options screen (each change takes effect at once; only OK stores them).
#pragma once

#include <cstdint>
#include <string>

// Reads row 1 of `options` into OpLaps, OpView, OpMap, OpBombZoom, OpVolumeFX, OpVolumeMusic and
// controls 0 to 4 and 6 of OpControls, as stored (no range test); without the row every option
// keeps the value it holds. An unbound pause then falls back to Escape, and the effects channel
// takes the effects volume. 0.
int32_t LoadOptions();

// Writes those twelve options into row 1 of `options` in one transaction, making the row first
// when it is missing. False when nothing was stored (logged, and the notice
// "CMESSAGE_OPTIONSNOTSAVED" shown); the options stay in effect for the run.
bool SaveOptions();

// Shows "screen_options" with its panel filled from the options. 0.
int32_t SetUpScreen_Options();

// Fills the options panel from the options and applies the volumes to the effects and music
// channels: the OK button shown, the full-screen box hidden, the laps slider hidden over a paused
// race (whose camera then takes a step toward the view's zoom), the sliders, boxes, value labels
// and the six control buttons' captions. Every waiting GUI event, and those the filling raises,
// is dropped. 0.
int32_t SetUpPanel_Options();

// Sets OpLaps from a laps-slider position: 1 to 5 give 3, 5, 7, 10 and 15 laps; any other
// position leaves it. 0.
int32_t GetOpLaps(int32_t position);

// The laps-slider position of OpLaps: 1 to 5 for 3, 5, 7, 10 and 15 laps, else 0.
int32_t SetOpLaps();

// The localised name of OpView 1 to 5 ("Very Low" ... "Very High"), else its number.
std::string GetStringView();

// Saves the options, then back to "screen_racepaused" over a paused race, else "screen_start". 0.
int32_t ButtonOptionsOK();

// Rebinds the control: waits for its new binding (GetNewControl; a wait that runs out or that a
// close request ends keeps the old one), flushes the keys and the joysticks, keeps the bindings
// apart (CheckControls) and refreshes the panel.
void RebindControl(int32_t control);
