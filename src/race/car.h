// TCar: one of the twelve ships. So far only what the track and its camera use of it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TCar {
 public:
  int32_t id = 0;          // the team row, 1 to 12
  int32_t controller = 0;  // 1 for the player's ship, 0 for a computer driver
  double x = 0;            // world units
  double y = 0;

  // Every ship, in race order once a race runs.
  static std::vector<std::shared_ptr<TCar>> list;

  // The player's ship: the first whose controller is 1, else the first whose id is 1, else the
  // first of the list; none for an empty list.
  static TCar* SelectHumanCar();

  // Puts every ship back into its pre-race state (keep 0 keeps the last finish times). Always 0.
  static int32_t ResetCarsAll(int32_t keep);

  // Puts the ships on the track's starting grid in the order of the last race. Always 0.
  static int32_t ResetStartingPositions();
};
