// The race loop's and the front end's globals that the track and the ships read.
#pragma once

#include <cstdint>

// The game clock in ms: real time less the time spent paused; it never goes backwards.
extern int32_t gMillisecs;

// The race type: 1 normal, 2 tournament, 3 eliminator, 4 survival, 0 after a race was quit.
extern int32_t gRaceType;

// The camera's zoom option, 1 (closest) to 5 (farthest).
extern int32_t OpView;

// 1 to zoom out while the player's bomb is live.
extern int32_t OpBombZoom;

// The difficulty: 1 easy, 2 normal, 3 hard.
extern int32_t OpDifficulty;

// The detail level of the settings file, 0 or 1, fixed for the run; at 0 no particle is made.
extern int32_t OpDetail;

// The sound-effect volume, 0 to 1.
extern float OpVolumeFX;

// The movement factor of one logic update: cGameSpeed / ups.
float GetGameSpeed();
