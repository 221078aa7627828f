#include "game/music.h"

// The music and the pre-race prompt join here with the front end.
void LoadMusicTrack(int32_t) {}
