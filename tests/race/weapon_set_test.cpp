// The weapon set: every picture of the data folder with its handle, and the tuning values within
// their bounds.
#include "race/weapon_set.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/globals.h"
#include "platform/audio.h"
#include "race/particle.h"
#include "support/test_support.h"

namespace {

// Loads the real data folder. The progress callback gets 80 and then 90, and each weapon picture
// is handled at its centre. The damage meter keeps its x handle at the left edge, and every sound
// loads without a warning.
TEST(WeaponSetTest, PicturesLoadWithTheirHandlesAndTheBarMovesTwice) {
  gAppLoc = vqtest::DataDir();
  StartOggSoundLoader();
  std::vector<int> bar;
  vqtest::LogCapture log;
  LoadWeaponSet([&bar](int percent) { bar.push_back(percent); });
  EXPECT_EQ(bar, (std::vector<int>{80, 90}));
  for (const TImage* image :
       {&img_Shield, &img_Container, &img_Plasma, &img_Laser, &img_Mine, &img_Missile, &img_Cannon,
        &img_Bomb, &img_Plasma3, &img_Laser3, &img_Turbo, &img_ShieldSmall}) {
    ASSERT_TRUE(*image);
    EXPECT_EQ(ImageXHandle(*image), ImageWidth(*image) / 2.0f);
    EXPECT_EQ(ImageYHandle(*image), ImageHeight(*image) / 2.0f);
  }
  ASSERT_TRUE(img_DamageMeter);
  EXPECT_EQ(ImageXHandle(img_DamageMeter), 0);
  EXPECT_TRUE(TParticle::img_Flare);
  // The shield ring is named with backslashes, which the data folder reads as slashes.
  EXPECT_TRUE(log.Contains("Loading image: " + gAppLoc + "Media\\Weapons\\Shield.png"));
  for (const TSound* sound :
       {&snd_Laser, &snd_Plasma, &snd_Mine, &snd_Missile, &snd_Cannon, &snd_Shield, &snd_Bomb})
    EXPECT_TRUE(*sound);
  EXPECT_FALSE(log.Contains("Cannot see sound: "));
  // Values read from the data folder's settings stay inside their bounds.
  EXPECT_GE(CWEAPONSPEED_LASER, 0);
  EXPECT_LE(CWEAPONRADIUS_BOMB, 1000);
  // gAppLoc is global, so it is reset for the tests that follow.
  gAppLoc.clear();
}

// A folder holding only Engine.ini. Values out of range are cut to a bound: -5 becomes 0, and 1500
// and 2000 become 1000. The value 250.9 for padlife_weapon reads as 250, while the bomb radius and
// the mine damage keep their fractions.
TEST(WeaponSetTest, TuningValuesKeepTheirBounds) {
  vqtest::TempDir data;
  vqtest::WriteFile(data / "Settings/Engine.ini",
                    "padlife_boost=-5\npadlife_weapon=250.9\nweaponlife_bomb=1500\n"
                    "weaponradius_bomb=250.9\nweaponspeed_cannon=2000\nweapondamage_mine=12.5\n");
  gAppLoc = data.path();
  // The value is set to 7 first, so reading back 0 shows that the load wrote it.
  CWEAPONTURN_MISSILE = 7;
  LoadWeaponSet();
  EXPECT_EQ(CPADLIFE_BOOST, 0);
  EXPECT_EQ(CPADLIFE_WEAPON, 250);
  EXPECT_EQ(CWEAPONLIFE_BOMB, 1000);
  EXPECT_FLOAT_EQ(CWEAPONRADIUS_BOMB, 250.9f);
  EXPECT_EQ(CWEAPONSPEED_CANNON, 1000);
  EXPECT_EQ(CWEAPONDAMAGE_MINE, 12.5f);
  EXPECT_EQ(CWEAPONTURN_MISSILE, 0) << "a missing key reads as its lower bound";
  EXPECT_FALSE(img_Bomb) << "a missing picture leaves its global empty";
  gAppLoc.clear();
}

}  // namespace
