// The projectile base: the wall test with its mirror, the ship and mine tests, the walk over a
// list that changes under it, the end of a race, strays, the volume and the drawing.
#include "race/weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "common/globals.h"
#include "platform/graphics.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/weapon_bomb.h"
#include "race/weapon_cannon.h"
#include "race/weapon_laser.h"
#include "race/weapon_mine.h"
#include "race/weapon_missile.h"
#include "race/weapon_plasma.h"
#include "race/weapon_set.h"
#include "support/test_support.h"
#include "support/weapon_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::Fire;
using vqtest::ParticlesOfType;
using vqtest::ShipWorld;
using vqtest::WeaponWorld;

// A wall point. A point with id 0 begins a new wall: the cases show no wall drawn into it from the
// point before.
struct Point {
  int32_t id, x, y;
};

// CheckWalls looks at the step from (oldx, oldy) to (x, y). On a crossing it returns 1, puts x
// back at oldx and mirrors the heading. Otherwise it returns 0 and changes nothing, and oldx is
// kept in every case.
TEST(WeaponTest, AWallCrossedSendsTheWeaponBackMirrored) {
  struct Case {
    const char* what;
    std::vector<Point> walls;
    float from_x, from_y, to_x, to_y, heading;
    int32_t crossed;
    float want_heading;
  };
  // A wall crossed head-on sends heading 0 to 180, whichever way its points run. A path at 45 off
  // a level wall leaves at -45 or at 315, depending on the order of the wall's points. A step that
  // ends on the wall or runs through a wall point counts as a crossing; a step of no length does
  // not.
  const Case cases[] = {
      {"head-on, wall heading 90", {{0, 100, 50}, {1, 100, -50}}, 90, 0, 110, 0, 0, 1, 180},
      {"head-on, wall heading 270", {{0, 100, -50}, {1, 100, 50}}, 90, 0, 110, 0, 0, 1, 180},
      {"45 off a wall heading 0", {{0, 200, 100}, {1, 0, 100}}, 90, 90, 110, 110, 45, 1, -45},
      {"45 off a wall heading 180", {{0, 0, 100}, {1, 200, 100}}, 90, 90, 110, 110, 45, 1, 315},
      {"ending on the wall", {{0, 100, 50}, {1, 100, -50}}, 90, 0, 100, 0, 0, 1, 180},
      {"through a wall point", {{0, 100, 0}, {1, 100, -50}}, 90, 0, 110, 0, 0, 1, 180},
      {"not moved", {{0, 100, 50}, {1, 100, -50}}, 100, 0, 100, 0, 0, 0, 0},
      {"missed", {{0, 100, 50}, {1, 100, -50}}, 0, 0, 20, 0, 0, 0, 0},
      {"no wall between two walls",
       {{0, 0, 50}, {1, 0, -50}, {0, 100, 50}, {1, 100, 60}},
       40,
       10,
       60,
       10,
       0,
       0,
       0},
      {"a single point", {{0, 100, 0}}, 90, 0, 110, 0, 0, 0, 0},
      // The wall first in the list wins, though the path meets the other one first: the
      // diagonal (wall heading 225) sends it down, the upright one would send it back.
      {"the first wall of the list",
       {{0, 100, -50}, {1, 200, 50}, {0, 120, 50}, {1, 120, -50}},
       100,
       0,
       200,
       0,
       0,
       1,
       90},
  };
  for (const Case& c : cases) {
    WeaponWorld world;
    for (const Point& p : c.walls) track->l_wallpoints.push_back(TWayPoint::Create(p.id, p.x, p.y));
    TCar& ship = world.AddShip(1, 0, 0);
    TWeapon& w = Fire<TWeapon_Cannon>(ship);
    w.oldx = c.from_x;
    w.oldy = c.from_y;
    w.x = c.to_x;
    w.y = c.to_y;
    w.direction = c.heading;
    EXPECT_EQ(w.CheckWalls(), c.crossed) << c.what;
    EXPECT_NEAR(w.direction, c.crossed ? c.want_heading : c.heading, 1e-3) << c.what;
    EXPECT_EQ(w.x, c.crossed ? c.from_x : c.to_x) << c.what;
    EXPECT_EQ(w.oldx, c.from_x) << c.what;
  }
}

// CheckShips(r) takes the first ship in race order that is nearer than r to the shot at the
// firer's centre. Ship 2 is destroyed and ship 3, at exactly 24, is left out, so ship 4 at 20
// beats ship 5 at 5. With r = 10 only ship 5 is found; with r = 5 it sits exactly at the reach and
// nothing is.
TEST(WeaponTest, ShipsInReachCountInRaceOrder) {
  WeaponWorld world;
  TCar& firer = world.AddShip(1, 0, 0);
  world.AddShip(2, 10, 0).damage = 100;
  world.AddShip(3, 24, 0);  // exactly at the reach
  world.AddShip(4, 20, 0);
  world.AddShip(5, 5, 0);  // nearer, but behind ship 4 in the race
  TWeapon& w = Fire<TWeapon_Cannon>(firer);
  ASSERT_NE(w.CheckShips(24), nullptr);
  EXPECT_EQ(w.CheckShips(24)->id, 4);
  EXPECT_EQ(w.CheckShips(10)->id, 5);
  EXPECT_EQ(w.CheckShips(5), nullptr);
}

// CheckMines from a shot at (0,0) sets off another ship's mine, or any bomb, closer than 20, but
// never the firer's own mine. A weapon set off goes with 40 flares, and a bomb set off this way
// does not blast.
TEST(WeaponTest, OnlyAnotherShipsMineOrAnyBombGoesOffNearAShot) {
  struct Case {
    const char* what;
    bool mine;
    int32_t owner;
    float distance;
    int32_t set_off;
  };
  const Case cases[] = {
      {"another ship's mine at 19.9", true, 2, 19.9f, 1},
      {"another ship's mine at 20", true, 2, 20, 0},
      {"the firer's own mine", true, 1, 5, 0},
      {"the firer's own bomb", false, 1, 5, 1},
      {"another ship's bomb at 19.9", false, 2, 19.9f, 1},
      {"a bomb at 20", false, 2, 20, 0},
  };
  for (const Case& c : cases) {
    WeaponWorld world;
    TCar& one = world.AddShip(1, 0, 0);
    TCar& two = world.AddShip(2, c.distance, 0);
    TCar& owner = c.owner == 1 ? one : two;
    // The owner is moved so the weapon is laid at the case's distance. When the owner is ship 1
    // the shooter moves too, so it goes back to 0 before firing.
    owner.x = c.distance;
    if (c.mine)
      Fire<TWeapon_Mine>(owner);
    else
      Fire<TWeapon_Bomb>(owner);
    one.x = 0;
    TWeapon& shot = Fire<TWeapon_Plasma>(one);
    EXPECT_EQ(shot.CheckMines(), c.set_off) << c.what;
    EXPECT_EQ(TWeapon::Count(), c.set_off ? 1u : 2u) << c.what;
    EXPECT_EQ(ParticlesOfType(TParticle::kFlare), c.set_off ? 40u : 0u) << c.what;
    EXPECT_EQ(two.damage, 0) << c.what << ": a bomb set off does not blast";
  }

  // A mine and a bomb in reach: the mine goes, once.
  WeaponWorld world;
  TCar& one = world.AddShip(1, 0, 0);
  TCar& two = world.AddShip(2, 10, 0);
  Fire<TWeapon_Bomb>(two);
  TWeapon& mine = Fire<TWeapon_Mine>(two);
  TWeapon& shot = Fire<TWeapon_Plasma>(one);
  // One call sets off one weapon: the mine goes, and the bomb, earlier in the list, stays beside
  // the shot.
  EXPECT_EQ(shot.CheckMines(), 1);
  std::vector<TWeapon*> left = TWeapon::Live();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->Kind(), TWeapon::kBomb);
  EXPECT_NE(left[1], &mine);
}

TEST(WeaponTest, TheWalkStepsEveryWeaponStillLiveOnce) {
  {
    // The shell ends on the mine after it in the list; the mine, which would have gone off under
    // ship 3, is not stepped; the mine after both still is, once.
    WeaponWorld world;
    // Mines with speed 0 stay where they are laid, so only the shell moves: ship 1 at -30 shoots
    // along heading 0 at ship 2's mine.
    CWEAPONSPEED_MINE = 0;
    TCar& one = world.AddShip(1, -30, 0);
    TCar& two = world.AddShip(2, 0, 0);
    TCar& three = world.AddShip(3, 20, 10);
    TCar& far = world.AddShip(4, 1000, 1000);
    Fire<TWeapon_Cannon>(one);
    Fire<TWeapon_Mine>(two);
    TWeapon& last = Fire<TWeapon_Mine>(far);
    two.x = -200;  // out of the shell's way
    TWeapon::UpdateAll();
    std::vector<TWeapon*> left = TWeapon::Live();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], &last);
    // A direction of 1 shows this mine had a single step.
    EXPECT_EQ(last.direction, 1);
    // A step would have set the mine off under ship 3; the mine itself is freed with the walk.
    EXPECT_EQ(three.damage, 0) << "the mine was never stepped";
  }
  {
    // A mine earlier in the list than the shot that sets it off has had its step: its flares
    // burst where one step of 10 units took it (the mine itself is freed with the walk).
    WeaponWorld world;
    CWEAPONSPEED_MINE = 10;
    // The layer fires first, so its mine comes before the shell in the list and steps before the
    // shell reaches it.
    TCar& layer = world.AddShip(2, 0, 0);
    TCar& shooter = world.AddShip(1, -30, 0);
    Fire<TWeapon_Mine>(layer);
    Fire<TWeapon_Cannon>(shooter);
    TWeapon::UpdateAll();
    EXPECT_EQ(TWeapon::Count(), 0u);
    const auto& bursts = TParticle::Particles();
    EXPECT_EQ(
        std::count_if(bursts.begin(), bursts.end(),
                      [](const TParticle& p) { return p.typ == TParticle::kFlare && p.x == 9; }),
        40);
  }
}

// ClearAll on a list that was never made logs nothing. On three weapons it ends each with 40
// flares, keeps the list itself and logs once.
TEST(WeaponTest, ClearAllEndsEveryWeaponWithFlares) {
  WeaponWorld world;
  vqtest::LogCapture log;
  TWeapon::ClearAll();
  EXPECT_TRUE(log.lines().empty()) << "no weapon was ever made";
  TCar& ship = world.AddShip(1, 0, 0);
  Fire<TWeapon_Laser>(ship);
  Fire<TWeapon_Mine>(ship);
  Fire<TWeapon_Bomb>(ship);
  TWeapon::ClearAll();
  EXPECT_EQ(TWeapon::Count(), 0u);
  EXPECT_TRUE(TWeapon::ListExists());
  EXPECT_EQ(ParticlesOfType(TParticle::kFlare), 120u);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"TWeapon.ClearAll"});
}

// Ending a weapon twice gives its 40 flares only once, while each end adds a burst of 80 sparks;
// the second cannon is left.
TEST(WeaponTest, AnEndedWeaponThatEndsAgainOnlyBursts) {
  WeaponWorld world;
  TCar& ship = world.AddShip(1, 0, 0);
  TWeapon& a = Fire<TWeapon_Cannon>(ship);
  Fire<TWeapon_Cannon>(ship);
  a.Expire(3);
  a.Expire(2);
  EXPECT_EQ(TWeapon::Count(), 1u);
  EXPECT_EQ(ParticlesOfType(TParticle::kFlare), 40u);
  EXPECT_EQ(ParticlesOfType(TParticle::kSpark), 160u);
}

// Speeds are set to 0 so each shot stays where it was fired and the step tests only its place.
// Shots past the stray limit go with no sparks and at most a puff. A shell exactly at right stays
// and one a unit past goes, while mines and bombs stay even 500 past.
TEST(WeaponTest, ShotsThatStrayFarFromTheGridAreDroppedWithoutATrace) {
  const float right = TTrack::kTrackW * 256.0f + TWeapon::kStrayLimit;
  struct Case {
    const char* what;
    std::function<void(TCar&)> fire;
    float x, y;
    bool kept;
  };
  const Case cases[] = {
      {"a shell at the limit", [](TCar& c) { TWeapon_Cannon::Create(c); }, right, 0, true},
      {"a shell past it", [](TCar& c) { TWeapon_Cannon::Create(c); }, right + 1, 0, false},
      {"a bolt above the grid", [](TCar& c) { TWeapon_Laser::Create(c); }, 0, -10001, false},
      {"a missile", [](TCar& c) { TWeapon_Missile::Create(c); }, -10001, 0, false},
      {"a plasma bolt", [](TCar& c) { TWeapon_Plasma::Create(c); }, 0, 6144 + 10001, false},
      {"a mine", [](TCar& c) { TWeapon_Mine::Create(c); }, right + 500, 0, true},
      {"a bomb", [](TCar& c) { TWeapon_Bomb::Create(c); }, right + 500, 0, true},
  };
  for (const Case& c : cases) {
    WeaponWorld world;
    CWEAPONSPEED_CANNON = CWEAPONSPEED_LASER = CWEAPONSPEED_MISSILE = CWEAPONSPEED_PLASMA = 0;
    TCar& ship = world.AddShip(1, c.x, c.y);
    c.fire(ship);
    TWeapon::UpdateAll();
    EXPECT_EQ(TWeapon::Count(), c.kept ? 1u : 0u) << c.what;
    EXPECT_EQ(ParticlesOfType(TParticle::kSpark), 0u) << c.what << ": no burst";
    EXPECT_LE(ParticlesOfType(TParticle::kFlare), 1u) << c.what << ": a puff of smoke at most";
  }
}

// The volume is measured from the player, not from ship 2 at the same spot. The numbers fit
// OpVolumeFX × 100 / distance: 0.5 × 100 / 50 = 1 and 0.5 × 100 / 200 = 0.25. At distance 0 the
// result is 50, and it is not held to 1.
TEST(WeaponTest, TheVolumeFallsWithTheDistanceToThePlayer) {
  WeaponWorld world;
  OpVolumeFX = 0.5f;
  world.AddShip(2, 0, 0);
  TCar& player = world.AddShip(1, 0, 0);
  player.controller = 1;
  TWeapon& w = Fire<TWeapon_Mine>(player);
  for (auto [distance, volume] : {std::pair{50.0f, 1.0f}, {200.0f, 0.25f}, {0.0f, 50.0f}}) {
    w.x = distance;
    EXPECT_FLOAT_EQ(w.GetVolume(), volume) << distance;
  }
}

// Each shot's first move plus its reach places the target: plasma moves 16 and reaches 32, so a
// ship at 47.9 is hit in the first step. The hit adds the damage, leaves the ship's speed times
// speed_left (10 → 7 for plasma) and stamps randomoffspell with the clock.
TEST(WeaponTest, EachKindHitsAShipInReachOfItsFirstStep) {
  struct Case {
    const char* what;
    std::function<void(TCar&)> fire;
    float target_x;  // the ship hit, on the heading
    float damage;
    float speed_left;
  };
  // The shots start at the firer's centre and make their first move in the step they are fired.
  const Case cases[] = {
      {"plasma reaches 32", [](TCar& c) { TWeapon_Plasma::Create(c); }, 16 + 31.9f, 8, 0.7f},
      {"laser reaches 24", [](TCar& c) { TWeapon_Laser::Create(c); }, 22 + 23.9f, 12, 0.7f},
      {"missile reaches 24", [](TCar& c) { TWeapon_Missile::Create(c); }, 14 + 23.9f, 25, 0.6f},
      {"cannon reaches 24", [](TCar& c) { TWeapon_Cannon::Create(c); }, 26 + 23.9f, 16, 0.9f},
      {"a mine reaches 24", [](TCar& c) { TWeapon_Mine::Create(c); }, 1 + 23.9f, 30, 0.2f},
  };
  for (const Case& c : cases) {
    WeaponWorld world;
    TCar& firer = world.AddShip(1, 0, 0);
    TCar& target = world.AddShip(2, c.target_x, 0);
    target.speed = 10;
    c.fire(firer);
    TWeapon::UpdateAll();
    EXPECT_EQ(TWeapon::Count(), 0u) << c.what;
    EXPECT_FLOAT_EQ(target.damage, c.damage) << c.what;
    EXPECT_FLOAT_EQ(target.speed, 10 * c.speed_left) << c.what;
    EXPECT_EQ(target.randomoffspell, ShipWorld::kNow) << c.what;
    EXPECT_EQ(firer.damage, 0) << c.what << ": never the firer";
  }
}

// Sets up a headless 800×600 display with an 8×8 cannon picture handled at its centre. TearDown
// puts back the scale and the global origins that DrawAll reads.
class WeaponDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    SetHeadlessDisplay(true);
    ASSERT_TRUE(Graphics(800, 600));
    img_Cannon = CreateImage(8, 8);
    MidHandleImage(img_Cannon);
    ClearDrawRecords();
  }
  void TearDown() override {
    img_Cannon.reset();
    EndGraphics();
    SetHeadlessDisplay(false);
    SetScale(1, 1);
    originx = originy = oldoriginx = oldoriginy = 0;
  }
  WeaponWorld world_;
};

// DrawAll(t) draws between the last two positions. x going 10 → 30 at t = 0.5 gives 20, scaled by
// 2 to 40, and the origin going 0 → 100 gives 50, so the picture lands at 90. The colour string
// gives red 0x10 and blue 0x30, and the rotation is back to 0 after drawing.
TEST_F(WeaponDrawTest, AWeaponDrawsBetweenItsLastTwoPositionsUnlessFarOffTheScreen) {
  TCar& ship = world_.AddShip(1, 0, 0);
  ship.colour = "102030";
  TWeapon& w = Fire<TWeapon_Cannon>(ship);
  track->scale = 2;
  oldoriginx = 0;
  originx = 100;
  oldoriginy = originy = 10;
  w.oldx = 10;
  w.x = 30;
  w.oldy = w.y = 5;
  w.direction = 33;
  TWeapon::DrawAll(0.5f);
  ASSERT_EQ(DrawRecords().size(), 1u);
  const TDrawRecord& r = DrawRecords()[0];
  EXPECT_EQ(r.x, 50 + 40);
  EXPECT_EQ(r.y, 10 + 10);
  EXPECT_EQ(r.state.rotation, 33);
  EXPECT_EQ(r.state.scale_x, 2);
  EXPECT_EQ(r.state.red, 0x10);
  EXPECT_EQ(r.state.blue, 0x30);
  EXPECT_EQ(r.state.blend, kLightBlend);
  EXPECT_EQ(GetRotation(), 0);

  // The screen point -32 is out, -31.5 in.
  track->scale = 1;
  originx = oldoriginx = 0;
  // With scale 1 and origin 0, a point 32 left of the screen is skipped. Points 31.5 beyond either
  // side of the 800 width are drawn.
  for (auto [x, drawn] : {std::pair{-32.0f, false}, {-31.5f, true}, {831.5f, true}}) {
    ClearDrawRecords();
    w.x = w.oldx = x;
    TWeapon::DrawAll(1);
    EXPECT_EQ(DrawRecords().size(), drawn ? 1u : 0u) << x;
  }
}

}  // namespace
