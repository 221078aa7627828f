#include "app/velquor_main.h"
#include "platform/system.h"

int main() {
  // The game finds its data folder relative to the folder that holds it.
  ChangeToExecutableDir();
  return VelquorMain();
}
