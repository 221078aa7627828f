// TTile: one picture of the tile set, a track tile or an object.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics.h"

struct TTile {
  int32_t id = 0;       // position in its list: the id that track files store
  std::string name;     // the file name alone, "Track_10.png"
  TImage img;           // the picture; its size in cells is the tile's footprint
  TImage imgmini;       // the mini-map picture ("Mini" + name), track tiles only
  TPixmap imgpat;       // the terrain pattern ("Pat" + name), track tiles only
  int32_t setPosX = 0;  // the palette slot's left edge on the screen
  int32_t setPosY = 0;  // the palette slot's top edge on the screen
};
