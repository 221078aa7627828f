// The first stretch of the program: embedded files, facilities, title, data and save folders,
// and the first-run files (test track, default settings file, database file).
#pragma once

#include <string>

// The support address named by the fatal start-up notice.
inline constexpr const char* kSupportAddress = "https://velquor.net/forum";

// Registers the embedded files and starts the facilities; runs once.
void StartFacilities();

// The save folder for a "saveloc" value: the trimmed value with a "/" added when it has at
// least 4 characters, else the documents folder + "/Velquor/"; "" when there is neither.
std::string SaveFolderFor(const std::string& saveloc, const std::string& documents);

// Works out gAppLoc and gSaveLoc, creates the save folder, puts the first-run files in place
// and opens db on the save folder's database. Gives -1 when start-up may go on, else the process's
// exit status: 1 once the "Error 1" notice has been shown, 255 once a missing or unreadable
// tuning file has been named through FatalError (whose end of the program a test may hold).
int StartUp();
