#include "game/tournament_run.h"

#include "game/message_box.h"

// The tournament's races come with the race loop; until then it says so and returns.
int32_t StartTournament() {
  DoMessage("CMESSAGE_COMINGSOON", kNotice);
  return 0;
}
