// The track editor's overlays, drawn by TTrack::Draw in the frame's camera (ox, oy: the screen
// position of world point (0, 0)) with additive blending: the object the left Control key would
// pick, the check-point lines, the edited point lists, the editing grid, the palette and the
// placement preview.
#pragma once

#include <cstdint>

class TTrack;
struct TTileData;

// The number (from 1) of the object that Control+click would delete while editing objects with
// the left Control key held, else -1.
int32_t PickedObject(const TTrack& t);

// The red line from the picked object's centre to the pointer; leaves white, alpha 1, additive
// blending and rotation 0.
void DrawPickLine(const TTileData& object, float ox, float oy);

// The check-point lines with their ids (those the player's ship has passed in a race drawn
// black, so they vanish) and, with the left Control key held, a cyan line from the nearest line
// end to the pointer.
void DrawCheckPointOverlay(const TTrack& t, float ox, float oy);

// The overlays of editing (mode 1): the edit level's point list, the editing grid, the palette
// and the placement preview of the chosen tile or object.
void DrawEditingOverlays(const TTrack& t, float ox, float oy);
