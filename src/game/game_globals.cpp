/*
 * Defines the front end's globals, each zero, empty or null when the program starts.
 */
#include "game/game_globals.h"

#include "render/star_field.h"

std::unique_ptr<StarField> stars;
int32_t fps = 0;
int32_t framecount = 0;
int32_t lastframetime = 0;
int32_t execution_time = 0;
int32_t pausestart = 0;
std::array<int32_t, 4> bgm_History{};
int lastcredittime = 0;
int creditindex = 0;
std::string gEditorTrackName;
