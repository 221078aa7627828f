// The front end's own globals.
#pragma once

#include <memory>

class StarField;

// The one star field, made right before the menu loop; empty until then.
extern std::unique_ptr<StarField> stars;

// The credits roll's place: the game-clock time at which its last line showed, and the index of
// the next line to show; both 0 at the start of the run.
extern int lastcredittime;
extern int creditindex;
