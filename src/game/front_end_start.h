// The front end's share of start-up: the options that the database does not hold and the one
// track object, then the gadgets, the announcer queue, the star field and the menu loop.
#pragma once

#include <cstdint>

// The detail option ("detail" of the save folder's "Settings/Settings.ini", 0 or 1), the start
// bindings, the star count, a new empty track, and the tuning file's "port" and "proxy".
void SetUpOptionDefaults();

// CNOOF_STARS from the tuning file's "numstars" (1 to 100), or 8 at low detail (OpDetail 0).
void LoadStarCount();

// Binds the rest of the gadgets, makes the empty announcer queue and the star field and runs the
// menu loop until the player leaves; then closes the database. 0.
int32_t RunFrontEnd();
