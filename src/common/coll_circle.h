// TCollCircle: one of a ship's look-ahead circles, placed at a distance and an angle from the
// ship's centre along its heading; its reach and radius grow with a factor the caller passes.
#pragma once

#include <cstdint>

struct TCollCircle {
  float distance = 0;  // how far the centre lies beyond the base reach of 24, per unit of factor
  float angle = 0;     // degrees added to the ship's heading
  float size = 0;      // the radius beyond the base of 16, per unit of factor
  int32_t myx = 0;     // the centre placed by the last CheckCollision, in track units
  int32_t myy = 0;
  float mysize = 0;      // the radius placed by the last CheckCollision
  bool mystate = false;  // the last CheckCollision found its point inside

  // A new circle; it is placed by its first CheckCollision.
  static TCollCircle Create(float distance, float angle, float size);

  // Places the circle for a ship at (cx, cy) with the heading and the factor k; true when
  // (px, py) lies strictly inside it (also kept in mystate).
  bool CheckCollision(float cx, float cy, float px, float py, float k, float heading);

  // ---- drawing (src/render) ----

  // Draws the last placement for debugging, under the current camera: a faint oval (white, or
  // red when its point was inside) of the circle's radius at the track's zoom, centred on its
  // centre. Leaves alpha 1, scale 1 and colour white.
  void Draw() const;
};
