// The program-wide state that start-up sets once and everything later reads.
#pragma once

#include <string>

#include "platform/database.h"

// The executable's file name followed by ".app": the bundle folder's name.
extern std::string appName;

// The read-only data folder, appName + "/Contents/Resources/Data/", relative to the working
// directory.
extern std::string gAppLoc;

// The player's save folder, ending with "/".
extern std::string gSaveLoc;

// The settings file's "debug" value, 0 or 1; switches the application log on when 1.
extern int gDebugMode;

// The one database object: opened on gSaveLoc + "Database/VQ.db" during start-up and kept open
// for the rest of the run.
extern TSQLiter db;
