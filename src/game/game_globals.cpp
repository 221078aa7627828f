#include "game/game_globals.h"

#include "render/star_field.h"

std::unique_ptr<StarField> stars;
