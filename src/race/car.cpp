#include "race/car.h"

std::vector<std::shared_ptr<TCar>> TCar::list;

TCar* TCar::SelectHumanCar() {
  for (const auto& car : list)
    if (car->controller == 1) return car.get();
  for (const auto& car : list)
    if (car->id == 1) return car.get();
  return list.empty() ? nullptr : list.front().get();
}

// The ships' race state and the starting grid join here with the ship simulation.
int32_t TCar::ResetCarsAll(int32_t) {
  return 0;
}

int32_t TCar::ResetStartingPositions() {
  return 0;
}
