// One armed race of record: the finishing order, every lap time and the hits of a fixed-seed race
// on Vedo, written down from a run of the game. Any change to what a race step does or in which
// order shows here first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "race/car.h"
#include "support/race_support.h"

namespace {

std::string Summary(const vqtest::HeadlessRace& race) {
  std::vector<const TCar*> ships;
  for (const auto& car : TCar::list) ships.push_back(car.get());
  std::stable_sort(ships.begin(), ships.end(),
                   [](const TCar* a, const TCar* b) { return a->position < b->position; });
  std::string out = "hits " + std::to_string(race.hits()) + "\n";
  for (const TCar* car : ships) {
    out += std::to_string(car->position) + ". ship " + std::to_string(car->id) + ":";
    for (const std::string& lap : car->l_laptimes) out += " " + lap;
    out += car->damage >= 100 ? " destroyed\n" : "\n";
  }
  return out;
}

}  // namespace

TEST(RaceRecord, AnArmedRaceOnVedoEndsAsRecorded) {
  vqtest::HeadlessRace race;
  ASSERT_TRUE(race.Start("Vedo", 3, 2, 20240611));
  while (!race.AllOver() && race.steps() < 60 * 600) race.Step();
  EXPECT_EQ(Summary(race),
            "hits 2\n"
            "1. ship 7: 29417 29483 28983\n"
            "2. ship 9: 30600 29017 28967\n"
            "3. ship 1: 29834 29566 30100\n"
            "4. ship 6: 30666 29634 29666\n"
            "5. ship 3: 30966 29634 29566\n"
            "6. ship 8: 30600 29600 29850\n"
            "7. ship 12: 30400 29634 29900\n"
            "8. ship 10: 30967 30550 30450\n"
            "9. ship 4: 31750 30416 30367\n"
            "10. ship 5: 32600 31317 30000\n"
            "11. ship 2: 32684 30566 30317\n"
            "12. ship 11: 33050 31484 31300\n");
}
