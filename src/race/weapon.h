// TWeapon: the base of every live projectile and placed weapon of a race (plasma and laser bolts,
// mines, missiles, cannon shells, bombs) and the one list of them, in creation order. A kind
// supplies its Create and its Update; the base moves nothing itself but tests walls, ships and
// mines, ends weapons with their particle bursts and draws them between two steps.
//
// The list survives changes while it is walked: a weapon may end itself or another weapon (a mine
// or bomb it sets off) during the walk; the walk still visits every other weapon once, never one
// that has left, and a weapon that has left stays a valid object until the outermost walk is done.
// Positions are track units, headings degrees (never wrapped), speeds units per update step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "race/car.h"

class TWeapon {
 public:
  // The kinds, numbered by the weapon code whose hit they report.
  static constexpr int32_t kPlasma = TCar::kPlasma, kLaser = TCar::kLaser, kMine = TCar::kMines,
                           kMissile = TCar::kMissile, kCannon = TCar::kCannon, kBomb = TCar::kBomb;
  // How far (units) a shot that never ends by itself may stray outside the grid before it is
  // dropped without a trace.
  static constexpr float kStrayLimit = 10000;

  TImage img;  // the kind's picture
  float x = 0;
  float y = 0;
  float oldx = 0;  // the position at the start of the current step
  float oldy = 0;
  float direction = 0;
  float speed = 0;
  int32_t firedby = 0;  // TCar::id of the ship that fired or laid it
  std::string colour;   // that ship's colour: tints the picture and the end burst

  virtual ~TWeapon() = default;
  TWeapon(const TWeapon&) = delete;
  TWeapon& operator=(const TWeapon&) = delete;

  // The kind (kPlasma ... kBomb).
  int32_t Kind() const { return kind_; }

  // One update step of every live weapon in list order; a plasma bolt, laser bolt, missile or
  // cannon shell that strays more than kStrayLimit outside the grid is dropped silently.
  static void UpdateAll();
  // Draws every live weapon additively at the track's zoom, between its last two positions.
  static void DrawAll(float tween);
  // One update step of this weapon.
  virtual void Update() = 0;
  // Draws this weapon's picture, turned to its heading and tinted, unless its point lies 32
  // pixels or more off the screen.
  void Draw(float tween) const;
  // True when the last step crossed a wall: the weapon is then back at the step's start with its
  // heading mirrored in that wall.
  bool CheckWalls();
  // The first ship of TCar::list below damage 100, not the firer, nearer than reach; none.
  TCar* CheckShips(float reach) const;
  // 1 after setting off the first mine of another ship, else the first bomb of any ship, nearer
  // than 20 units; else 0.
  int32_t CheckMines() const;
  // Ends every weapon with a flare burst (logged as "TWeapon.ClearAll"); nothing before the
  // first weapon was ever made.
  static void ClearAll();
  // Throws the end burst (1 flares, 2 sparks, 3 both, 4 debris) and takes the weapon off the list;
  // a weapon that has left already only throws the burst.
  void Expire(int32_t kind);
  // The volume of a sound made here: the effects volume times 100 over the distance to the
  // player's ship (at least 1).
  float GetVolume() const;

  // The live weapons in list order.
  static std::vector<TWeapon*> Live();
  // How many weapons are live.
  static size_t Count();
  // True once the first weapon of the run has been made.
  static bool ListExists();
  // Forgets the list, as at the start of the run (tests).
  static void DropList();

 protected:
  explicit TWeapon(int32_t kind) : kind_(kind) {}
  // Puts a new weapon at the end of the list, fired or laid by the ship: at its centre, on its
  // heading, in its colour, with the picture and speed given; plays the sound at the ship's
  // volume.
  static void Launch(std::shared_ptr<TWeapon> weapon, const TCar& car, const TImage& picture,
                     float speed, const TSound& sound);
  // The move step: keeps the position as the old one, then moves speed along the heading.
  void Move();
  // One puff of smoke in the weapon's colour the distance behind it, on its heading at pace
  // times its speed.
  void Puff(float distance, float pace) const;

 private:
  // Takes the weapon off the list without a trace; false when it had left already.
  bool Remove();
  // Calls f on every weapon live when its turn comes, in list order.
  template <typename F>
  static void Walk(F&& f);
  // Closes the gaps that removals left in the list.
  static void Compact();

  const int32_t kind_;
  size_t slot_ = 0;  // its index in the list while live
  bool live_ = false;

  // The list: a removed weapon's slot is empty until the walks are done.
  static std::vector<std::shared_ptr<TWeapon>> list;
  // Weapons that left the list, kept alive until no walk runs.
  static std::vector<std::shared_ptr<TWeapon>> gone;
  static int32_t walking;
  static bool listexists;
};
