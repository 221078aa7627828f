// The small exit button's meaning on each screen.
#pragma once

#include <cstdint>

// On "screen_options" back to the paused race's "screen_racepaused" when a race is paused, else
// to "screen_start"; on the five race set-up screens back to "screen_start"; 0 for these. On
// exactly "screen_start" 1, which ends the menu loop and with it the game (the database is closed
// once the loop has ended). On any other screen nothing but a WARNING line, and 0.
int32_t ExitButton();
