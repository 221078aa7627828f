// What a racing step of twelve ships costs: the headless race of the tests (twelve computer
// ships, three laps, a fixed seed) on each built-in track, each step timed on its own. First the
// ships alone (the pads taken off the track), then with the pads and weapons live and the particle
// list kept full at the tuning file's limit. Prints the median microseconds per step, the steps
// per second that gives, the share of a 60 Hz frame, and for the ships alone the winner's lap
// times on easy, normal and hard; for the armed races the hits and the most live shots.
// Run: build/bench/bench_race
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "race/weapon.h"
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

struct Run {
  std::vector<double> step_us;
  std::string winner_laps;
  int64_t hits = 0;
  size_t most_shots = 0;
};

// Fills the particle list to one past the limit with bursts at the ships.
void FillParticles() {
  size_t i = 0;
  while (static_cast<int64_t>(TParticle::Particles().size()) <= CMAX_PARTICLES) {
    const TCar& car = *TCar::list[i++ % TCar::list.size()];
    TParticle::Explosion(TruncToInt(car.x), TruncToInt(car.y), car.colour, 2, 1);
  }
}

// Races the track, timing each step.
Run RaceTimed(const char* name, int32_t difficulty, bool armed) {
  vqtest::HeadlessRace race;
  Run run;
  if (!race.Start(name, kLaps, difficulty, kSeed, {.pads = armed})) {
    std::fprintf(stderr, "%s did not load\n", name);
    return run;
  }
  while (!race.AllOver() && race.steps() < kMaxSteps) {
    if (armed) FillParticles();
    auto t0 = std::chrono::steady_clock::now();
    race.Step();
    auto t1 = std::chrono::steady_clock::now();
    run.step_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    run.most_shots = std::max(run.most_shots, TWeapon::Count());
  }
  run.hits = race.hits();
  const TCar* winner = nullptr;
  for (const auto& car : TCar::list)
    if (car->racefinishtime > 0 && (!winner || car->racefinishtime < winner->racefinishtime))
      winner = car.get();
  if (winner)
    for (const std::string& lap : winner->l_laptimes)
      run.winner_laps += std::to_string(std::stod(lap) / 1000.0).substr(0, 6) + " s  ";
  return run;
}

void PrintRow(const char* name, const std::vector<double>& times, const std::string& extra) {
  double median = Median(times);
  std::printf("%-11s %7zu %10.2f %9.0f %11.3f%%   %s\n", name, times.size(), median, 1e6 / median,
              median / (1e6 / 60) * 100, extra.c_str());
}

}  // namespace

int main() {
  std::printf("race step of 12 ships, 3 laps, seed %d, no pads\n", kSeed);
  std::printf("%-11s %7s %10s %9s %12s   winner's laps (easy / normal / hard)\n", "track", "steps",
              "us/step", "steps/s", "60 Hz frame");
  std::vector<double> all;
  for (const char* name : kTracks) {
    std::string laps[3];
    std::vector<double> times;
    for (int32_t difficulty = 1; difficulty <= 3; ++difficulty) {
      Run run = RaceTimed(name, difficulty, false);
      times.insert(times.end(), run.step_us.begin(), run.step_us.end());
      laps[difficulty - 1] = run.winner_laps;
    }
    all.insert(all.end(), times.begin(), times.end());
    PrintRow(name, times, laps[0] + "/ " + laps[1] + "/ " + laps[2]);
  }
  PrintRow("all", all, "");

  vqtest::HeadlessRace probe;  // reads the particle limit of the tuning file
  std::printf("\nthe same on normal with pads and weapons, %d + 1 particles at every step\n",
              CMAX_PARTICLES);
  std::printf("%-11s %7s %10s %9s %12s   hits, most live shots\n", "track", "steps", "us/step",
              "steps/s", "60 Hz frame");
  all.clear();
  for (const char* name : kTracks) {
    Run run = RaceTimed(name, 2, true);
    all.insert(all.end(), run.step_us.begin(), run.step_us.end());
    PrintRow(name, run.step_us, std::to_string(run.hits) + ", " + std::to_string(run.most_shots));
  }
  PrintRow("all", all, "");
  return 0;
}
