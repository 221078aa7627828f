/*
 * Keeps every live weapon in one list of shared pointers and the moves the weapon kinds share.
 * Launch appends a weapon at its ship with the ship's position, heading, owner and colour.
 * UpdateAll and DrawAll walk the list. A weapon removed during a walk leaves a null slot, and its
 * pointer waits in gone, so it stays alive until the outermost walk ends. Compact then closes the
 * gaps and renumbers slot_, which must always equal the weapon's index for Remove to find it.
 */
#include "race/weapon.h"

#include <algorithm>

#include "common/draw_helpers.h"
#include "common/geometry.h"
#include "common/globals.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/particle.h"
#include "race/race_globals.h"
#include "track/track_globals.h"
#include "track/wall_crossing.h"

std::vector<std::shared_ptr<TWeapon>> TWeapon::list;
std::vector<std::shared_ptr<TWeapon>> TWeapon::gone;
// This is the depth of nested walks; removals compact the list at once only when it is 0.
int32_t TWeapon::walking = 0;
bool TWeapon::listexists = false;

namespace {

constexpr float kMineReach = 20;
constexpr float kCullMargin = 32;

float DistanceTo(float x, float y, double px, double py) {
  return static_cast<float>(GetDistance(x, y, static_cast<float>(px), static_cast<float>(py)));
}

// Plasma and laser bolts, missiles and cannon shells fly until something stops them.
bool FliesOn(const TWeapon& w) {
  const int32_t k = w.Kind();
  return k == TWeapon::kPlasma || k == TWeapon::kLaser || k == TWeapon::kMissile ||
         k == TWeapon::kCannon;
}

// True once the weapon lies more than kStrayLimit outside the grid (or nowhere at all).
bool Strayed(const TWeapon& w) {
  // Without a track, the default grid of kTrackW by kTrackH tiles of 256 is used.
  float width = TTrack::kTrackW * 256.0f, height = TTrack::kTrackH * 256.0f;
  if (track) {
    width = static_cast<float>(track->trackw) * track->mastertilesize;
    height = static_cast<float>(track->trackh) * track->mastertilesize;
  }
  const float m = TWeapon::kStrayLimit;
  // The test is negated, so a NaN position counts as strayed.
  return !(w.x >= -m && w.x <= width + m && w.y >= -m && w.y <= height + m);
}

void PlayBlast(float volume) {
  SetChannelVolume(PlaySound(snd_Explosion_Medium, chn_Explosions), volume);
}

}  // namespace

template <typename F>
void TWeapon::Walk(F&& f) {
  ++walking;
  // Weapons made during a walk wait for the next one.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    TWeapon* w = list[i].get();
    if (w) f(*w);
  }
  // Only the outermost walk compacts. The weapons held in gone are released after that, once
  // nothing is iterating over them.
  if (--walking == 0) {
    Compact();
    gone.clear();
  }
}

void TWeapon::Compact() {
  std::erase(list, nullptr);
  for (size_t i = 0; i < list.size(); ++i) list[i]->slot_ = i;
}

bool TWeapon::Remove() {
  // A second call returns false. Without this check, it would move out whatever now sits at the
  // stale slot_.
  if (!live_) return false;
  live_ = false;
  gone.push_back(std::move(list[slot_]));
  if (walking == 0) Compact();
  return true;
}

void TWeapon::Launch(std::shared_ptr<TWeapon> weapon, const TCar& car, const TImage& picture,
                     float speed, const TSound& sound) {
  // Outside a walk, weapons removed earlier are released here.
  if (walking == 0) gone.clear();
  listexists = true;
  TWeapon& w = *weapon;
  w.slot_ = list.size();
  w.live_ = true;
  list.push_back(std::move(weapon));
  // w still refers to the weapon after its pointer has moved into the list.
  w.img = picture;
  w.x = w.oldx = static_cast<float>(car.x);
  w.y = w.oldy = static_cast<float>(car.y);
  w.direction = car.direction;
  w.speed = speed;
  w.firedby = car.id;
  w.colour = car.colour;
  // The ship holds no channel of its own, so each such sound gets a new one.
  SetChannelVolume(PlaySound(sound, car.chn_MyFX), car.GetVolume());
}

void TWeapon::Move() {
  oldx = x;
  oldy = y;
  x = static_cast<float>(x + speed * CosDeg(direction));
  y = static_cast<float>(y + speed * SinDeg(direction));
}

void TWeapon::Puff(float distance, float pace) const {
  // The smoke starts the distance behind the weapon and travels in its heading at speed times
  // pace.
  const double back = static_cast<double>(direction) + 180;
  TParticle::Smoke(TruncToInt(x + distance * CosDeg(back)), TruncToInt(y + distance * SinDeg(back)),
                   colour, direction, speed * pace, 1.0f);
}

void TWeapon::UpdateAll() {
  if (!listexists) return;
  Walk([](TWeapon& w) {
    w.Update();
    // Such a shot can no longer reach a ship; without this the list would grow all race long.
    if (w.live_ && FliesOn(w) && Strayed(w)) w.Remove();
  });
}

void TWeapon::DrawAll(float tween) {
  if (!listexists) return;
  ResetDrawing(255, 255, 255, 1, kLightBlend);
  const float s = track ? track->scale : 1.0f;
  SetScale(s, s);
  Walk([tween](TWeapon& w) { w.Draw(tween); });
  ResetDrawing(255, 255, 255, 1, kLightBlend);
}

void TWeapon::Draw(float tween) const {
  const float s = track ? track->scale : 1.0f;
  // Tween blends the last step into this one: with tween 0.5, old x 100 and x 110, the weapon
  // draws at 105 before zoom.
  const float px = (oldx * (1 - tween) + x * tween) * s;
  const float py = (oldy * (1 - tween) + y * tween) * s;
  const float ox = oldoriginx * (1 - tween) + originx * tween;
  const float oy = oldoriginy * (1 - tween) + originy * tween;
  const float sx = ox + px, sy = oy + py;
  // Weapons more than 32 pixels off screen are skipped; the negated test also skips NaN positions.
  if (!(sx > -kCullMargin && sy > -kCullMargin && sx < screenW + kCullMargin &&
        sy < screenH + kCullMargin))
    return;
  SetRotation(direction);
  SetHexColour(colour);
  DrawImage(img, sx, sy, 0);
}

bool TWeapon::CheckWalls() {
  if (!track) return false;
  TWallCrossing hit = TWallCrossing::First(*track, oldx, oldy, x, y);
  if (!hit.p) return false;
  // The weapon goes back to its position before the step, so it stays on its side of the wall.
  x = oldx;
  y = oldy;
  const float wall =
      static_cast<float>(GetDirection(static_cast<float>(hit.p->x), static_cast<float>(hit.p->y),
                                      static_cast<float>(hit.q->x), static_cast<float>(hit.q->y)));
  // The new heading is built from the wall line's direction and its angle difference to the old
  // heading.
  direction = static_cast<float>(wall + GetDiffBetweenTwoAngles(direction, wall, 0));
  return true;
}

TCar* TWeapon::CheckShips(float reach) const {
  for (const auto& car : TCar::list) {
    // Wrecked ships and the shooter are ignored, and the first ship in list order within reach is
    // returned.
    if (car->damage >= 100 || car->id == firedby) continue;
    if (DistanceTo(x, y, car->x, car->y) < reach) return car.get();
  }
  return nullptr;
}

// Two passes are made: first for other ships' mines, then for any bomb, the shooter's own
// included. The first one found is expired with a flare burst and the blast sound, and the result
// is 1; otherwise it is 0.
int32_t TWeapon::CheckMines() const {
  for (const auto& item : list) {
    TWeapon* w = item.get();
    if (!w || w->kind_ != kMine || w->firedby == firedby) continue;
    if (DistanceTo(x, y, w->x, w->y) < kMineReach) {
      w->Expire(1);
      PlayBlast(GetVolume());
      return 1;
    }
  }
  for (const auto& item : list) {
    TWeapon* w = item.get();
    if (!w || w->kind_ != kBomb) continue;
    if (DistanceTo(x, y, w->x, w->y) < kMineReach) {
      w->Expire(1);
      PlayBlast(GetVolume());
      return 1;
    }
  }
  return 0;
}

void TWeapon::ClearAll() {
  if (!listexists) return;
  AppLog("TWeapon.ClearAll");
  // Each weapon goes out with a flare burst rather than vanishing, and listexists stays set.
  Walk([](TWeapon& w) { w.Expire(1); });
}

void TWeapon::Expire(int32_t kind) {
  const int32_t px = TruncToInt(x), py = TruncToInt(y);
  // Kind 1 gives flares, 2 sparks, 3 both and 4 debris bits; any other kind gives no particles.
  // Every kind removes the weapon.
  if (kind == 1 || kind == 3) TParticle::Explosion(px, py, colour, TParticle::kFlare, 1.0f);
  if (kind == 2 || kind == 3) TParticle::Explosion(px, py, colour, TParticle::kSpark, 1.0f);
  if (kind == 4) TParticle::Explosion(px, py, colour, TParticle::kBits, 1.0f);
  Remove();
}

float TWeapon::GetVolume() const {
  const TCar* player = TCar::SelectHumanCar();
  if (!player) return OpVolumeFX;
  float d = DistanceTo(x, y, player->x, player->y);
  if (d < 1) d = 1;
  // The volume is not capped: at 50 units from the player it is twice OpVolumeFX, and at under 1
  // unit it is 100 times.
  return OpVolumeFX * 100 / d;
}

// Null slots left by removals during a walk are skipped.
std::vector<TWeapon*> TWeapon::Live() {
  std::vector<TWeapon*> out;
  for (const auto& w : list)
    if (w) out.push_back(w.get());
  return out;
}

size_t TWeapon::Count() {
  return static_cast<size_t>(
      std::count_if(list.begin(), list.end(), [](const auto& w) { return w != nullptr; }));
}

bool TWeapon::ListExists() {
  return listexists;
}

void TWeapon::DropList() {
  // Cleared live_ flags make any later Remove on a still-held weapon do nothing.
  for (const auto& w : list)
    if (w) w->live_ = false;
  list.clear();
  gone.clear();
  listexists = false;
}
