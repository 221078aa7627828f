/*
 * Keeps the one list of particles and the burst makers that fill it. Each emitter picks random
 * headings, speeds, alphas and scales and hands them to CreateParticle, which turns heading and
 * speed into a per-step velocity and appends the particle unless detail is off or the list is
 * full. UpdateParticlesAll steps every particle once and closes up the survivors in creation
 * order. DrawParticlesAll draws them additively, using the track's zoom and the camera origin.
 * listexists is set by the burst makers and by CreateParticle, and it gates clearing, updating and
 * drawing.
 */
#include "race/particle.h"

#include <algorithm>

#include "common/draw_helpers.h"
#include "common/geometry.h"
#include "common/globals.h"
#include "common/loaders.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "track/track_globals.h"

TImage TParticle::img_Flare;
TImage TParticle::img_Spark;
TImage TParticle::img_Bits;
TImage TParticle::img_Ring;
std::vector<TParticle> TParticle::list;
bool TParticle::listexists = false;

namespace {

struct Tint {
  int r = 0, g = 0, b = 0;
};

// The channels of a colour text; black for a text too short to hold them.
Tint TintOf(const std::string& colour) {
  // Every channel starts at 0, so any channel that HexColour leaves unset stays black.
  Tint t;
  HexColour(colour, t.r, t.g, t.b);
  return t;
}

// As TintOf, but the empty text gives each channel a random value.
Tint TintOrRandom(const std::string& colour) {
  if (!colour.empty()) return TintOf(colour);
  Tint t;
  t.r = Rand(1, 255);
  t.g = Rand(1, 255);
  t.b = Rand(1, 255);
  return t;
}

float RndF(double low, double high) {
  return static_cast<float>(Rnd(low, high));
}

}  // namespace

void TParticle::SetUpParticleImage() {
  img_Flare = LoadMyImage(gAppLoc + "Media/Weapons/Flare.png");
  MidHandleImage(img_Flare);
  img_Spark = LoadMyImage(gAppLoc + "Media/Weapons/Spark.png");
  MidHandleImage(img_Spark);
  img_Bits = LoadMyAnimImage(gAppLoc + "Media/Weapons/Bits.png", 4, 4, 0, 4);
  img_Ring = LoadMyImage(gAppLoc + "Media/Weapons/Shield.png");
  MidHandleImage(img_Ring);
}

void TParticle::ClearAll() {
  if (!listexists) return;
  AppLog("TParticle.ClearAll");
  list.clear();
}

void TParticle::CreateParticle(int32_t x, int32_t y, float direction, float speed, float alpha,
                               float scale, int32_t r, int32_t g, int32_t b, int32_t typ,
                               int32_t im) {
  // With detail off, nothing is made and listexists is left as it was.
  if (OpDetail == 0) return;
  listexists = true;
  // The test is "more than", so at exactly CMAX_PARTICLES live one more is still made. With a
  // limit of 100, a 101st particle is made and a 102nd is refused.
  if (static_cast<int64_t>(list.size()) > CMAX_PARTICLES) return;
  TParticle p;
  p.x = static_cast<float>(x);
  p.y = static_cast<float>(y);
  // The direction is in degrees and the speed is per step: direction 90 at speed 2 gives xvel
  // about 0 and yvel 2.
  p.xvel = static_cast<float>(CosDeg(direction) * speed);
  p.yvel = static_cast<float>(SinDeg(direction) * speed);
  p.a = alpha;
  p.scale = scale;
  p.r = r;
  p.g = g;
  p.b = b;
  p.typ = typ;
  p.im = im;
  if (typ == kShip) {
    // The picture comes from a random ship id from 1 to 12; when no ship has that id, img_Ship
    // stays empty.
    if (const TCar* ship = TCar::SelectById(Rand(1, 12))) p.img_Ship = ship->img;
  }
  // UpdateParticle's one-second age test counts from this birth time.
  p.birth = gMillisecs;
  list.push_back(std::move(p));
}

void TParticle::Explosion(int32_t x, int32_t y, const std::string& colour, int32_t kind,
                          float size) {
  listexists = true;
  const Tint t = TintOf(colour);
  // The size multiplies the random scale of 1.5 to 3.
  const int32_t count = kind == kSpark ? 80 : 40;
  for (int32_t i = 0; i < count; ++i) {
    float heading = static_cast<float>(Rand(1, 360));
    float speed = RndF(6, 16);
    // An alpha above 1 draws as 1 but lasts longer. A spark fades by 0.94 per step, so from 1.5 it
    // drops below 0.1 after 44 steps, against 38 steps from 1.
    float alpha = RndF(1, 1.5);
    float scale = RndF(1.5, 3) * size;
    CreateParticle(x, y, heading, speed, alpha, scale, t.r, t.g, t.b, kind, 0);
  }
}

// The colour is ignored. With speed 0 the ring stays put, and its rotation comes from Atan2Deg(0,
// 0).
void TParticle::Ring(int32_t x, int32_t y, const std::string&, float alpha) {
  listexists = true;
  CreateParticle(x, y, 0, 0, alpha, 0.25f, 255, 255, 255, kRing, 0);
}

void TParticle::Energize(int32_t x, int32_t y, int32_t kind, float distance,
                         const std::string& colour, float scale) {
  listexists = true;
  const Tint t = TintOf(colour);
  // The start lies at the distance along the angle, and the heading of angle + 180 points back at
  // (x, y). For angle 0 and distance 40, the particle starts 40 to the right and moves left.
  const int32_t angle = Rand(1, 360);
  const int32_t sx = TruncToInt(x + distance * CosDeg(angle));
  const int32_t sy = TruncToInt(y + distance * SinDeg(angle));
  float speed = RndF(0.3, 1.5);
  float alpha = RndF(1, 2.5);
  CreateParticle(sx, sy, static_cast<float>(angle + 180), speed, alpha, scale, t.r, t.g, t.b, kind,
                 0);
}

void TParticle::Collision(int32_t x, int32_t y, float direction, float, const std::string& colour) {
  listexists = true;
  const Tint t = TintOf(colour);
  const int32_t count = Rand(5, 10);
  float heading = direction;
  for (int32_t k = 0; k < count; ++k) {
    // The turns add up, so each bit heads a further -90 to 90 degrees from the previous one, not
    // from the given direction.
    heading += static_cast<float>(Rand(-90, 90));
    float speed = RndF(3, 5);
    int32_t frame = Rand(0, 3);
    CreateParticle(x, y, heading, speed, 1, 1, t.r, t.g, t.b, kBits, frame);
  }
}

void TParticle::Smoke(int32_t x, int32_t y, const std::string& colour, float direction, float speed,
                      float alpha) {
  // Smoke and Trail leave setting listexists to CreateParticle.
  const Tint t = TintOrRandom(colour);
  CreateParticle(x, y, direction, speed, alpha, RndF(1, 2), t.r, t.g, t.b, kFlare, 0);
}

void TParticle::Trail(int32_t x, int32_t y, const std::string& colour, float direction, float speed,
                      float alpha, float scale, int32_t kind) {
  const Tint t = TintOrRandom(colour);
  CreateParticle(x, y, direction, speed, alpha, scale, t.r, t.g, t.b, kind, 0);
}

void TParticle::UpdateParticlesAll() {
  if (!listexists) return;
  // Those that live on close up in order over those that faded out.
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    // Survivors are moved down over the dead in place, which keeps the creation order; the resize
    // then drops the moved-from tail.
    if (!list[i].UpdateParticle()) continue;
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.resize(kept);
}

bool TParticle::UpdateParticle() {
  x += xvel;
  y += yvel;
  // Only bits and rings use the age test. Bits keep full alpha for their first second, then fade
  // by 0.95 per step.
  const bool old = gMillisecs > birth + 1000;
  switch (typ) {
    case kFlare:
      xvel *= 0.97f;
      yvel *= 0.97f;
      a *= 0.96f;
      break;
    case kSpark:
      xvel *= 0.97f;
      yvel *= 0.97f;
      a *= 0.94f;
      break;
    case kBits:
      xvel *= 0.97f;
      yvel *= 0.97f;
      if (old) a *= 0.95f;
      break;
    case kRing:
      a *= 0.94f;
      // A ring grows by a tenth per step. After one second it fades by 0.94 and then 0.95 on each
      // step.
      scale *= 1.1f;
      if (old) a *= 0.95f;
      break;
    case kShip:
      xvel *= 0.99f;
      yvel *= 0.99f;
      a *= 0.96f;
      break;
    default:
      break;
  }
  // A flare starting at alpha 1 falls below 0.1 on its 57th step and leaves the list.
  return !(a < 0.1f);
}

void TParticle::DrawParticlesAll(float tween) {
  if (!listexists) return;
  if (gDebugMode != 0) {
    // The debug count is drawn with normal blending, before the additive state is set.
    SetBlend(kAlphaBlend);
    SetRotation(0);
    SetScale(1, 1);
    DrawMyText("Particles:" + IntToString(static_cast<int64_t>(list.size())), 10, 600, 0, 0, 1, 1);
  }
  // The reset before and after means particles draw additively and the drawing that follows gets
  // white, full alpha and the same blend back.
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  for (const TParticle& p : list) p.DrawParticle(tween);
  ResetDrawing(255, 255, 255, 1, kLightBlend);
}

void TParticle::DrawParticle(float) const {
  // Without a track the zoom is 1.
  const float s = track ? track->scale : 1.0f;
  SetScale(s * scale, s * scale);
  // Each particle points along its motion.
  SetRotation(static_cast<float>(Atan2Deg(yvel, xvel)));
  SetAlpha(a);
  SetColor(r, g, b);
  // Ship pictures are drawn untinted, whatever r, g and b hold.
  if (typ == kShip) SetColor(255, 255, 255);
  const float sx = originx + x * s, sy = originy + y * s;
  switch (typ) {
    case kFlare:
      DrawImage(img_Flare, sx, sy, 0);
      break;
    case kSpark:
      DrawImage(img_Spark, sx, sy, 0);
      break;
    case kBits:
      DrawImage(img_Bits, sx, sy, im);
      break;
    case kRing:
      DrawImage(img_Ring, sx, sy, 0);
      break;
    case kShip:
      DrawImage(img_Ship, sx, sy, 0);
      break;
    default:
      break;
  }
}

const std::vector<TParticle>& TParticle::Particles() {
  return list;
}

bool TParticle::ListExists() {
  return listexists;
}

// Unlike ClearAll, this also clears listexists.
void TParticle::DropList() {
  list.clear();
  listexists = false;
}
