// TParticle: one short-lived sprite of the race and menu effects (flares, sparks, debris bits,
// rings, flying ship images) and the one list of them all. Particles move and fade by fixed
// amounts per update step and touch nothing in the race. Positions are track units; x and y of the
// emitters are whole units; angles are degrees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"

class TParticle {
 public:
  // Particle types.
  static constexpr int32_t kFlare = 1, kSpark = 2, kBits = 4, kRing = 8, kShip = 16;

  int32_t typ = 0;  // one of the types above
  TImage img_Ship;  // the ship picture a type-16 particle shows; none for the other types
  float x = 0;
  float y = 0;
  float xvel = 0;  // per update step
  float yvel = 0;
  float a = 0;      // alpha; may start above 1, which draws as 1; the particle dies below 0.1
  float scale = 0;  // times the track's zoom when drawn
  int32_t r = 0, g = 0, b = 0;
  int32_t im = 0;     // frame 0 to 3 of the debris picture (type 4)
  int32_t birth = 0;  // gMillisecs when made

  // The pictures of types 1, 2, 4 and 8; empty until SetUpParticleImage.
  static TImage img_Flare;
  static TImage img_Spark;
  static TImage img_Bits;
  static TImage img_Ring;

  // Loads the four pictures from the data folder (flare, spark and ring centred, the debris strip
  // as four frames of 4 x 4 with its handle at the corner).
  static void SetUpParticleImage();
  // Drops every particle (logged as "TParticle.ClearAll"); nothing before the list exists.
  static void ClearAll();
  // Makes one particle unless the detail option is off or more than CMAX_PARTICLES live.
  static void CreateParticle(int32_t x, int32_t y, float direction, float speed, float alpha,
                             float scale, int32_t r, int32_t g, int32_t b, int32_t typ, int32_t im);
  // A burst of 80 sparks for kind 2, else of 40 particles of that type, in the colour.
  static void Explosion(int32_t x, int32_t y, const std::string& colour, int32_t kind, float size);
  // One white ring that grows where it stands.
  static void Ring(int32_t x, int32_t y, const std::string& colour, float alpha);
  // One particle of the kind and scale appearing at the distance from (x, y) and drifting back
  // toward it.
  static void Energize(int32_t x, int32_t y, int32_t kind, float distance,
                       const std::string& colour, float scale);
  // 5 to 10 debris bits in the colour, each turned further from the direction.
  static void Collision(int32_t x, int32_t y, float direction, float speed,
                        const std::string& colour);
  // One flare of random size in the colour ("" a random one) moving in the direction at the
  // speed.
  static void Smoke(int32_t x, int32_t y, const std::string& colour, float direction, float speed,
                    float alpha);
  // One particle of the kind with every property given; "" a random colour.
  static void Trail(int32_t x, int32_t y, const std::string& colour, float direction, float speed,
                    float alpha, float scale, int32_t kind);
  // One update step of every particle; those that fade out leave the list.
  static void UpdateParticlesAll();
  // One update step of this particle: false once it has faded out and must leave the list.
  bool UpdateParticle();
  // Draws every particle additively at the current camera origin (tween is not applied), with
  // the particle count first in debug mode.
  static void DrawParticlesAll(float tween);
  // Draws this particle.
  void DrawParticle(float tween) const;

  // The live particles in creation order; empty before the list exists.
  static const std::vector<TParticle>& Particles();
  // True once the first particle or burst has been asked for.
  static bool ListExists();
  // Forgets the list, as at the start of the run (tests).
  static void DropList();

 private:
  static std::vector<TParticle> list;
  static bool listexists;
};
