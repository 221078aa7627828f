#include "game/tournament.h"

std::vector<std::shared_ptr<TTournament>> TTournament::list;

// The reader joins here with the tournament list.
int32_t TTournament::LoadTournaments() {
  return 0;
}
