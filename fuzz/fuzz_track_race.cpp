// A track file as a player shares it: loaded from the save folder for a race of twelve computer
// ships with their pads and weapons, and raced for sixty steps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/globals.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "race/car.h"
#include "support/race_support.h"
#include "track/track.h"
#include "track/track_globals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto race = std::make_unique<vqtest::HeadlessRace>();
  // The race's own save folder is where players' tracks are found.
  if (!ReplaceFile(gSaveLoc + "Tracks/Fuzz.trk", data, size)) return 0;
  if (!race->Start("Fuzz", 3, 1 + static_cast<int32_t>(size % 3), 7)) return 0;
  for (int step = 0; step < 60; ++step) race->Step();
  for (const auto& car : TCar::list)
    vqfuzz::Require(std::isfinite(car->x) && std::isfinite(car->y), "ships stay in the world");
  return 0;
}
