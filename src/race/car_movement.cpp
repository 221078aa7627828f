// One step of one ship: controls or computer driver, speed, turn and motion. Every per-step
// retention factor k acts as k^(60 / ups), so that it takes the same share per sixtieth of a second
// at any update rate, and every displacement is scaled by the game speed.
#include <cmath>

#include "common/controls.h"
#include "common/geometry.h"
#include "common/globals.h"
#include "platform/random.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "track/track_globals.h"

namespace {

constexpr int32_t kSpellMs = 2500;
constexpr float kTrackingReach = 150;

// Set the first time a player's ship is found with its race over, and never again: from then on
// the driver goes on from way-point 1 of its racing line. It lives for the whole run.
bool g_player_handed_over = false;

float Distance(double x, double y, const TWayPoint& p) {
  return static_cast<float>(GetDistance(static_cast<float>(x), static_cast<float>(y),
                                        static_cast<float>(p.x), static_cast<float>(p.y)));
}

}  // namespace

void TCar::DriveAsPlayer(float r) {
  const float gs = GetGameSpeed();
  if (ButtonDown(0)) steer -= r * gs;
  if (ButtonDown(1)) steer += r * gs;
  if (ButtonDown(2)) gassing = 1;
  if (ButtonDown(3)) gassing = -1;
  if (ButtonDown(6)) FireWeapon();

  // The point the track drawing marks, and the one the driver goes on from once the race is over.
  const TWayPointList& line = OwnLine();
  if (line.empty()) return;
  if (!nextwp) nextwp = track->GetWayPoint(1, line);
  std::shared_ptr<TWayPoint> nearest =
      track->GetNearestWaypoint(TruncToInt(x), TruncToInt(y), line, 0);
  if (nearest && Distance(x, y, *nearest) < kTrackingReach) nextwp = nearest;
  if (nextwp && Distance(x, y, *nextwp) < kTrackingReach)
    nextwp = track->GetWayPoint(nextwp->id + 1, line);
}

void TCar::Update() {
  DoEngineSound();
  oldx = x;
  oldy = y;
  olddirection = direction;
  gassing = 0;
  if (!track || track->racestatus == 0) return;

  const float gs = GetGameSpeed();
  const double per_sixtieth = 60.0 / (ups > 0 ? ups : 60);
  // The driver may start a spell during the step; what follows it sees the spell at once.
  auto spell = [this] { return gMillisecs < randomoffspell + kSpellMs; };

  bool as_computer = controller == 0;
  if (RaceIsOver() && controller == 1) {
    as_computer = true;
    if (!g_player_handed_over) {
      const TWayPointList& line = OwnLine();
      nextwp = track->GetWayPoint(1, line);
      g_player_handed_over = true;
    }
  }

  int32_t roadclear = CheckRoadClear();

  float r = static_cast<float>(handling - speed * 0.11);
  if (spell()) r *= 0.35f;

  if (!as_computer) {
    if (!pitting) DriveAsPlayer(r);
  } else {
    DriveAsComputer(r, roadclear);
  }

  steer *= 0.5f;

  float f;
  if (terrain == kOnTrack) {
    f = CFRIC_TARMAC;
  } else if (terrain == kInPitLane) {
    f = CFRIC_PITLANE;
    if (damage < 100 && gRaceType != kRaceEliminator && gRaceType != kRaceSurvival) {
      damage -= shield;
      if (damage < 0) damage = 0;
    }
  } else {
    f = CFRIC_GRAVEL;
    AddDamage(CDAMAGE_TRACK * gs, false);
  }

  float a = static_cast<float>(accel);
  if (spell()) a *= 0.75f;
  float b = 0;
  if (kers > 0) {
    b = static_cast<float>(1 + kers / 500);
    a *= b * gs;
    kers -= 0.75 * gs;
    if (kers < 0) kers = 0;
  }

  const float friction = static_cast<float>(std::pow(f, per_sixtieth));
  if (gassing == 1) {
    speed += (a - 0.01f) * gs;
    speed *= friction;
  } else if (gassing == 0) {
    speed *= static_cast<float>(std::pow(f + 0.005, per_sixtieth));
  } else {
    speed -= (a + 0.01f) * 0.5f * gs;
    speed *= friction;
  }

  speed = static_cast<float>(speed * std::pow(limitspeed, per_sixtieth));

  double cap = damage >= 100 ? 0 : topspeed;
  if (b > 1) cap *= b;
  if (kers > 0) cap *= 1.05;
  if (gassing == -1 && speed < 0) cap *= 0.4;
  if (speed > cap) speed = static_cast<float>(cap);
  if (speed < -cap) speed = static_cast<float>(-cap);

  direction += steer;
  if (direction < 0) direction += 360;
  if (direction > 359) direction -= 360;

  x += CosDeg(direction) * speed * gs;
  y += SinDeg(direction) * speed * gs;

  drift += steer * speed * -0.01f;
  drift = static_cast<float>(drift * std::pow(CDRIFT + 0.006666667, per_sixtieth));
  x += CosDeg(direction + 90.0) * drift * gs;
  y += SinDeg(direction + 90.0) * drift * gs;

  const double knock = std::pow(0.95, per_sixtieth);
  xvel *= knock;
  yvel *= knock;
  x += xvel * gs;
  y += yvel * gs;

  int32_t o = Rand(-15, 15);
  double behind = static_cast<double>(direction) - 180 + o;
  int32_t sx = TruncToInt(x + 16 * CosDeg(behind));
  int32_t sy = TruncToInt(y + 16 * SinDeg(behind));
  int32_t puffs = (damage >= 100 ? 1 : 0) + (spell() ? 1 : 0);
  for (int32_t i = 0; i < puffs; ++i) {
    float heading = static_cast<float>(Rand(1, 360));
    float pace = static_cast<float>(Rnd(2, 3));
    TParticle::Smoke(sx, sy, colour, heading, pace, 1.0f);
  }

  CheckCollisions();
  CheckPickUps();
  CheckWayLines();
}
