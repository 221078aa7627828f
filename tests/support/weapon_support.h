// A small world for the weapon, pad and effect tests: the ship world with known weapon tuning,
// every effect list as at the start of the run and the particle limit at its top, so that no
// burst is cut short. Everything is put back at the end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "race/weapon.h"
#include "support/race_support.h"

struct TTileData;

namespace vqtest {

class WeaponWorld : public ShipWorld {
 public:
  WeaponWorld();
  ~WeaponWorld();

  // Adds a wall from (x1, y1) to (x2, y2) as a new polyline of two points.
  void AddWall(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Places an object (0 a boost pad, 1 a weapon pad) centred on (x, y); the reference holds
  // until the next object is placed.
  TTileData& AddPad(int32_t id, int32_t x, int32_t y);
};

// The weapon of that kind the ship fires or lays, the newest of the list.
template <typename Kind>
Kind& Fire(TCar& car) {
  Kind::Create(car);
  return static_cast<Kind&>(*TWeapon::Live().back());
}

// How many live particles are of that type.
size_t ParticlesOfType(int32_t typ);

}  // namespace vqtest
