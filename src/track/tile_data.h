// TTileData: one cell of the track grid, or one object placed on the track.
#pragma once

#include <cstdint>

// A grid cell is empty (id -1, parents -1, -1), the anchor of a tile (the tile's id and its
// rotation, parents -1, -1) or covered by a larger tile (id -1, the anchor's column and row in
// parentx, parenty). A placed object holds its object id, its rotation and its centre in world
// units in parentx, parenty.
struct TTileData {
  int32_t id = -1;       // tile or object index, -1 for none
  int32_t rotation = 0;  // degrees: 0, 90, 180 or 270 for a cell; steps of 15 for an object
  int32_t parentx = -1;  // a covered cell's anchor column, or an object's centre x
  int32_t parenty = -1;  // a covered cell's anchor row, or an object's centre y
  int32_t life = 0;      // a pad's game time (ms) from which it can be taken again; not stored
};
