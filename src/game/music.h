// The music between and before races.
#pragma once

#include <cstdint>

// With n = 0: fades the current music out, shows the pre-race prompt until the player goes on
// and cues a race piece to start at "GO!".
void LoadMusicTrack(int32_t n);
