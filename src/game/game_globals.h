// The front end's own globals.
#pragma once

#include <memory>

class StarField;

// The one star field, made right before the menu loop; empty until then.
extern std::unique_ptr<StarField> stars;
