// StarField: the moving background of menus and races, eight depth layers of stars that scroll at
// different speeds, far and faint ones slowest. There is one, `stars` (game/game_globals.h).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/star.h"

class StarField {
 public:
  std::vector<Star> starList;  // layer 1 (farthest) first, layer 8 last

  // A field of count stars per layer spread over the display: layer i (1 to 8) has depths from
  // 8i - 4 up to 8i + 4 and brightness 32i - 1.
  static std::unique_ptr<StarField> Create(int32_t count);

  // Draws every star with the offsets |10000 + x * factor| and |10000 + y * factor|.
  void draw(double x, double y, double factor) const;
};
