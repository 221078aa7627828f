// A race and a run of the track editor, each a loop of its own inside the menu's dispatch.
#pragma once

#include <cstdint>
#include <string>

// Runs one race on the named track and returns when it has ended. 0.
int32_t Race(const std::string& track_name);

// Runs the track editor and returns when the player leaves it. 0.
int32_t TrackEditor();
