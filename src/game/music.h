// The music: the title piece on the menus and a race piece for each race, one channel at a time.
#pragma once

#include <cstdint>

// The race pieces' numbers run from 1 to this.
inline constexpr int32_t kRacePieces = 8;

// Changes the music. Fades out what plays (unless nothing has played yet): for the title (n -1)
// over frames without the GUI, for anything else with the pre-race prompt. Then a new channel:
// n -1 starts the title piece at once; n 0 draws a race piece among those the game holds, not one
// of the last requests (the newest ones count, and at least one piece stays free); 1 to 8 take
// that race piece. A race piece waits on the paused channel for "GO!". The request enters
// bgm_History; bgm_Title names the piece cued, or is "" when none could be. 0.
int32_t LoadMusicTrack(int32_t n);

// Fades chn_Music from OpVolumeMusic to silence, 0.01 a step with steps more than 16 ms apart,
// one frame a pass, and stops it. With prompt not 0 the frames show the instructions picture and,
// once silent, the blinking "Press Shoot to continue" with the shoot control's name; it then
// waits for the player and ends with a click. Escape, the shoot control or a close request
// (QuitRequested) ends it at once in either form; presses from before the call do not count. 0.
int32_t FadeMusic(int32_t prompt);
