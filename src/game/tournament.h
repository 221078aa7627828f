// TTournament: one entry of the tournament list of "Settings/Tournaments.ini" (a name, what it
// unlocks and its tracks in race order), and the list itself in file order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTournament {
 public:
  std::string name;
  std::string unlocks;  // another tournament's name, a ship group ("Infra", "Gamma", "Super") or ""
  std::vector<std::string> l_tracknames;

  // Every tournament, in file order.
  static std::vector<std::shared_ptr<TTournament>> list;

  // Appends the tournaments of the data folder's "Settings/Tournaments.ini" to list and gives
  // each a row of the database table `tournaments` (made when missing) unless its name has one:
  // locked (-1) at every difficulty when a tournament unlocks it, else open (0). A missing file
  // is logged and leaves list and the database as they were. Always 0.
  static int32_t LoadTournaments();
};
