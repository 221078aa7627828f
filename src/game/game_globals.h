// The race loop's and the front end's globals that the track and the ships read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"

class StarField;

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

// 1 shows the mini-map in races and the editor and the track preview of the track screen.
extern int32_t OpMap;

// Stars per layer of the star field: "numstars" (1-100) of the tuning file, or 8 at low detail.
extern int32_t CNOOF_STARS;

// The one star field, made right before the menu loop; empty until then.
extern std::unique_ptr<StarField> stars;

// The menu star field's scroll value: +0.005 each menu frame, back to -99 once above 99.
extern float starx;

// The number of the current race within a tournament, from 1; 0 before the first.
extern int32_t racenum;

// The channel of the music piece playing or cued, and its title as the banner shows it.
extern TChannel chn_Music;
extern std::string bgm_Title;

// The movement factor of one logic update: cGameSpeed / ups.
float GetGameSpeed();
