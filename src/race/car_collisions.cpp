// What a ship runs into: the edge of the track area, the walls and the other ships.
#include <algorithm>
#include <cmath>

#include "common/geometry.h"
#include "common/globals.h"
#include "platform/audio.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "track/track_globals.h"
#include "track/wall_crossing.h"

namespace {

// A ship may go up to 32 units past the top or left edge. Past that, or past the far edge, only
// that coordinate returns to where the step began.
constexpr double kAreaLow = -32;
constexpr double kBounceSpeed = 6;
// A computer driver's second wall hit within 3000 ms makes it pick a new way-point.
constexpr int32_t kStepBackWindowMs = 3000;
constexpr int32_t kStepBackPoints = 3;
// The same offset is added to both centres, so the distance and the angle stay as they were. It
// only moves where the particles appear.
constexpr double kContactShift = 10;
constexpr float kContactDistance = 27;
// The share of a ship's speed given to the other as knock-back per step. A speed of 8 pushes 2
// units.
constexpr double kPush = 0.25;

void PlayCrash(const TSound& sound, const TCar& car) {
  SetChannelVolume(PlaySound(sound), car.GetVolume());
}

// The point of the list nearest to (x, y) with no wall in between, or none.
std::shared_ptr<TWayPoint> NearestInSight(const TTrack& t, double x, double y,
                                          const TWayPointList& list) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  std::shared_ptr<TWayPoint> best;
  float best_distance = 0;
  for (const auto& p : list) {
    const float px = static_cast<float>(p->x), py = static_cast<float>(p->y);
    float d = static_cast<float>(GetDistance(fx, fy, px, py));
    // A point no nearer than the best so far is skipped before the wall test, so walls are checked
    // only for nearer points, and on a tie the earlier point wins.
    if (best && d >= best_distance) continue;
    if (TWallCrossing::First(t, fx, fy, px, py).p) continue;
    best = p;
    best_distance = d;
  }
  return best;
}

bool ShieldUp(const TCar& car) {
  return car.weaponshieldalpha > 0;
}

}  // namespace

void TCar::CheckCollisions() {
  if (!track) return;
  TTrack& t = *track;

  // The far edge is the track's width and height in tiles times the tile size, with no margin.
  const double high_x = t.trackw * static_cast<double>(t.mastertilesize);
  const double high_y = t.trackh * static_cast<double>(t.mastertilesize);
  if (x < kAreaLow || x > high_x) x = oldx;
  if (y < kAreaLow || y > high_y) y = oldy;

  // A ship whose race is over skips the wall test and passes through walls.
  if (!RaceIsOver()) {
    const float ax = static_cast<float>(oldx), ay = static_cast<float>(oldy);
    const float bx = static_cast<float>(x), by = static_cast<float>(y);
    // At most one wall a step.
    TWallCrossing hit = TWallCrossing::First(t, ax, ay, bx, by);
    if (hit.p) {
      const TWayPoint& p = *hit.p;
      const TWayPoint& q = *hit.q;
      float move_dir = static_cast<float>(GetDirection(ax, ay, bx, by));
      // The ship goes back to where the step began, so it never ends a step beyond the wall.
      x = oldx;
      y = oldy;
      float wall_dir =
          static_cast<float>(GetDirection(static_cast<float>(p.x), static_cast<float>(p.y),
                                          static_cast<float>(q.x), static_cast<float>(q.y)));
      double bounce = wall_dir + GetDiffBetweenTwoAngles(move_dir, wall_dir, 0);
      // This sets the knock-back rather than adding to it, so any earlier push is replaced by 6
      // units per step.
      xvel = kBounceSpeed * CosDeg(bounce);
      yvel = kBounceSpeed * SinDeg(bounce);
      // Reversing speed counts too, through fabs. The damage is indirect, so it is divided by the
      // shield.
      AddDamage(static_cast<float>(1 + std::fabs(speed * CDAMAGE_WALL)), false);
      TParticle::Collision(TruncToInt(hit.at.x), TruncToInt(hit.at.y), direction + 180, speed,
                           colour);
      PlayCrash(snd_Crash_Wall, *this);
      // A computer driver that hits walls twice in a short while has lost its way-point: on its
      // racing line it takes up the nearest point it can see past the walls (the nearest at all
      // when it sees none), in the pit lane it goes back three points.
      if (controller == 0 && gMillisecs < lastwallcollision + kStepBackWindowMs && nextwp) {
        if (!pitting) {
          if (auto seen = NearestInSight(t, x, y, OwnLine()))
            nextwp = seen;
          else if (auto nearest = t.GetNearestWaypoint(TruncToInt(x), TruncToInt(y), OwnLine(), 0))
            nextwp = nearest;
        } else if (pitting) {
          // From point 5 the ship goes back to 2; from point 3 it goes back to 1, the lowest it
          // can go.
          int32_t n = std::max(1, nextwp->id - kStepBackPoints);
          if (auto back = t.GetWayPoint(n, t.l_pitwaypoints)) nextwp = back;
        }
      }
      // The time is stamped after the check, so the 3000 ms window runs from the previous hit.
      lastwallcollision = gMillisecs;
      speed = 0;
      drift = 0;
      kers = 0;
    }
  }

  // Ships in the pit lane and destroyed ships neither push nor get pushed.
  if (pitting || damage >= 100) return;
  const double back = static_cast<double>(direction) + 180;
  const double shift_x = kContactShift * CosDeg(back), shift_y = kContactShift * SinDeg(back);
  for (const auto& item : list) {
    TCar& other = *item;
    if (&other == this || other.pitting || other.damage >= 100) continue;
    const float px = static_cast<float>(x + shift_x), py = static_cast<float>(y + shift_y);
    const float qx = static_cast<float>(other.x + shift_x);
    const float qy = static_cast<float>(other.y + shift_y);
    if (static_cast<float>(GetDistance(px, py, qx, qy)) >= kContactDistance) continue;
    const double a = Atan2Deg(static_cast<double>(qy) - py, static_cast<double>(qx) - px);
    // This ship is pushed back unless its own weapon shield is up while the other's is down.
    if (!(ShieldUp(*this) && !ShieldUp(other))) {
      xvel += other.speed * kPush * CosDeg(a + 180);
      yvel += other.speed * kPush * SinDeg(a + 180);
    }
    if (!(ShieldUp(other) && !ShieldUp(*this))) {
      other.xvel += speed * kPush * CosDeg(a);
      other.yvel += speed * kPush * SinDeg(a);
    }
    if (!RaceIsOver() && !other.RaceIsOver()) {
      // At speeds 8 and 6, each ship takes 1.4 × CDAMAGE_CARS, divided by its own shield.
      AddDamage((std::fabs(speed) + std::fabs(other.speed)) * 0.1f * CDAMAGE_CARS, false);
      other.AddDamage((std::fabs(speed) + std::fabs(other.speed)) * 0.1f * CDAMAGE_CARS, false);
    }
    // The sound plays on every step the two ships stay in contact.
    PlayCrash(snd_Crash_Ship, *this);
    TParticle::Collision(TruncToInt(px), TruncToInt(py), direction, speed, colour);
    TParticle::Collision(TruncToInt(qx), TruncToInt(qy), other.direction, other.speed,
                         other.colour);
  }
}
