// The shipped GUI for tests: the data folder's language file, skin and description files, built
// as the settings window builds them.
#pragma once

#include <string>

namespace vqtest {

// The skin folder of the data folder, as the game passes it (no "/" at the end).
std::string ShippedSkinDir();

// Opens a display of the size (recording: without a window), loads the language file and makes
// the locale current, then loads the skin, registers "Default" and "Large" and reads every
// description file. False when the display or the language file cannot be opened.
bool LoadShippedGui(const std::string& locale, int width, int height, bool recording);

// Gives the loaded GUI the tuning file's panel, gadget, text and cursor colours and its panel
// transparency, as start-up does.
void TintShippedGui();

// The game's screens as a player sees them: a window of the size with the shipped GUI tinted
// as start-up tints it, laid out for that size, and the screen size the game draws at. False
// when the window or the language file cannot be opened.
bool ShowShippedGui(const std::string& locale, int width, int height);

// Forgets the GUI and the texts and closes the display.
void UnloadShippedGui();

}  // namespace vqtest
