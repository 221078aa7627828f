// Particles: the limit, the detail option, the emitters' counts, spreads and colours, the decay
// of each type over a walk that removes particles as it goes, and how particles are drawn.
#include "race/particle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/geometry.h"
#include "common/globals.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "support/test_support.h"
#include "support/weapon_support.h"
#include "track/track_globals.h"

namespace {

using vqtest::ShipWorld;
using vqtest::WeaponWorld;

size_t Live() {
  return TParticle::Particles().size();
}

// With the limit at 100 the list accepts a 101st particle and refuses the 102nd.
TEST(ParticleTest, TheListHoldsOneMoreThanTheLimit) {
  WeaponWorld world;
  CMAX_PARTICLES = 100;
  for (int i = 0; i < 100; ++i) TParticle::CreateParticle(0, 0, 0, 1, 1, 1, 9, 9, 9, 1, 0);
  TParticle::CreateParticle(0, 0, 0, 1, 1, 1, 9, 9, 9, 1, 0);
  EXPECT_EQ(Live(), 101u);
  TParticle::CreateParticle(0, 0, 0, 1, 1, 1, 9, 9, 9, 1, 0);
  EXPECT_EQ(Live(), 101u);

  TParticle::ClearAll();
  for (int i = 0; i < 95; ++i) TParticle::CreateParticle(0, 0, 0, 1, 1, 1, 9, 9, 9, 1, 0);
  TParticle::Explosion(0, 0, "ffffff", 1, 1);
  // 95 particles plus a burst end at 101, so the burst is the one cut short.
  EXPECT_EQ(Live(), 101u) << "a burst keeps the particles made before the limit";
}

// At detail 0 Smoke makes no list, so ClearAll has nothing to log. Explosion still makes the list,
// though it holds no particle, and the second ClearAll logs.
TEST(ParticleTest, LowDetailMakesNoneButTheBurstsStillMakeTheList) {
  WeaponWorld world;
  OpDetail = 0;
  vqtest::LogCapture log;
  TParticle::Smoke(0, 0, "", 0, 1, 1);
  TParticle::ClearAll();
  EXPECT_FALSE(log.Contains("TParticle.ClearAll")) << "no list yet";
  TParticle::Explosion(0, 0, "ffffff", 2, 1);
  EXPECT_EQ(Live(), 0u);
  TParticle::ClearAll();
  EXPECT_TRUE(log.Contains("TParticle.ClearAll"));
}

TEST(ParticleTest, EmittersMakeTheirCountsTypesAndColours) {
  WeaponWorld world;
  struct Case {
    const char* what;
    std::function<void()> emit;
    size_t count;
    int32_t typ;
    int32_t r, g, b;  // -1: random, 1 to 255
  };
  // A ring is white whatever colour it is given. An empty colour draws each channel at random from
  // 1 to 255. A five-character text gives black.
  const Case cases[] = {
      {"sparks", [] { TParticle::Explosion(5, 6, "$FF0066FF", 2, 1); }, 80, 2, 0, 102, 255},
      {"flares", [] { TParticle::Explosion(5, 6, "102030", 1, 1); }, 40, 1, 16, 32, 48},
      {"debris of frame 0", [] { TParticle::Explosion(5, 6, "102030", 4, 1); }, 40, 4, 16, 32, 48},
      {"a ring is white", [] { TParticle::Ring(5, 6, "ff0000", 5); }, 1, 8, 255, 255, 255},
      {"smoke of no colour", [] { TParticle::Smoke(5, 6, "", 0, 1, 1); }, 1, 1, -1, -1, -1},
      {"smoke of a short text", [] { TParticle::Smoke(5, 6, "12345", 0, 1, 1); }, 1, 1, 0, 0, 0},
      {"a trail", [] { TParticle::Trail(5, 6, "$FF0066FF", 0, 1, 1, 2, 2); }, 1, 2, 0, 102, 255},
  };
  // A fixed seed keeps the random colours the same on every run.
  SeedRnd(77);
  for (const Case& c : cases) {
    TParticle::ClearAll();
    c.emit();
    ASSERT_EQ(Live(), c.count) << c.what;
    for (const TParticle& p : TParticle::Particles()) {
      EXPECT_EQ(p.typ, c.typ) << c.what;
      EXPECT_EQ(p.im, 0) << c.what;
      EXPECT_EQ(p.x, 5) << c.what;
      EXPECT_EQ(p.birth, ShipWorld::kNow) << c.what;
      for (auto [got, want] : {std::pair{p.r, c.r}, {p.g, c.g}, {p.b, c.b}}) {
        if (want < 0) {
          EXPECT_GE(got, 1) << c.what;
          EXPECT_LE(got, 255) << c.what;
        } else {
          EXPECT_EQ(got, want) << c.what;
        }
      }
    }
  }
  // A burst's size scales each particle's own 1.5 to 3.
  TParticle::ClearAll();
  // Size 2 doubles each particle's own scale of 1.5 to 3, giving 3 to 6. Speeds must lie from 6 to
  // 16, with float slack at both ends.
  TParticle::Explosion(0, 0, "ffffff", 1, 2);
  for (const TParticle& p : TParticle::Particles()) {
    EXPECT_GE(p.scale, 3.0f);
    EXPECT_LT(p.scale, 6.0f);
    float speed = std::hypot(p.xvel, p.yvel);
    EXPECT_GE(speed, 5.99f);
    EXPECT_LT(speed, 16.01f);
  }
}

TEST(ParticleTest, DebrisTurnsFurtherWithEveryBitWhateverTheSpeed) {
  WeaponWorld world;
  SeedRnd(4242);
  // The generator state is saved right after seeding, so the replay below starts at Collision's
  // first draw.
  const int32_t state = RndSeed();
  TParticle::Collision(10, 20, 90, 50, "ffffff");
  // The same draws, in the order the burst makes them.
  SeedRnd(state);
  // Collision draws the count first. Then, for each bit in order, it draws a heading step, a speed
  // and a frame. The speed argument of 50 plays no part in the velocities.
  const int32_t count = Rand(5, 10);
  ASSERT_EQ(Live(), static_cast<size_t>(count));
  double heading = 90;
  for (const TParticle& p : TParticle::Particles()) {
    // Headings accumulate from the impact heading of 90, so each bit turns from the previous bit's
    // heading, not from 90.
    heading += Rand(-90, 90);
    double speed = Rnd(3, 5);
    int32_t frame = Rand(0, 3);
    EXPECT_NEAR(p.xvel, CosDeg(heading) * speed, 1e-4);
    EXPECT_NEAR(p.yvel, SinDeg(heading) * speed, 1e-4);
    EXPECT_EQ(p.im, frame);
    EXPECT_EQ(p.typ, TParticle::kBits);
  }
}

TEST(ParticleTest, EachTypeSlowsFadesAndDiesByItsOwnRate) {
  WeaponWorld world;
  for (int32_t id = 1; id <= 12; ++id) world.AddShip(id, 0, 0);
  struct Case {
    const char* what;
    int32_t typ;
    float alpha;
    bool old;  // more than a second since its birth
    float slow, fade, grow;
    int dies_at;  // the update that removes it; 0 for none within 200
  };
  // For each update, slow multiplies the velocity, fade multiplies the alpha and grow multiplies
  // the scale. Debris does not fade in its first second. A ring's fade gains an extra 0.95 after a
  // second. A ship image starts at alpha 22 and so lasts until update 133.
  const Case cases[] = {
      {"flare", 1, 1, false, 0.97f, 0.96f, 1, 57},
      {"spark", 2, 1, false, 0.97f, 0.94f, 1, 38},
      {"debris in its first second", 4, 1, false, 0.97f, 1, 1, 0},
      {"debris after it", 4, 1, true, 0.97f, 0.95f, 1, 45},
      {"ring", 8, 1, false, 1, 0.94f, 1.1f, 38},
      {"ring after a second", 8, 1, true, 1, 0.94f * 0.95f, 1.1f, 21},
      {"ship image", 16, 22, false, 0.99f, 0.96f, 1, 133},
      {"born faded", 1, 0.05f, false, 0.97f, 0.96f, 1, 1},
  };
  for (const Case& c : cases) {
    TParticle::ClearAll();
    world.SetClock(ShipWorld::kNow);
    TParticle::CreateParticle(0, 0, 0, 2, c.alpha, 0.25f, 1, 1, 1, c.typ, 0);
    // Moving the clock 1001 ms past the birth puts the first update past the one-second mark.
    if (c.old) world.SetClock(ShipWorld::kNow + 1001);
    TParticle::UpdateParticlesAll();
    if (c.dies_at == 1) {
      EXPECT_EQ(Live(), 0u) << c.what;
      continue;
    }
    ASSERT_EQ(Live(), 1u) << c.what;
    const TParticle& p = TParticle::Particles()[0];
    // The position grows by the velocity as it was before slowing: 0 + 2 = 2.
    EXPECT_FLOAT_EQ(p.x, 2) << c.what << ": moved by the velocity before the decay";
    EXPECT_FLOAT_EQ(p.xvel, 2 * c.slow) << c.what;
    EXPECT_NEAR(p.a, c.alpha * c.fade, 1e-6) << c.what;
    EXPECT_FLOAT_EQ(p.scale, 0.25f * c.grow) << c.what;
    int n = 1;
    while (Live() > 0 && n < 200) {
      TParticle::UpdateParticlesAll();
      ++n;
    }
    // Reports n only if the particle died within 200 updates, else 0, so a dies_at of 0 means it
    // outlives the walk.
    EXPECT_EQ(Live() == 0 ? n : 0, c.dies_at) << c.what;
  }
}

// Particles with i % 3 == 1 are sparks, giving 10 sparks and 20 flares. Because every alpha equals
// its rate to the power n, each survivor was updated exactly once per walk, even when its
// neighbour was removed during it.
TEST(ParticleTest, AWalkThatRemovesParticlesStepsEveryOtherOneOnce) {
  WeaponWorld world;
  // Sparks die at their 38th update, flares at their 57th; r numbers them.
  for (int32_t i = 0; i < 30; ++i)
    TParticle::CreateParticle(0, 0, 0, 0, 1, 1, i, 0, 0, i % 3 == 1 ? 2 : 1, 0);
  for (int n = 1; n <= 60; ++n) {
    TParticle::UpdateParticlesAll();
    size_t want = n < 38 ? 30 : n < 57 ? 20 : 0;
    ASSERT_EQ(Live(), want) << "after update " << n;
    int32_t last = -1;
    for (const TParticle& p : TParticle::Particles()) {
      EXPECT_GT(p.r, last) << "in creation order";
      last = p.r;
      EXPECT_NEAR(p.a, std::pow(p.typ == 2 ? 0.94 : 0.96, n), 1e-4) << "particle " << p.r;
    }
  }
}

// Particle drawing is recorded on a headless 800 × 600 display with 4 × 4 pictures. TearDown
// releases the pictures and restores the drawing state and debug mode.
class ParticleDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    SetHeadlessDisplay(true);
    ASSERT_TRUE(Graphics(800, 600));
    TPixmap dot = CreatePixmap(4, 4);
    TParticle::img_Flare = LoadImageFromPixmap(dot);
    MidHandleImage(TParticle::img_Flare);
    TParticle::img_Ring = LoadImageFromPixmap(dot);
    // The debris picture has 4 frames, one for each debris frame 0 to 3.
    TParticle::img_Bits = CreateImage(4, 4, 4);
    ship_ = LoadImageFromPixmap(dot);
    ClearDrawRecords();
  }
  void TearDown() override {
    for (TImage* i : {&TParticle::img_Flare, &TParticle::img_Ring, &TParticle::img_Bits})
      i->reset();
    EndGraphics();
    SetHeadlessDisplay(false);
    SetScale(1, 1);
    SetRotation(0);
    gDebugMode = 0;
  }
  WeaponWorld world_;
  TImage ship_;
};

// World positions are scaled by track->scale and shifted by the origin. The flare at (10, 20)
// draws at (10 × 2 + 100, 20 × 2 + 50) = (120, 90), and its drawn scale is 1.5 × 2 = 3.
TEST_F(ParticleDrawTest, ParticlesDrawAtTheCurrentCameraAlongTheirMotion) {
  track->scale = 2;
  originx = 100;
  originy = 50;
  oldoriginx = -999;                                                       // not interpolated
  TParticle::CreateParticle(10, 20, 90, 3, 0.5f, 1.5f, 10, 20, 30, 1, 0);  // flare moving down
  TParticle::Ring(1, 2, "ff0000", 5);
  TParticle::CreateParticle(0, 0, 180, 1, 1, 1, 10, 20, 30, 4, 3);  // debris, frame 3
  TParticle::CreateParticle(0, 0, 0, 1, 1, 1, 10, 20, 30, 16, 0);   // a ship with no picture
  TParticle::DrawParticlesAll(0.25f);
  const auto& r = DrawRecords();
  // Only three records are expected: the flare, the ring and the debris.
  ASSERT_EQ(r.size(), 3u) << "a ship particle without a picture draws nothing";
  EXPECT_EQ(r[0].x, 120);
  EXPECT_EQ(r[0].y, 90);
  EXPECT_FLOAT_EQ(r[0].state.rotation, 90);
  EXPECT_EQ(r[0].state.scale_x, 3);
  EXPECT_EQ(r[0].state.alpha, 0.5f);
  EXPECT_EQ(r[0].state.red, 10);
  EXPECT_EQ(r[0].state.blend, kLightBlend);
  EXPECT_EQ(r[1].state.rotation, 0) << "a ring at rest";
  EXPECT_EQ(r[1].state.alpha, 1) << "alpha 5 draws as 1";
  EXPECT_EQ(r[1].state.red, 255);
  EXPECT_FLOAT_EQ(std::fabs(r[2].state.rotation), 180);
  EXPECT_EQ(r[2].frame, 3);
  // After drawing, the blend stays light and the alpha is back at 1.
  EXPECT_EQ(GetBlend(), kLightBlend);
  EXPECT_EQ(GetAlpha(), 1);

  // In debug mode the count comes first, in alpha blending.
  TParticle::ClearAll();
  TParticle::CreateParticle(0, 0, 0, 1, 1, 1, 10, 20, 30, 1, 0);
  ClearDrawRecords();
  gDebugMode = 1;
  // In debug mode the text Particles:1 is drawn at (10, 600) in alpha blending, before the one
  // particle.
  TParticle::DrawParticlesAll(1);
  ASSERT_EQ(DrawRecords().size(), 2u);
  EXPECT_EQ(DrawRecords()[0].op, DrawOp::kText);
  EXPECT_EQ(DrawRecords()[0].text, "Particles:1");
  EXPECT_EQ(DrawRecords()[0].x, 10);
  EXPECT_EQ(DrawRecords()[0].y, 600);
  EXPECT_EQ(DrawRecords()[0].state.blend, kAlphaBlend);
}

TEST_F(ParticleDrawTest, AShipImageIsOneOfTheShipsAndDrawsWhite) {
  for (int32_t id = 1; id <= 12; ++id) world_.AddShip(id, 0, 0).img = ship_;
  // A trail of type kShip takes its picture from one of the twelve ships. It is drawn with green
  // at 255 even though its colour text is ff0000.
  TParticle::Trail(0, 0, "ff0000", 0, 2, 22, 1, TParticle::kShip);
  ASSERT_EQ(Live(), 1u);
  EXPECT_EQ(TParticle::Particles()[0].img_Ship, ship_);
  TParticle::DrawParticlesAll(1);
  ASSERT_EQ(DrawRecords().size(), 1u);
  EXPECT_EQ(DrawRecords()[0].image, ship_.get());
  EXPECT_EQ(DrawRecords()[0].state.green, 255);
}

TEST(ParticleTest, PicturesLoadFromTheDataFolder) {
  gAppLoc = vqtest::DataDir();
  // The flare and ring pictures get centred handles. The debris picture loads as 4 frames 4 wide,
  // with its handle at 0.
  TParticle::SetUpParticleImage();
  EXPECT_EQ(ImageXHandle(TParticle::img_Flare), ImageWidth(TParticle::img_Flare) / 2.0f);
  EXPECT_EQ(ImageYHandle(TParticle::img_Ring), ImageHeight(TParticle::img_Ring) / 2.0f);
  EXPECT_EQ(ImageFrames(TParticle::img_Bits), 4);
  EXPECT_EQ(ImageWidth(TParticle::img_Bits), 4);
  EXPECT_EQ(ImageXHandle(TParticle::img_Bits), 0);
  EXPECT_TRUE(TParticle::img_Spark != nullptr);
  for (TImage* i :
       {&TParticle::img_Flare, &TParticle::img_Spark, &TParticle::img_Ring, &TParticle::img_Bits})
    i->reset();
  gAppLoc.clear();
}

}  // namespace
