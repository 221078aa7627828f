// Twelve computer ships race three laps on each built-in track without a window, from a fixed
// seed and clock. Without pads: everyone finishes in time, nobody is stuck, the positions stay a
// ranking of 1 to 12 at every step, and the same seed gives the same race. With the pads and
// weapons: every race still ends with its winner home, ships are hit and some destroyed, and the
// live shots stay bounded in a long survival race.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/database.h"
#include "race/car.h"
#include "race/weapon.h"
#include "race/weapon_set.h"
#include "support/race_support.h"
#include "track/track_globals.h"

namespace {

constexpr int32_t kSeed = 20240611;
constexpr int32_t kLaps = 3;
constexpr int32_t kShips = 12;
constexpr double kMaxRaceSeconds = 360;  // three laps of the longest track on easy take ~265
constexpr double kMaxOffTrackSeconds = 4;
// A racing ship reaches its next way-point (they lie about a cell apart) within this time, or at
// least gets two cells away from where it took that way-point up (from the back of the grid the
// first one lies eight cells ahead).
constexpr double kMaxSecondsPerWayPoint = 5;
constexpr double kMinHeadway = 512;

struct Outcome {
  std::vector<int32_t> order;  // ship ids, first to last
  std::vector<int32_t> finish;
  std::vector<std::vector<std::string>> laps;
};

// Runs the race without pads, checking every step as it goes.
Outcome Race(const std::string& name, int32_t difficulty) {
  vqtest::HeadlessRace race;
  EXPECT_TRUE(race.Start(name, kLaps, difficulty, kSeed, {.pads = false}));
  const int64_t max_steps = static_cast<int64_t>(kMaxRaceSeconds * ups);
  const int64_t max_off = static_cast<int64_t>(kMaxOffTrackSeconds * ups);
  const int64_t max_same_point = static_cast<int64_t>(kMaxSecondsPerWayPoint * ups);
  std::vector<int64_t> off(kShips + 1, 0), same_point(kShips + 1, 0);
  std::vector<const TWayPoint*> target(kShips + 1, nullptr);
  std::vector<std::pair<double, double>> taken_at(kShips + 1);
  std::vector<int32_t> places(kShips), all(kShips);
  std::iota(all.begin(), all.end(), 1);
  bool failed = false;
  while (!race.AllOver() && race.steps() < max_steps && !failed) {
    race.Step();
    for (size_t i = 0; i < TCar::list.size(); ++i) places[i] = TCar::list[i]->position;
    std::sort(places.begin(), places.end());
    if (places != all) {
      ADD_FAILURE() << name << ": positions are no ranking at step " << race.steps();
      failed = true;
    }
    for (const auto& car : TCar::list) {
      if (car->RaceIsOver()) continue;
      off[car->id] = car->terrain == 0 ? off[car->id] + 1 : 0;
      if (off[car->id] > max_off) {
        ADD_FAILURE() << name << ": ship " << car->id << " off the track at " << car->x << ","
                      << car->y << " since step " << race.steps() - max_off;
        failed = true;
      }
      if (car->nextwp.get() != target[car->id]) {
        target[car->id] = car->nextwp.get();
        taken_at[car->id] = {car->x, car->y};
        same_point[car->id] = 0;
      }
      auto [tx, ty] = taken_at[car->id];
      if (++same_point[car->id] > max_same_point &&
          std::hypot(car->x - tx, car->y - ty) < kMinHeadway) {
        ADD_FAILURE() << name << ": ship " << car->id << " stuck at " << car->x << "," << car->y
                      << " since step " << race.steps() - max_same_point;
        failed = true;
      }
    }
  }
  Outcome out;
  TCar::sortby = 1;
  TCar::SortList();
  for (const auto& car : TCar::list) {
    EXPECT_EQ(car->lapscomplete, kLaps) << name << ": ship " << car->id;
    EXPECT_LT(car->damage, 100) << name << ": ship " << car->id;
    out.order.push_back(car->id);
    out.finish.push_back(car->racefinishtime);
    out.laps.push_back(car->l_laptimes);
  }
  return out;
}

class HeadlessRaceTest : public testing::TestWithParam<const char*> {};

TEST_P(HeadlessRaceTest, EveryShipFinishesAndTheSameSeedGivesTheSameRace) {
  Outcome first = Race(GetParam(), 2);
  Outcome again = Race(GetParam(), 2);
  EXPECT_EQ(first.order, again.order);
  EXPECT_EQ(first.finish, again.finish);
  EXPECT_EQ(first.laps, again.laps);
}

TEST_P(HeadlessRaceTest, EveryShipFinishesOnEasyAndOnHard) {
  Outcome easy = Race(GetParam(), 1);
  Outcome hard = Race(GetParam(), 3);
  // The harder the race, the faster its winner.
  EXPECT_LT(hard.finish.front(), easy.finish.front());
}

INSTANTIATE_TEST_SUITE_P(BuiltInTracks, HeadlessRaceTest,
                         testing::Values("Test_Track", "Devuze", "Vedo", "Rurodu", "Vorezaz"));

const char* const kTracks[] = {"Test_Track", "Devuze", "Vedo", "Rurodu", "Vorezaz"};

struct ArmedOutcome {
  std::vector<int32_t> order, finish;
  int64_t hits = 0;
  int32_t destroyed = 0;
};

// Runs the race with its pads and weapons, checking that it ends with every ship home or
// destroyed, the winner having run every lap.
ArmedOutcome ArmedRace(const std::string& name) {
  vqtest::HeadlessRace race;
  EXPECT_TRUE(race.Start(name, kLaps, 2, kSeed));
  const int64_t max_steps = static_cast<int64_t>(kMaxRaceSeconds * ups);
  while (!race.AllOver() && race.steps() < max_steps) race.Step();
  EXPECT_TRUE(race.AllOver()) << name << ": the race has not ended";
  ArmedOutcome out;
  out.hits = race.hits();
  TCar::sortby = 1;
  TCar::SortList();
  EXPECT_EQ(TCar::list.front()->lapscomplete, kLaps) << name;
  for (const auto& car : TCar::list) {
    EXPECT_TRUE(car->lapscomplete == kLaps || car->damage >= 100) << name << ": ship " << car->id;
    if (car->damage >= 100) ++out.destroyed;
    out.order.push_back(car->id);
    out.finish.push_back(car->racefinishtime);
  }
  return out;
}

TEST(HeadlessArmedRaceTest, RacesWithWeaponsEndOnEveryTrackAndSomeShipsAreDestroyed) {
  int32_t destroyed = 0;
  for (const char* name : kTracks) {
    ArmedOutcome out = ArmedRace(name);
    EXPECT_GT(out.hits, 0) << name << ": nobody was hit";
    destroyed += out.destroyed;
  }
  EXPECT_GT(destroyed, 0);
  // The weapons draw from the one generator too: the same seed still gives the same race.
  ArmedOutcome first = ArmedRace("Devuze");
  ArmedOutcome again = ArmedRace("Devuze");
  EXPECT_EQ(first.order, again.order);
  EXPECT_EQ(first.finish, again.finish);
  EXPECT_EQ(first.hits, again.hits);
}

TEST(HeadlessArmedRaceTest, LiveShotsStayBoundedInALongSurvivalRace) {
  // Twenty minutes of a survival race with every live ship kept armed with cannon or laser and no
  // walls to stop the shots, which would otherwise fly on for ever. The shots do no damage, so
  // the race runs long.
  vqtest::HeadlessRace race;
  ASSERT_TRUE(race.Start("Test_Track", 99, 2, kSeed, {.race_type = kRaceSurvival}));
  track->l_wallpoints.clear();
  CWEAPONDAMAGE_CANNON = CWEAPONDAMAGE_LASER = 0;
  const int64_t steps = 20 * 60 * static_cast<int64_t>(ups);
  size_t most = 0;
  int64_t armed = 0;
  while (race.steps() < steps && !race.AllOver()) {
    for (const auto& car : TCar::list) {
      if (car->weapon != 0 || car->damage >= 100) continue;
      car->weapon = (race.steps() / 600) % 2 == 0 ? 3 : 8;
      car->weaponcount = car->weapon == 8 ? 12 : 1;
      ++armed;
    }
    race.Step();
    most = std::max(most, TWeapon::Count());
  }
  EXPECT_GT(race.steps(), steps / 2);
  EXPECT_GT(armed, 1000) << "the ships kept using their weapons";
  EXPECT_LT(most, 400u);
}

// Ratings that another program stored out of all bounds (not numbers, infinite, or far beyond
// any ship) still give ships that leave the grid and go round.
TEST(HeadlessRaceTest, ShipsWithWildRatingsStillRace) {
  vqtest::HeadlessRace race;
  const char* wild[] = {"-1e308", "1e308", "9e999", "-9e999", "'nan'", "'inf'", "'1e999'", "-5"};
  int n = 0;
  for (const char* column : {"shield", "handling", "acceleration", "topspeed"})
    for (int id = 1; id <= kShips; ++id)
      ASSERT_EQ(db.Query(std::string("UPDATE team SET ") + column + " = " + wild[n++ % 8] +
                         " WHERE id = " + std::to_string(id)),
                kSqlOk);
  ASSERT_TRUE(race.Start("Vedo", kLaps, 2, kSeed, {.pads = false}));
  std::vector<std::pair<double, double>> grid;
  for (const auto& car : TCar::list) grid.emplace_back(car->x, car->y);
  for (int64_t step = 0; step < 20 * static_cast<int64_t>(ups); ++step) race.Step();
  for (size_t i = 0; i < TCar::list.size(); ++i) {
    const TCar& car = *TCar::list[i];
    EXPECT_TRUE(std::isfinite(car.x) && std::isfinite(car.y) && std::isfinite(car.speed))
        << "ship " << car.id;
    EXPECT_GT(std::hypot(car.x - grid[i].first, car.y - grid[i].second), 1024)
        << "ship " << car.id << " has not left the grid";
    EXPECT_GE(car.lastwayline, 1) << "ship " << car.id;
  }
}

}  // namespace
