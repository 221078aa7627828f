// Damage: divided by the shield, blocked by the weapon shield and in eliminator races, capped at
// 100, where the ship is destroyed; and the hits of the projectiles.
#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/audio.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "race/weapon_set.h"
#include "support/audio_support.h"
#include "support/race_support.h"
#include "support/test_support.h"
#include "support/weapon_support.h"

namespace {

using vqtest::ParticlesOfType;
using vqtest::ShipWorld;
using vqtest::WeaponWorld;

// Tests TCar::AddDamage and TCar::Hit on ships built in the ShipWorld and WeaponWorld fixtures.
// They check how much damage lands, the shieldalpha hit flash, and the radio message, particles
// and stop when a ship is destroyed. They also check how each weapon code slows, pushes and
// damages a ship, and which explosion sound plays. AddDamage reads gRaceType, so the cases set
// that global before each ship is built.
TEST(DamageTest, ReachesTheShipByTheShieldAndTheRaceRules) {
  ShipWorld world;
  struct Case {
    const char* what;
    float amount;
    int32_t direct;
    double shield, before;
    float weapon_shield;
    int32_t race_type, laps;
    double want;
    bool flash;
  };
  // Worked rows: 6 over shield 2 adds 3, so 10 becomes 13. A shield of 0 or below divides by 1,
  // giving 16. Direct damage (third field 1) skips the divide and is not blocked by the weapon
  // shield or by race type 3. 60 on 90 stops at 100. With 3 laps complete the damage stays at 10
  // but the flash is still set.
  const Case cases[] = {
      {"divided by the shield", 6, 0, 2, 10, 0, 1, 0, 13, true},
      {"a shield of 0 counts as 1", 6, 0, 0, 10, 0, 1, 0, 16, true},
      {"a negative shield counts as 1", 6, 0, -2, 10, 0, 1, 0, 16, true},
      {"direct damage is not divided", 6, 1, 2, 10, 0, 1, 0, 16, true},
      {"the weapon shield blocks indirect damage", 6, 0, 2, 10, 40, 1, 0, 10, false},
      {"but not direct damage", 6, 1, 2, 10, 40, 1, 0, 16, true},
      {"an eliminator race blocks indirect damage", 6, 0, 2, 10, 0, 3, 0, 10, false},
      {"capped at 100", 60, 1, 2, 90, 0, 1, 0, 100, true},
      {"a finished ship only flashes", 6, 1, 2, 10, 0, 1, 3, 10, true},
  };
  for (const Case& c : cases) {
    // The race type is global and is not restored after the loop, so later tests in the file see
    // the last value written.
    gRaceType = c.race_type;
    TCar car;
    car.shield = c.shield;
    car.damage = c.before;
    car.weaponshieldalpha = c.weapon_shield;
    car.lapscomplete = c.laps;
    // The second argument is non-zero for direct damage.
    car.AddDamage(c.amount, c.direct);
    EXPECT_DOUBLE_EQ(car.damage, c.want) << c.what;
    // The flash is 0 only in the two blocked cases, so a hit that does no damage because the ship
    // has finished still flashes.
    EXPECT_EQ(car.shieldalpha, c.flash ? 1 : 0) << c.what;
  }
}

TEST(DamageTest, ReachingOneHundredDestroysTheShipOnce) {
  ShipWorld world;
  TCar& car = world.AddShip(2, 0, 0);
  car.damage = 95;
  car.speed = 8;
  car.xvel = 3;
  // 95 + 10 stops at 100, which destroys the ship: dietime takes the world clock, speed and xvel
  // drop to 0, and one radio message is queued.
  car.AddDamage(10, true);
  EXPECT_EQ(car.damage, 100);
  EXPECT_EQ(car.dietime, ShipWorld::kNow);
  EXPECT_EQ(car.speed, 0);
  EXPECT_EQ(car.xvel, 0);
  EXPECT_EQ(radioqueue.size(), 1u);
  // A second hit on the destroyed ship adds no message, so destruction is handled only once.
  car.AddDamage(10, true);
  EXPECT_EQ(radioqueue.size(), 1u) << "a destroyed ship is destroyed once";

  // The player's ship passing 80 is warned; a computer's is not.
  radioqueue.clear();
  TCar& player = world.AddShip(1, 0, 0);
  player.controller = 1;
  player.damage = 75;
  // Controller 1 marks the player; reaching 80 from 75 queues the warning.
  player.AddDamage(5, true);
  EXPECT_EQ(radioqueue.size(), 1u);
  // At 85 the ship is already past 80, so no second warning is queued.
  player.AddDamage(5, true);
  EXPECT_EQ(radioqueue.size(), 1u);
  TCar& computer = world.AddShip(3, 0, 0);
  computer.damage = 75;
  // A computer ship (no controller set) reaches 80 without a warning.
  computer.AddDamage(5, true);
  EXPECT_EQ(radioqueue.size(), 1u);
}

TEST(DamageTest, DestructionRingsExplodesAndStopsTheShip) {
  WeaponWorld world;
  TCar& car = world.AddShip(2, 40.7, -3.7);
  car.colour = "102030";
  // Destruction adds one ring particle first, at the ship's position truncated toward zero: (40.7,
  // -3.7) gives (40, -3).
  car.AddDamage(100, true);
  ASSERT_EQ(ParticlesOfType(TParticle::kRing), 1u);
  const TParticle& ring = TParticle::Particles()[0];
  EXPECT_EQ(ring.x, 40);
  EXPECT_EQ(ring.y, -3);
  EXPECT_EQ(ring.a, 5);
  EXPECT_EQ(ParticlesOfType(TParticle::kSpark), 80u);
  // The colour string is read as hex pairs, so "102030" gives red 0x10 for the sparks that follow
  // the ring.
  EXPECT_EQ(TParticle::Particles()[1].r, 0x10) << "sparks in the ship's colour";
  EXPECT_GE(TParticle::Particles()[1].scale, 1.5f * 1.5f);
}

TEST(HitTest, EachWeaponSlowsPushesAndDamagesByItsCode) {
  struct Case {
    int32_t type;
    float damage, speed_left;
  };
  // Weapon damages of the world: plasma 8, laser 12, mine 30, missile 25, cannon 16, bomb 40.
  const Case cases[] = {{1, 8, 0.7f},  {2, 8, 0.7f},  {3, 12, 0.7f}, {4, 12, 0.7f},
                        {5, 30, 0.2f}, {6, 25, 0.6f}, {8, 16, 0.9f}, {10, 40, 0.4f},
                        {7, 0, 1},     {9, 0, 1},     {0, 0, 1},     {11, 0, 1}};
  for (const Case& c : cases) {
    WeaponWorld world;
    TCar& car = world.AddShip(2, 0, 0);
    car.shield = 2;
    car.speed = 10;
    // Hit takes the weapon code and the push velocity. Damage is the weapon's value over shield 2,
    // speed is multiplied by the weapon's share, and xvel and yvel are set to the push itself, not
    // added to.
    car.Hit(c.type, 3, -4);
    // Codes 7, 9, 0 and 11 have damage 0 and speed share 1: they push, flash and start the spell
    // but do no harm.
    EXPECT_FLOAT_EQ(car.damage, c.damage / 2) << c.type;
    EXPECT_FLOAT_EQ(car.speed, 10 * c.speed_left) << c.type;
    EXPECT_EQ(car.xvel, 3) << c.type;
    EXPECT_EQ(car.yvel, -4) << c.type;
    EXPECT_EQ(car.shieldalpha, 1) << c.type << ": a hit without damage still flashes";
    EXPECT_EQ(car.randomoffspell, ShipWorld::kNow) << c.type;
    // Every code, even one without damage, throws at least five debris particles.
    EXPECT_GE(ParticlesOfType(TParticle::kBits), 5u) << c.type;
  }
}

TEST(HitTest, TheWeaponShieldTakesTheHitButNotTheDebris) {
  WeaponWorld world;
  TCar& car = world.AddShip(2, 0, 0);
  car.weaponshieldalpha = 0.5f;
  car.speed = 10;
  // While the weapon shield is up, a missile (code 6) changes nothing on the ship: no damage,
  // slowing, push, flash or spell. Debris is still thrown.
  car.Hit(6, 3, 3);
  EXPECT_EQ(car.damage, 0);
  EXPECT_EQ(car.speed, 10);
  EXPECT_EQ(car.xvel, 0);
  EXPECT_EQ(car.shieldalpha, 0);
  EXPECT_EQ(car.randomoffspell, 0);
  EXPECT_GE(ParticlesOfType(TParticle::kBits), 5u);

  // In an eliminator race a hit slows the ship and starts a spell, but does no damage.
  gRaceType = kRaceEliminator;
  car.weaponshieldalpha = 0;
  // With the weapon shield down in an eliminator race, the missile still slows 10 to 10 x 0.6 = 6
  // and starts the spell, but adds no damage and no flash.
  car.Hit(6, 0, 0);
  EXPECT_EQ(car.damage, 0);
  EXPECT_EQ(car.shieldalpha, 0);
  EXPECT_FLOAT_EQ(car.speed, 6);
  EXPECT_EQ(car.randomoffspell, ShipWorld::kNow);
}

TEST(HitTest, HeavierHitsSoundLouderAndABlastMakesNoHitSound) {
  vqtest::DevicelessMixer mixer;
  ASSERT_TRUE(mixer.running());
  vqtest::TempDir dir;
  TSound bang =
      LoadSound(vqtest::MakeOgg(dir / "bang.ogg", "-r 44100 -c 1", "synth 0.5 sine 300"), 0);
  ASSERT_TRUE(bang);
  struct Case {
    float damage;
    int32_t type;
    bool small, medium;  // which of the two sounds
  };
  // Rows: plasma (code 1) under 20 damage picks the small sound and at 20 the medium one. Code 9
  // with 0 damage picks the small one. The bomb (code 10) at 40 plays neither.
  const Case cases[] = {
      {19.99f, 1, true, false}, {20, 1, false, true}, {0, 9, true, false}, {40, 10, false, false}};
  for (const Case& c : cases) {
    for (bool small : {true, false}) {
      WeaponWorld world;
      // Each case builds a fresh WeaponWorld, so the explosion channel is allocated again inside
      // it.
      chn_Explosions = AllocChannel();
      // Setting both the plasma and bomb damages lets codes 1 and 10 take the case's damage.
      CWEAPONDAMAGE_PLASMA = CWEAPONDAMAGE_BOMB = c.damage;
      // Only one of the two sounds exists at a time: the channel plays when that one is chosen.
      snd_Explosion_Small = small ? bang : nullptr;
      snd_Explosion_Medium = small ? nullptr : bang;
      world.AddShip(2, 0, 0).Hit(c.type, 0, 0);
      EXPECT_EQ(ChannelPlaying(chn_Explosions), small ? c.small : c.medium)
          << c.damage << " " << c.type << (small ? " small" : " medium");
    }
  }
  // The sound globals are cleared here so they no longer hold the test's sound once the test's
  // mixer and directory go out of scope.
  snd_Explosion_Small.reset();
  snd_Explosion_Medium.reset();
}

}  // namespace
