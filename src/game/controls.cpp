#include "game/controls.h"

// The bindings join here with the front end; until then no control is held.
int32_t ButtonDown(int32_t) {
  return 0;
}
