#include "game/game_globals.h"

#include "render/star_field.h"

std::unique_ptr<StarField> stars;
int lastcredittime = 0;
int creditindex = 0;
