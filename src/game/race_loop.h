// A race and a run of the track editor, each a loop of its own inside the menu's dispatch.
#pragma once

#include <cstdint>
#include <string>

// Runs passes until the GUI dispatch asks to end: each pass moves the game clock once, simulates
// the real time that has passed in whole logic steps of update_time ms (each step: the world by
// track mode, the dispatch, the race keys, the announcer), then draws one frame between the last
// two steps. The dispatch's non-zero result ends the run at once, in the middle of a pass, with
// no frame drawn and the rest of the time kept for the next run. A close request (QuitRequested)
// ends it in the same way after the next step's dispatch, as Quit Race or the editor's exit
// would, but keeping nothing of the race: gRaceType 0 after a race, the race's state cleared,
// "screen_start" shown. 0.
int32_t RaceEngine();

// Draws and presents one frame of the race or editor by track mode at tween (0 the last step
// but one, 1 the last step): editing, the track and the mini-map; the editor menu, the track and
// the GUI; racing, the whole race scene; paused, the track and ships at their last step, the
// mini-map, the race display and the GUI; no run, nothing. Then the on-screen messages, the frame
// rate in debug mode, and a screenshot when F5 was hit. 0.
int32_t Render(float tween);

// Runs one race on the named track and returns when it has ended. A track that cannot be loaded
// or has no starting grid is refused: the player is told, gRaceType becomes 0 (as after a quit)
// and nothing is raced. 0.
int32_t Race(const std::string& track_name);

// Runs the track editor on what the track holds, starting in the editor menu (the name field
// reading "New Track", the music silent, the small font), and returns when the player leaves it
// through the menu's exit. 0.
int32_t TrackEditor();
