// What a racing step of twelve ships costs: the headless race of the tests (twelve computer
// ships, three laps, a fixed seed) on each built-in track, each step timed on its own. Prints
// the median microseconds per step, the steps per second that gives, the share of a 60 Hz frame,
// and the winner's lap times on easy, normal and hard.
// Run: build/bench/bench_race
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "race/car.h"
#include "support/race_support.h"

namespace {

const char* const kTracks[] = {"Test_Track", "Devuze", "Vedo", "Rurodu", "Vorezaz"};
constexpr int32_t kSeed = 20240611;
constexpr int32_t kLaps = 3;
constexpr int64_t kMaxSteps = 60 * 600;

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Races the track; the time of each step in microseconds, and the winner's lap times.
std::vector<double> RaceTimed(const char* name, int32_t difficulty, std::string& winner_laps) {
  vqtest::HeadlessRace race;
  std::vector<double> step_us;
  if (!race.Start(name, kLaps, difficulty, kSeed)) {
    std::fprintf(stderr, "%s did not load\n", name);
    return step_us;
  }
  while (!race.AllOver() && race.steps() < kMaxSteps) {
    auto t0 = std::chrono::steady_clock::now();
    race.Step();
    auto t1 = std::chrono::steady_clock::now();
    step_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  const TCar* winner = nullptr;
  for (const auto& car : TCar::list)
    if (car->racefinishtime > 0 && (!winner || car->racefinishtime < winner->racefinishtime))
      winner = car.get();
  winner_laps.clear();
  if (winner)
    for (const std::string& lap : winner->l_laptimes)
      winner_laps += std::to_string(std::stod(lap) / 1000.0).substr(0, 6) + " s  ";
  return step_us;
}

}  // namespace

int main() {
  std::printf("race step of 12 ships, 3 laps, seed %d\n", kSeed);
  std::printf("%-11s %7s %10s %9s %12s   winner's laps (easy / normal / hard)\n", "track", "steps",
              "us/step", "steps/s", "60 Hz frame");
  std::vector<double> all;
  for (const char* name : kTracks) {
    std::string laps[3];
    std::vector<double> times;
    for (int32_t difficulty = 1; difficulty <= 3; ++difficulty) {
      std::vector<double> t = RaceTimed(name, difficulty, laps[difficulty - 1]);
      times.insert(times.end(), t.begin(), t.end());
    }
    double median = Median(times);
    all.insert(all.end(), times.begin(), times.end());
    std::printf("%-11s %7zu %10.2f %9.0f %11.3f%%   %s/ %s/ %s\n", name, times.size(), median,
                1e6 / median, median / (1e6 / 60) * 100, laps[0].c_str(), laps[1].c_str(),
                laps[2].c_str());
  }
  double median = Median(all);
  std::printf("%-11s %7zu %10.2f %9.0f %11.3f%%\n", "all", all.size(), median, 1e6 / median,
              median / (1e6 / 60) * 100);
  return 0;
}
