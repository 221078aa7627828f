/*
 * Sets up and drives two test worlds for the race code through its globals. HeadlessRace loads the
 * data folder, a temporary save folder, the database template, the tuning and the resources, and
 * makes twelve computer ships. Start readies a track and a seed, and each Step moves gMillisecs on
 * by one update and runs the world, counting hits by changes in each ship's out-of-control spell.
 * ShipWorld builds a track of solid tiles with fixed tuning, so tests add ships and hold controls
 * by hand. Both destructors reset the clock and control sources and several globals.
 */
#include "support/race_support.h"

#include <vector>

#include "app/embedded_files.h"
#include "app/resources.h"
#include "common/controls.h"
#include "common/globals.h"
#include "common/settings_file.h"
#include "game/race_frame.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "race/radio.h"
#include "race/screen_message.h"
#include "race/weapon.h"
#include "support/db_support.h"
#include "support/test_support.h"
#include "track/tile_set.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace vqtest {

HeadlessRace::HeadlessRace() {
  RegisterEmbeddedFiles();
  save_ = std::make_unique<TempDir>();
  gAppLoc = DataDir();
  gSaveLoc = save_->path();
  CreateDir(gSaveLoc + "Tracks/");
  db_ = std::make_unique<TemplateDb>();
  const std::string tuning = gAppLoc + "Settings/Engine.ini";
  ups = static_cast<int>(LoadVariable(tuning, "updatespersecond", 10, 120));
  cGameSpeed = static_cast<int>(LoadVariable(tuning, "gamespeed", 10, 100));
  LoadResources();
  OpDetail = 1;
  gMillisecs = start_;
  // The game clock reads gMillisecs, so time moves only when Start or Step sets it.
  SetClockSource([] { return gMillisecs; });
  // Every control reads as released.
  SetControlSource([](int32_t) { return 0; });
  track = TTrack::Create();
  TCar::ClearAll();
  // Ships 1 to 12 are made once and kept; Start resets them rather than making new ones.
  for (int32_t number = 1; number <= 12; ++number) TCar::Create(0, number);
}

HeadlessRace::~HeadlessRace() {
  TWeapon::DropList();
  TParticle::DropList();
  TScreenMessage::DropList();
  radioqueue.clear();
  TCar::ClearAll();
  track.reset();
  SetClockSource(nullptr);
  SetControlSource(nullptr);
  db_.reset();
  gAppLoc.clear();
  gSaveLoc.clear();
  gRaceType = kRaceNormal;
  OpDifficulty = 1;
}

bool HeadlessRace::Start(const std::string& track_name, int32_t laps, int32_t difficulty,
                         int32_t seed, RaceRules rules) {
  TWeapon::ClearAll();
  TScreenMessage::ClearAll();
  radioqueue.clear();
  SeedRnd(seed);
  OpDifficulty = difficulty;
  gRaceType = rules.race_type;
  // start_ is reset so that steps count from kStartMs again, e.g. with ups 60 the first Step sets
  // gMillisecs to 600016.
  start_ = kStartMs;
  gMillisecs = start_;
  steps_ = 0;
  hits_ = 0;
  TCar::SetHumanRacer(0);
  TCar::ResetCarsAll(true);
  track->mode = TTrack::kRacing;
  track->racestatus = 0;
  track->LoadTrack(track_name, false);
  // A track that did not load leaves track->name different from the name asked for, and Start
  // returns false.
  if (track->name != track_name) return false;
  if (!rules.pads)
    std::erase_if(track->l_objects, [](const TTileData& o) { return o.id == 0 || o.id == 1; });
  track->totallaps = laps;
  // With grid, racestatus stays 0 and the countdown runs in the steps. Otherwise racestatus 1 and
  // the start time set to now start the race at once.
  if (rules.grid) return true;
  track->racestatus = 1;
  track->racestarttime = gMillisecs;
  return true;
}

void HeadlessRace::Step() {
  ++steps_;
  // Time is worked out from the step count each step, so rounding does not add up: at 60 ups, step
  // 3 gives start_ + 50 and step 60 gives exactly start_ + 1000. The ups > 0 check keeps an ups of
  // 0 from dividing by zero.
  gMillisecs = start_ + static_cast<int32_t>(steps_ * 1000 / (ups > 0 ? ups : 60));
  // A hit starts a spell out of control at once; nothing else in the projectiles' pass does.
  std::vector<int32_t> spells;
  // The callback records each ship's randomoffspell inside RaceWorldStep. A ship whose value
  // differs afterwards counts as one hit, so several hits on one ship in one step count once.
  RaceWorldStep([&spells] {
    for (const auto& car : TCar::list) spells.push_back(car->randomoffspell);
  });
  // The loop stops at the shorter of the two, should the list change size during the step.
  for (size_t i = 0; i < TCar::list.size() && i < spells.size(); ++i)
    if (TCar::list[i]->randomoffspell != spells[i]) ++hits_;
  RaceStepTail();
}

bool HeadlessRace::AllOver() const {
  // An empty ship list gives true.
  for (const auto& car : TCar::list)
    if (!car->RaceIsOver()) return false;
  return true;
}

}  // namespace vqtest

namespace vqtest {

void AddSolidTile(TTileSet& set, const std::string& name, uint32_t rgb, int size) {
  TTile tile;
  // The id is the tile's index in the array, so tiles added in order get 0, 1, 2.
  tile.id = static_cast<int32_t>(set.tracktile_array.size());
  tile.name = name;
  tile.imgpat = CreatePixmap(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) WritePixel(tile.imgpat, x, y, 0xFF000000u | rgb);
  set.tracktile_array.push_back(std::move(tile));
}

ShipWorld::ShipWorld() {
  track = std::make_unique<TTrack>();
  track->tileset = std::make_unique<TTileSet>();
  AddSolidTile(*track->tileset, "Tarmac.png", 0x808080, 1);
  AddSolidTile(*track->tileset, "Pit.png", 0x00FF00, 1);
  AddSolidTile(*track->tileset, "Black.png", 0x000000, 1);
  track->mode = TTrack::kRacing;
  track->racestatus = 1;
  track->totallaps = 3;
  // Tuning is set to fixed values instead of being loaded, so the ship tests do not depend on the
  // shipped tuning file.
  ups = 60;
  cGameSpeed = 60;
  CSHIELD_STANDARD = 2;
  CHANDLING_STANDARD = 3;
  CACCEL_STANDARD = 0.12f;
  CTOPSPEED_STANDARD = 10;
  CDRIFT = 0.9f;
  CFRIC_TARMAC = 0.99f;
  CFRIC_GRAVEL = 0.95f;
  CFRIC_PITLANE = 0.97f;
  CDAMAGE_CARS = 1;
  CDAMAGE_WALL = 1;
  CDAMAGE_TRACK = 0.2f;
  CCOMSPEED_EASY = 1000;
  CCOMSPEED_NORMAL = 2000;
  CCOMSPEED_HARD = 3000;
  gRaceType = kRaceNormal;
  OpDifficulty = 2;
  OpVolumeFX = 1;
  // Hold(nullptr) makes every control read 0.
  SetClock(kNow);
  SetClockSource([] { return gMillisecs; });
  Hold(nullptr);
  // The ship list and the radio queue are globals, so whatever an earlier world left in them is
  // cleared.
  TCar::list.clear();
  TCar::sortby = 0;
  radioqueue.clear();
}

ShipWorld::~ShipWorld() {
  TCar::list.clear();
  TCar::sortby = 0;
  radioqueue.clear();
  track.reset();
  SetClockSource(nullptr);
  SetControlSource(nullptr);
  gMillisecs = 0;
  gRaceType = kRaceNormal;
  OpDifficulty = 1;
  OpVolumeFX = 1;
}

void ShipWorld::Pave(int32_t tile) {
  for (auto& column : track->tile_level[1])
    for (TTileData& cell : column) cell = TTileData{tile, 0, -1, -1, 0};
}

TCar& ShipWorld::AddShip(int32_t id, double x, double y, float direction) {
  auto car = std::make_shared<TCar>();
  car->id = id;
  car->name = "Ship" + std::to_string(id);
  car->colour = "ffffff";
  car->x = car->oldx = x;
  car->y = car->oldy = y;
  car->direction = direction;
  car->handling = 3;
  car->accel = 0.13;
  car->topspeed = 10;
  car->shield = 1;
  // Positions follow the order of adding, so the first ship is 1.
  car->position = static_cast<int32_t>(TCar::list.size()) + 1;
  car->coll_fleft = TCollCircle::Create(5, -25, 1.5f);
  car->coll_fright = TCollCircle::Create(5, 25, 1.5f);
  car->coll_left = TCollCircle::Create(2, -90, 4);
  car->coll_right = TCollCircle::Create(2, 90, 4);
  // The list holds a shared pointer, so the returned reference stays valid until the list is
  // cleared.
  TCar::list.push_back(car);
  return *car;
}

void ShipWorld::Hold(std::function<bool(int32_t control)> held) {
  if (!held) {
    SetControlSource([](int32_t) { return 0; });
    return;
  }
  // The held function is copied into the source; true is reported as 1 and false as 0.
  SetControlSource([held](int32_t control) { return held(control) ? 1 : 0; });
}

void ShipWorld::SetClock(int32_t ms) {
  gMillisecs = ms;
}

}  // namespace vqtest
