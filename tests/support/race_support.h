// A race without a window: twelve computer ships on a track of the embedded set with its pads
// and weapons, the data folder beside the game, the database template, a fixed seed and clocks
// that advance one update step at a time, so that a race repeats exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vqtest {

class TemplateDb;
class TempDir;

// How a headless race is run.
struct RaceRules {
  bool pads = true;       // false takes the boost and weapon pads off the track
  int32_t race_type = 1;  // 1 normal, 3 eliminator, 4 survival
  bool grid = false;      // true leaves the ships on the grid until the countdown's "GO!"
};

class HeadlessRace {
 public:
  // Game time at which the first race starts: far past the start of the run, as in the game.
  static constexpr int32_t kStartMs = 600000;

  // Sets up the data and save folders, the database, the tuning constants, the track and the
  // twelve ships; the clocks follow the race from here on.
  HeadlessRace();
  // Drops the ships and the track and gives the clocks back.
  ~HeadlessRace();
  HeadlessRace(const HeadlessRace&) = delete;
  HeadlessRace& operator=(const HeadlessRace&) = delete;

  // Readies a race of laps on the named track at the difficulty (1 easy, 2 normal, 3 hard) with
  // every ship a computer driver's, and starts it at once (the grid's countdown is not waited
  // for, unless the rules ask for the grid). The weapons, messages and announcer of an earlier race
  // are gone, as at the end of a race. False when the track did not load.
  bool Start(const std::string& track_name, int32_t laps, int32_t difficulty, int32_t seed,
             RaceRules rules = {});

  // One update step of the race: the camera, every ship, every weapon, every particle and the
  // announcer.
  void Step();

  // True when every ship's race is over.
  bool AllOver() const;

  // Update steps since Start.
  int64_t steps() const { return steps_; }
  // Weapon hits on ships since Start (each ship a weapon's step hits counts once).
  int64_t hits() const { return hits_; }

 private:
  std::unique_ptr<TempDir> save_;
  std::unique_ptr<TemplateDb> db_;
  int64_t steps_ = 0;
  int64_t hits_ = 0;
  int32_t start_ = kStartMs;
};

}  // namespace vqtest

class TTileSet;
class TCar;

namespace vqtest {

// One track tile of a single colour (0xRRGGBB) over size x size pattern pixels, named name.
void AddSolidTile(TTileSet& set, const std::string& name, uint32_t rgb, int size = 256);

// A small world for the ship tests, made in the test: `track` with a tile set of solid tiles (ids
// 0 tarmac grey, 1 pit lane green, 2 off-track black) and every track cell empty, known tuning
// constants, 60 updates a second at game speed 1, a racing normal race of 3 laps on normal with
// the clocks at kNow, no control held and no ships. Everything is put back at the end.
class ShipWorld {
 public:
  static constexpr int32_t kNow = 100000;
  static constexpr int32_t kTarmac = 0, kPit = 1, kBlack = 2;

  ShipWorld();
  ~ShipWorld();
  ShipWorld(const ShipWorld&) = delete;
  ShipWorld& operator=(const ShipWorld&) = delete;

  // Puts the tile into every cell of the track level.
  void Pave(int32_t tile);

  // A ship added to the list: number id, computer-driven, at (x, y) facing direction, with
  // handling 3, accel 0.13, top speed 10, shield 1 and the circles of the tuning file's kind.
  TCar& AddShip(int32_t id, double x, double y, float direction = 0);

  // Holds the controls for which held returns true (nullptr: none).
  void Hold(std::function<bool(int32_t control)> held);

  // Sets the game clock, which the real-time clock follows.
  void SetClock(int32_t ms);
};

}  // namespace vqtest
