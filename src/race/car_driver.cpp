// The computer driver: follows its racing line from way-point to way-point, visits the pit lane
// when damaged, sets the throttle, slows for bends by difficulty and when far ahead of the
// player, dodges other ships, uses its weapon and now and then loses control for a moment.
#include <cmath>

#include "common/geometry.h"
#include "common/globals.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "track/track_globals.h"

namespace {

constexpr float kLineReach = 150;      // a racing-line point counts as reached
constexpr float kPitEntryReach = 120;  // pit point 1 is taken from this near
constexpr float kPitReach = 100;       // a pit point counts as reached
constexpr float kAimReach = 600;       // a target ship is fired at from this near

float Distance(double x, double y, const TWayPoint& p) {
  return static_cast<float>(GetDistance(static_cast<float>(x), static_cast<float>(y),
                                        static_cast<float>(p.x), static_cast<float>(p.y)));
}

bool UsableLine(const TWayPointList& line) {
  return line.size() >= 2;
}

}  // namespace

void TCar::DriveAsComputer(float r, int32_t roadclear) {
  const float gs = GetGameSpeed();
  const TWayPointList& line = OwnLine();
  const TWayPointList& pit = track->l_pitwaypoints;

  // A ship without a target, such as one just placed on the grid, starts from way-point 1 of its
  // own racing line.
  if (!nextwp) nextwp = track->GetWayPoint(1, line);

  int32_t laps_left = track->totallaps - lapscomplete;
  bool wants_pit = false;
  // Eliminator and survival races never pit. Otherwise a ship pits on heavier damage as fewer laps
  // remain: damage 40 with 3 laps left is below every threshold, but damage 60 with 3 left meets
  // the second one.
  if (gRaceType != kRaceEliminator && gRaceType != kRaceSurvival)
    wants_pit = (damage > 30 && laps_left > 4) || (damage > 50 && laps_left > 2) ||
                (damage > 75 && laps_left > 1);

  // The wish alone does not divert the ship; it only turns into the pit lane once it comes within
  // kPitEntryReach of pit point 1.
  if (wants_pit && !pitting && laps_left > 1) {
    std::shared_ptr<TWayPoint> entry = track->GetWayPoint(1, pit);
    if (entry && Distance(x, y, *entry) < kPitEntryReach) {
      pitting = true;
      nextwp = entry;
    }
  }

  if (!pitting) {
    if (nextwp && Distance(x, y, *nextwp) < kLineReach)
      nextwp = track->GetWayPoint(nextwp->id + 1, line);
  } else if (nextwp && Distance(x, y, *nextwp) < kPitReach) {
    nextwp = track->GetWayPoint(nextwp->id + 1, pit);
    // Running off the pit list, or coming back round to its point 1, ends the visit, and the ship
    // rejoins its racing line at the point nearest to it.
    if (!nextwp || nextwp->id == 1) {
      nextwp = track->GetNearestWaypoint(TruncToInt(x), TruncToInt(y), line, 0);
      pitting = false;
    }
  }

  if (nextwp) {
    const TWayPoint target = *nextwp;

    // The real-time clock, not the game clock, picks the moments a spell may start.
    if (id > 0 && MilliSecs() % id == 1 && Rand(1, 5000) == 1) {
      randomoffspell = gMillisecs;
      AppLog("Random spell:" + IntToString(id));
    }
    // A spell lasts 2500 ms from its start. During it the turn rate drops to 0.35 of its value,
    // and limitspeed is later forced to 1.
    const bool spell = gMillisecs < randomoffspell + 2500;
    if (spell) r *= 0.35f;

    dir2wp =
        GetDiffBetweenTwoAngles(direction,
                                static_cast<float>(GetDirection(
                                    static_cast<float>(x), static_cast<float>(y),
                                    static_cast<float>(target.x), static_cast<float>(target.y))),
                                0);

    // A bearing within ±2r counts as straight on. For example, with r = 3 a dir2wp of -7 lowers
    // steer by 4.8 at game speed 1, but -5 leaves it alone. roadclear 1 or 2 pushes steer whatever
    // the bearing.
    if (dir2wp < -2 * r || roadclear == 1) steer -= 1.6f * r * gs;
    if (dir2wp > 2 * r || roadclear == 2) steer += 1.6f * r * gs;

    // The ship only uses a weapon when nearly pointed at its target and above half the standard
    // top speed.
    if (weapon != kNoWeapon && std::fabs(dir2wp) < 1 && speed > 0.5 * CTOPSPEED_STANDARD) {
      if (weapon == kMines || weapon == kTurbo || weapon == kShield || weapon == kBomb) {
        FireWeapon();
      } else {
        // The ship one place ahead is the target; for the leader, position 0 wraps round to the
        // last place. It is fired at only when within kAimReach or already wrecked.
        int32_t ahead = position - 1;
        if (ahead < 1) ahead = static_cast<int32_t>(list.size());
        const TCar* aim = GetCarByPosition(ahead);
        if (aim && (aim->damage >= 100 || GetDistance(static_cast<float>(x), static_cast<float>(y),
                                                      static_cast<float>(aim->x),
                                                      static_cast<float>(aim->y)) < kAimReach))
          FireWeapon();
      }
    }

    gassing = 1;
    // While not pitting and moving, the throttle is cut when the target lies more than 35 degrees
    // off. The bearing to the point after the target then acts as the bend: over 40 degrees coasts
    // above 0.5 of top speed, and over 50 brakes above 0.6.
    if (!pitting && speed > 1) {
      if (std::fabs(dir2wp) > 35) gassing = 0;
      if (std::shared_ptr<TWayPoint> after = track->GetWayPoint(target.id + 1, line)) {
        double bend = GetDiffBetweenTwoAngles(
            direction,
            static_cast<float>(GetDirection(static_cast<float>(x), static_cast<float>(y),
                                            static_cast<float>(after->x),
                                            static_cast<float>(after->y))),
            1);
        if (bend > 40 && speed > 0.5 * topspeed) gassing = 0;
        if (bend > 50 && speed > 0.6 * topspeed) gassing = -1;
      }
    }

    const int32_t lines = static_cast<int32_t>(track->l_waylines.size());
    // On the last way-line of a lap before the pit entry, tripling the bearing only deepens the
    // slowing that limitspeed applies below.
    if (wants_pit && lastwayline > lines - 2) dir2wp *= 3;

    float player_progress = 0;
    if (const TCar* player = SelectHumanCar())
      player_progress = static_cast<float>(player->lapscomplete * lines + player->lastwayline);
    float own_progress = static_cast<float>(lapscomplete * lines + lastwayline);

    // Harder levels subtract less per degree of bearing. Any other OpDifficulty keeps the previous
    // limitspeed before the clamps.
    if (OpDifficulty == 1) {
      limitspeed = 0.99 - std::fabs(dir2wp / CCOMSPEED_EASY);
    } else if (OpDifficulty == 2) {
      limitspeed = 0.995 - std::fabs(dir2wp / CCOMSPEED_NORMAL);
    } else if (OpDifficulty == 3) {
      limitspeed = 1 - std::fabs(dir2wp / CCOMSPEED_HARD);
      if (std::fabs(dir2wp) < 5) limitspeed = 1;
    }

    // Far ahead of the player, the ship holds back.
    if (player_progress > 1 && player_progress < own_progress - 1) {
      // For example, own progress 30 against the player's 20 takes 10/500 = 0.02 off, so 1 becomes
      // 0.98.
      limitspeed -= (own_progress - player_progress) / 500.0;
      if (limitspeed < 0.975) limitspeed = 0.975;
    }

    if (spell) limitspeed = 1;
    if (limitspeed > 1) limitspeed = 1;
    if (limitspeed < 0.5) limitspeed = 0.5;
    // These steps run in order: the spell lifts the limit, the clamps keep it within 0.5–1, and a
    // finished race overrides everything with 0.985.
    if (RaceIsOver()) limitspeed = 0.985;
  }

  // On the first two pit points the ship is held to at most 0.985.
  if (pitting && nextwp && nextwp->id < 3 && limitspeed > 0.985) limitspeed = 0.985;
}

// Returns 3 while pitting or when both sides are clear, 1 when only the left is clear, and 2
// otherwise, including when both are blocked. The forward zones scale with speed, while the side
// zones use a fixed 1. Wrecked ships are ignored.
int32_t TCar::CheckRoadClear() {
  if (pitting) return 3;
  bool left_clear = true, right_clear = true;
  const float cx = static_cast<float>(x), cy = static_cast<float>(y);
  for (const auto& other : list) {
    if (other.get() == this || other->damage >= 100) continue;
    const float px = static_cast<float>(other->x), py = static_cast<float>(other->y);
    if (coll_fleft.CheckCollision(cx, cy, px, py, speed, direction)) left_clear = false;
    if (coll_fright.CheckCollision(cx, cy, px, py, speed, direction)) right_clear = false;
    if (coll_left.CheckCollision(cx, cy, px, py, 1.0f, direction)) left_clear = false;
    if (coll_right.CheckCollision(cx, cy, px, py, 1.0f, direction)) right_clear = false;
  }
  if (left_clear && right_clear) return 3;
  return left_clear ? 1 : 2;
}

void TCar::GetNewRacingLine() {
  if (!track) return;
  bool any = false;
  for (const TWayPointList& line : track->l_waypoints) any = any || UsableLine(line);
  // Without a usable line no draw could ever succeed: the ship keeps the line it has.
  if (!any) return;
  do {
    // Rand(1, kRacingLines) - 1 yields an index from 0 to kRacingLines - 1. The draw repeats until
    // it lands on a usable line.
    myracingline = Rand(1, TTrack::kRacingLines) - 1;
  } while (!UsableLine(track->l_waypoints[myracingline]));
}
