/*
 * Keeps the roster of ships in the static list, each owned by a shared pointer. Create loads a
 * team's sprites, database stats and look-ahead circles, then places the new ship on a staggered
 * starting row. LoadStats reads controller, so Create sets controller before calling it, and
 * ResetCarsAll calls it again for every ship. SelectHumanCar, SelectById and GetCarByPosition each
 * scan the list in its current order and return the first match as a raw pointer, or null.
 * ClearAll empties the list.
 */
#include "race/car.h"

#include "common/db_values.h"
#include "common/globals.h"
#include "common/loaders.h"
#include "common/settings_file.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"
#include "race/race_globals.h"
#include "track/track_globals.h"

TCar::List TCar::list;
int32_t TCar::sortby = 0;

namespace {

// Where the next ship created stands until the grid moves it; these live for the whole run.
double g_place_x = 10;
// Create toggles this between 660 and 600 and adds 40 to g_place_x for each ship. Nothing here
// resets either value, so a second roster continues from where the first one ended.
double g_place_y = 660;

// A channel that is already empty is skipped, and reset leaves it empty, so calling this twice
// does nothing the second time.
void DropChannel(TChannel& channel) {
  if (!channel) return;
  StopChannel(channel);
  channel.reset();
}

// OwnLine returns this by reference, so it needs static storage to outlive the call.
const TWayPointList kNoLine;

}  // namespace

// The ladder icon starts at the bottom edge of the screen.
TCar::TCar() : orderposy(static_cast<float>(screenH)) {}

// The first three ships stand at (10, 660), (50, 600) and (90, 660).
void TCar::Create(int32_t controller, int32_t number) {
  AppLog("TCar.Create Team:" + IntToString(number));
  auto car = std::make_shared<TCar>();
  // The picture is loaded twice because the two images need different handles: img is centred for
  // rotated drawing, and img2 is anchored at (0, 1).
  std::string picture = gAppLoc + "Media/Cars/Car_" + IntToString(number) + ".png";
  car->img = LoadMyImage(picture);
  MidHandleImage(car->img);
  car->img2 = LoadMyImage(picture);
  SetImageHandle(car->img2, 0, 1);
  car->randno = Rand(1, 1000);
  car->id = number;
  car->name = GetDatabaseString("name", "team", number);
  AppLog(car->name);
  car->controller = controller;
  car->LoadStats();
  car->colour = GetDatabaseString("colour", "team", number);
  // Positions are 1-based, taken from the list size before the push.
  car->position = static_cast<int32_t>(list.size()) + 1;
  car->x = g_place_x;
  car->y = g_place_y;
  g_place_x += 40;
  g_place_y = g_place_y == 600 ? 660 : 600;
  car->LoadCollisionCircles();
  list.push_back(car);
}

// Each pair is placed mirror-image about the heading. A front angle of 30 puts the front circles
// at -30 and +30.
void TCar::LoadCollisionCircles() {
  const std::string tuning = gAppLoc + "Settings/Engine.ini";
  float front_distance = LoadVariable(tuning, "collisioncheckdist_front", 0, 100);
  float front_angle = LoadVariable(tuning, "collisionangle_front", 0, 360);
  float front_size = LoadVariable(tuning, "collisionsize_front", 0, 100);
  coll_fleft = TCollCircle::Create(front_distance, -front_angle, front_size);
  coll_fright = TCollCircle::Create(front_distance, front_angle, front_size);
  float side_distance = LoadVariable(tuning, "collisioncheckdist_side", 0, 100);
  float side_angle = LoadVariable(tuning, "collisionangle_side", 0, 360);
  float side_size = LoadVariable(tuning, "collisionsize_side", 0, 100);
  coll_left = TCollCircle::Create(side_distance, -side_angle, side_size);
  coll_right = TCollCircle::Create(side_distance, side_angle, side_size);
}

// Each stat is rebuilt from its standard value plus the table value, so repeated calls never
// compound. A computer driver gets a new random factor between 0.99 and 1.02 on every call.
// Difficulty 1 cuts top speed to 75% and difficulty 2 to 90%. Survival races divide the shield by
// 3.5 at every difficulty.
void TCar::LoadStats() {
  shield = CSHIELD_STANDARD + GetDatabaseFloat("shield", "team", id) * 0.5;
  handling = CHANDLING_STANDARD + GetDatabaseFloat("handling", "team", id) * 0.1;
  accel = CACCEL_STANDARD + GetDatabaseFloat("acceleration", "team", id) * 0.002;
  topspeed = CTOPSPEED_STANDARD + GetDatabaseFloat("topspeed", "team", id) * 0.2;
  if (controller == 0) {
    handling *= Rnd(0.99, 1.02);
    accel *= Rnd(0.99, 1.02);
    topspeed *= Rnd(0.99, 1.02);
  }
  if (OpDifficulty == 1) topspeed *= 0.75;
  if (OpDifficulty == 2) topspeed *= 0.9;
  if (gRaceType == kRaceSurvival) {
    shield /= 3.5;
  } else if (OpDifficulty == 1) {
    shield /= 1.5;
  } else if (OpDifficulty == 2) {
    shield /= 2.5;
  } else if (OpDifficulty == 3) {
    shield /= 3.5;
  }
}

// When no ship has that number, every ship becomes a computer driver.
void TCar::SetHumanRacer(int32_t number) {
  for (const auto& car : list) {
    car->controller = 0;
    if (car->id == number) car->controller = 1;
  }
}

// Tournament points are not touched here; ResetPointsAll clears them.
void TCar::ResetCarsAll(bool finish) {
  if (list.empty()) return;
  AppLog("ResetCarsAll");
  for (const auto& car : list) {
    TCar& c = *car;
    DropChannel(c.chn_MyTerrain);
    DropChannel(c.chn_MyFX);
    c.randno = Rand(1, 1000);
    c.position = 0;
    c.damage = 0;
    c.dietime = 0;
    c.kers = 0;
    c.gassing = 0;
    c.pitting = false;
    c.lastwallcollision = 0;
    c.xvel = c.yvel = 0;
    c.speed = c.drift = c.steer = c.direction = c.olddirection = 0;
    c.terrain = c.oldterrain = kOffTrack;
    c.l_blur.clear();
    c.lastblur = 0;
    c.lapscomplete = -1;
    c.lastwayline = 0;
    c.nextwp.reset();
    c.dir2wp = 0;
    c.limitspeed = 1;
    c.l_laptimes.clear();
    c.lapstarttime = c.lastlaptime = c.bestlaptime = 0;
    // When finish is false, the last race's finish time stays on the ship.
    if (finish != 0) c.racefinishtime = 0;
    c.randomoffspell = 0;
    c.myracingline = 0;
    c.weapon = c.weaponcount = c.lastweaponshot = 0;
    c.shieldalpha = c.weaponshieldalpha = 0;
    // LoadStats runs after the reset, so computer drivers draw fresh random factors for each race.
    c.LoadStats();
  }
}

void TCar::ResetChannelsAll() {
  for (const auto& car : list) {
    DropChannel(car->chn_MyTerrain);
    DropChannel(car->chn_MyFX);
  }
}

void TCar::ResetPointsAll() {
  for (const auto& car : list) car->pts = 0;
}

void TCar::ClearAll() {
  if (list.empty()) return;
  AppLog("TCar.Clear");
  for (const auto& car : list) {
    car->img.reset();
    car->l_blur.clear();
    car->l_laptimes.clear();
    DropChannel(car->chn_MyTerrain);
    DropChannel(car->chn_MyFX);
  }
  list.clear();
}

// With no controller of 1, the ship with id 1 stands in for the player.
TCar* TCar::SelectHumanCar() {
  for (const auto& car : list)
    if (car->controller == 1) return car.get();
  for (const auto& car : list)
    if (car->id == 1) return car.get();
  return list.empty() ? nullptr : list.front().get();
}

TCar* TCar::SelectById(int32_t number) {
  for (const auto& car : list)
    if (car->id == number) return car.get();
  return nullptr;
}

// Between a reset and the grid, every position is 0, so asking for place 0 returns the first ship
// in the list.
TCar* TCar::GetCarByPosition(int32_t place) {
  for (const auto& car : list)
    if (car->position == place) return car.get();
  return nullptr;
}

// Without a track, only damage can end the race.
bool TCar::RaceIsOver() const {
  if (track && lapscomplete >= track->totallaps) return true;
  return damage >= 100;
}

const TWayPointList& TCar::OwnLine() const {
  // An index of 10 or more, or any negative index, gives the empty line.
  if (!track || myracingline < 0 || myracingline >= TTrack::kRacingLines) return kNoLine;
  return track->l_waypoints[myracingline];
}
