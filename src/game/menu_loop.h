// The menu loop and the frame of every loop that shows menus rather than a race.
#pragma once

#include <cstdint>
#include <string>

// The menu loop: shows "screen_start", loads the options, makes the twelve ships, starts the
// title music, then draws a menu frame and hands the GUI's events to the dispatch until the
// dispatch asks it to end or the player asks the game to end (QuitRequested). 0.
int32_t Main();

// Draws and presents one front-end frame and refreshes the game clock. particles 1 adds random
// explosions anywhere, 0 the fireworks of the start screen (only there); gui 1 runs the credits
// on the start screen, the track preview on the track screen and the GUI; instructions 1 draws the
// instructions picture; a blink_text shows near the bottom in the first half of every second of
// the game clock. 0.
int32_t DoDisplay(int32_t particles, int32_t gui, int32_t instructions,
                  const std::string& blink_text);
