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

  // Reads the tournament list of the data folder and gives each tournament its row of the
  // database table `tournaments`. Always 0.
  static int32_t LoadTournaments();
};
