// Writers of the save folder's "Settings/Settings.ini": lines of a key, "=" and a value, each
// ending with CR LF, always written whole through a temporary file, so that a failed write keeps
// the old file.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics.h"

// Writes the default settings file (eight lines, CR LF); gives 0 whatever happened: the caller
// tests for the file afterwards.
int WriteNewIni();

// The settings file's bytes for the settings window's choices: "screenw=", "screenh=",
// "bitdepth=" and "hertz=" of the offered mode of item res_item of the resolution box (modes is
// the list the box was filled from; no lines when no offered mode has that item), then
// "fullscreen=", "language=", "detail=" and "debug=".
std::string SettingsIniText(const std::vector<TGraphicsMode>& modes, int res_item, int fullscreen,
                            const std::string& language, int detail, int debug);

// The code the settings file gets for the language box's choice: the chosen item's code; with no
// item chosen the file's own "language" code when the language file has it, else the language
// file's default locale.
std::string ChosenLanguage();

// Rewrites the settings file from the settings window's boxes and gDebugMode; 0. A failed write
// keeps the old file and reports an ERROR line.
int WriteIni();
