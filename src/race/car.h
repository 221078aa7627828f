// TCar: one racing ship, the player's or a computer driver's, and the roster of all twelve: the
// list, the key the list is ranked by and the operations that create, reset, step and find ships.
// Positions are track units (a cell is 256), angles degrees growing clockwise on the screen, times
// game-clock milliseconds (gMillisecs).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/coll_circle.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "race/blur.h"
#include "track/way_point.h"

class TCar {
 public:
  using List = std::vector<std::shared_ptr<TCar>>;

  // The weapon a ship holds, `weapon`; also the pick-ups' and the hits' kinds.
  enum Weapon : int32_t {
    kNoWeapon = 0,
    kPlasma = 1,
    kPlasma3 = 2,  // three plasma bolts at once
    kLaser = 3,
    kLaser3 = 4,  // three laser bolts at once
    kMines = 5,
    kMissile = 6,
    kTurbo = 7,
    kCannon = 8,
    kShield = 9,
    kBomb = 10,
  };

  // The ground under a ship, `terrain`.
  enum Terrain : int32_t { kOffTrack = 0, kOnTrack = 1, kInPitLane = 2 };

  // The keys the list is ranked by, `sortby`.
  enum SortKey : int32_t { kByFinish = 1, kByRace = 2, kByPoints = 3 };

  TImage img;              // the sprite, handle at its centre
  TImage img2;             // the same picture, handle at (0, 1): the icon of the tables
  int32_t randno = 0;      // 1 to 1000, drawn anew at every reset; tie-break of the finish order
  int32_t id = 0;          // ship number 1 to 12: the row of table team
  std::string name;        // from table team
  int32_t controller = 0;  // 1 the player's ship, 0 a computer driver
  double damage = 0;       // 0 to 100; 100 is destroyed
  int32_t dietime = 0;     // when damage reached 100
  double kers = 0;         // boost store 0 to 200
  int32_t gassing = 0;     // this step: 1 throttle, -1 brake or reverse, 0 neither
  bool pitting = false;    // while a computer driver runs the pit lane
  int32_t position = 0;    // race position, 1 the leader; 0 from a reset until the grid
  int32_t lastwallcollision = 0;  // when the ship last hit a wall
  double x = 100;                 // the centre
  double y = 100;
  double oldx = 100;  // the centre at the start of the last step
  double oldy = 100;
  double xvel = 0;  // knock-back per step, decaying
  double yvel = 0;
  float speed = 0;      // along the heading; negative when reversing
  float drift = 0;      // sideways, positive toward heading + 90
  float steer = 0;      // turn of this step; halves every step
  float direction = 0;  // heading, kept between -1 and 359
  float olddirection = 0;
  int32_t terrain = kOffTrack;          // Terrain under the ship
  int32_t oldterrain = 0;               // whose loop plays on chn_MyTerrain; 1000 restarts it
  std::vector<TBlur> l_blur;            // motion-blur ghosts
  int32_t lastblur = 0;                 // when the last ghost was added
  int32_t lapscomplete = -1;            // -1 until the first crossing of check-point line 1
  int32_t lastwayline = 0;              // id of the last check-point line crossed in order
  std::shared_ptr<TWayPoint> nextwp;    // the way-point the ship steers for, or none
  double dir2wp = 0;                    // signed turn from the heading to nextwp
  double limitspeed = 1;                // computer driver's speed retention, 0.5 to 1
  std::vector<std::string> l_laptimes;  // each completed lap in ms as decimal text
  double shield = 0;                    // armour: indirect damage is divided by it
  double topspeed = 0;
  double handling = 0;  // steering rate, degrees per step
  double accel = 0;
  int32_t lapstarttime = 0;    // when the running lap began
  int32_t lastlaptime = 0;     // duration of the last completed lap
  int32_t bestlaptime = 0;     // best lap of this race, 0 for none
  int32_t racefinishtime = 0;  // race time at the finish, 0 while not finished
  std::string colour;          // six hexadecimal digits
  float orderposy = 0;         // screen y of the icon in the position ladder
  TChannel chn_MyTerrain;      // the looping terrain sound, or none
  TChannel chn_MyFX;           // always none: each one-shot plays on a new channel
  int32_t randomoffspell = 0;  // when the last loss-of-control spell began (it lasts 2500 ms)
  int32_t myracingline = 0;    // racing line followed, 0 to 9
  int32_t lastpickup = 0;      // weapon kind of the last weapon-pad pick-up
  int32_t weapon = kNoWeapon;  // the held Weapon
  int32_t weaponcount = 0;
  int32_t lastweaponshot = 0;
  float shieldalpha = 0;        // the hit flash
  float weaponshieldalpha = 0;  // the weapon shield, up while above 0
  TCollCircle coll_fleft;       // the driver's look-ahead circles
  TCollCircle coll_fright;
  TCollCircle coll_left;
  TCollCircle coll_right;
  int32_t pts = 0;  // tournament points

  // Every ship, in creation order until the first sort, afterwards in the order of the last sort
  // (the race order after every racing step).
  static List list;
  // The SortKey of Compare, set right before a sort.
  static int32_t sortby;

  // A ship with the construction defaults.
  TCar();

  // ---- roster ----

  // Makes the ship of the team row with that number (controller 1 the player's, 0 a computer
  // driver's) and appends it to the list.
  static void Create(int32_t controller, int32_t number);
  // Places the four look-ahead circles from the tuning file's collision keys.
  void LoadCollisionCircles();
  // Recomputes shield, handling, accel and topspeed from the team row, the tuning constants, the
  // difficulty and the race type.
  void LoadStats();
  // Makes the ship with that number the player's and every other a computer driver's.
  static void SetHumanRacer(int32_t number);
  // Readies every ship for a race; finish false keeps the last finish times.
  static void ResetCarsAll(bool finish);
  // Stops and drops both sound channels of every ship.
  static void ResetChannelsAll();
  // Clears every ship's tournament points.
  static void ResetPointsAll();
  // Drops every ship and empties the list.
  static void ClearAll();
  // The player's ship: the first whose controller is 1, else the first with id 1, else the first
  // of the list; none for an empty list.
  static TCar* SelectHumanCar();
  // The first ship with that number, or none.
  static TCar* SelectById(int32_t number);
  // The first ship at that race position, or none.
  static TCar* GetCarByPosition(int32_t position);
  // True when the ship has done its laps or is destroyed.
  bool RaceIsOver() const;

  // ---- one racing step ----

  // One update step of every ship in the order the list had when the step began, then the race
  // order and the camera.
  static void UpdateAll();
  // Fades the hit flash and the weapon shield.
  void UpdateShieldAlpha();
  // Sorts the list into race order and numbers the positions from 1.
  static void UpdatePositionsAll();
  // One step of this ship: sound and terrain, controls or computer driver, speed, turn, motion,
  // then collisions, pick-ups and check-point lines.
  void Update();

  // ---- computer driver ----

  // 1 to move left (the right is blocked), 2 to move right (the left is blocked), 3 when both
  // sides are clear or the ship is pitting.
  int32_t CheckRoadClear();
  // Follows a random racing line of two or more points; keeps the current one when there is
  // none.
  void GetNewRacingLine();

  // ---- terrain ----

  // The ground at (x, y) of the grid level: 0 off the track, 1 track, 2 pit lane.
  int32_t GetTerrain(int32_t level, float px, float py) const;
  // "Blank", "Tarmac", "PitLane", or "" for another value.
  static std::string GetTerrainString(int32_t value);

  // ---- collisions and laps ----

  // Keeps the ship in the track area, bounces it off walls and lets it touch other ships.
  void CheckCollisions();
  // Counts the check-point lines the last move crossed, the laps, lap times, records and the
  // finish.
  void CheckWayLines();

  // ---- race order ----

  // Below 0 when this ship goes before the other by the key sortby, above 0 when after, 0 for
  // an unknown key.
  int32_t Compare(const TCar& other) const;
  // Sorts the list ascending by Compare, keeping the order of ships that compare 0 or less.
  static void SortList();

  // ---- starting grid ----

  // Lines the ships up on the grid tiles in the order of the last finish, each with a racing line
  // and a race position.
  static void ResetStartingPositions();

  // ---- sounds ----

  // Reads the terrain for this step and keeps the ship's terrain loop and its particles.
  void DoEngineSound();
  // The volume of a sound this ship makes, within [0, 1].
  float GetVolume() const;
  // The distance to the player's ship, at least 1.
  float GetDistanceFromHumanCar() const;
  // flag true silences every terrain loop, false restarts them at their next step.
  static void PauseSound(bool flag);

  // ---- damage, pick-ups, weapons and blur ----

  // Takes the boost and weapon pads the ship runs over: boost from a boost pad, and a weapon
  // drawn at random from a weapon pad when the ship holds none.
  void CheckPickUps();
  // Uses the held weapon once (mines, cannon and bomb no sooner than 250, 100 and 250 ms after
  // the last use).
  void FireWeapon();
  // A projectile's hit of that weapon code with a push in units per step: a sound, debris, and
  // unless the weapon shield is up, the slow-down, the push, the weapon's damage and a spell out
  // of control.
  void Hit(int32_t weaponType, float pushX, float pushY);
  // Adds damage: indirect (direct false) is divided by the shield and is blocked by the weapon
  // shield and in eliminator races; damage reaching 100 destroys the ship.
  void AddDamage(float amount, bool direct);
  // Adds a ghost while the ship is fast and fades every ghost.
  void UpdateBlur();

  // ---- drawing ----

  // Draws every ship between its last two positions by tween (0 the older, 1 the newer), then
  // every ship's ghosts over them; ends with scale 1 and rotation 0.
  static void DrawAll(float tween);
  // Draws every ship's marker on the race mini-map; ends with scale 1 and rotation 0.
  static void DrawAllMini();
  // Draws this ship, unless destroyed or 32 pixels or more off the screen, additively at the
  // track's zoom with the weapon shield's flickering ring or the hit flash's ring in its colour;
  // then its look-ahead circles when they are shown.
  void Draw(float tween) const;
  // Draws the player's race display over the scene: lap counter, lap time and lap record at the
  // top right, the weapon slot and damage meter at the top centre, the position ladder down the
  // right edge; once the player's race is over, the race-information screen instead. Leaves
  // white, alpha 1, additive blending and rotation 0.
  void DrawRaceInfo();
  // Draws the ghosts white at the current camera origin, in the blend mode set before.
  void DrawBlur(float tween) const;
  // Draws this ship's marker on the race mini-map, 16 world units to a map pixel: the sprite
  // small, ringed in its colour for the player's ship, faint once destroyed.
  void DrawMini() const;

 private:
  // The computer driver's part of a step, with the steering rate r and the road check.
  void DriveAsComputer(float r, int32_t roadclear);
  // The player's controls and way-point tracking, with the steering rate r.
  void DriveAsPlayer(float r);
  // The racing line this ship follows; an empty line for an index out of range.
  const TWayPointList& OwnLine() const;
};
