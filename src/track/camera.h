// The camera: the zoom (track->scale, eased by TTrack::UpdateTrackScale) and the screen offset
// of the world (originx, originy in track_globals.h), which pans in the editor and follows the
// player's ship in a race.
#pragma once

#include <cstdint>

// The zoom the view option asks for: 1.5, 1.25, 1.0, 0.8, 0.6 for options 1 to 5, else 1.0.
double ViewScale(int32_t view);

// Keeps the old origin and moves the camera one logic update: panned by the arrow keys or the
// controls while editing, still in the editor menu, else centred on the player's ship (on world
// point (0, 0) without one); held within the grid while the run is the editor's.
void UpdateOrigin();

// The editor's world point under the pointer: |originx| + mouse x and |originy| + mouse y, each
// summed in single precision and truncated toward zero (one world unit a pixel while editing).
int32_t PointerWorldX();
int32_t PointerWorldY();
