// The front end's own globals.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class StarField;

// The one star field, made right before the menu loop; empty until then.
extern std::unique_ptr<StarField> stars;

// The frame rate, counted by the menu frames and the race frames alike: fps holds the frames of
// the last whole second, framecount those of the second under way, which began at lastframetime
// (MilliSecs).
extern int32_t fps;
extern int32_t framecount;
extern int32_t lastframetime;

// The race loop's accumulator: real time (ms) that has passed but is not yet simulated. Never
// reset, so what one run leaves is simulated at the start of the next.
extern int32_t execution_time;

// The game clock (gMillisecs) when the race was last paused.
extern int32_t pausestart;

// The last four music requests, the newest first: -1 for the title, the race piece's number
// for a race. 0 at the start of the run.
extern std::array<int32_t, 4> bgm_History;

// The credits roll's place: the game-clock time at which its last line showed, and the index of
// the next line to show; both 0 at the start of the run.
extern int lastcredittime;
extern int creditindex;

// The player's saved track that the editor's track in hand was loaded from or last saved as, ""
// for a new track (an editor run starts with one, and New Track makes one). Saving under another
// name that an existing track file of the player's answers to asks before replacing it.
extern std::string gEditorTrackName;
