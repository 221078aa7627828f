// Checks the shipped data folder against what the game reads from it.
#include <gtest/gtest.h>

#include <set>

#include "platform/files.h"
#include "platform/text.h"
#include "support/test_support.h"

TEST(DataFolder, EngineIniHoldsEveryTuningKeyWithinItsBounds) {
  // Each key the shipped Engine.ini must hold, with the closed range its number must lie in. Text
  // keys are only checked for being present.
  struct Key {
    const char* name;
    double min, max;  // min > max marks a text
  } keys[] = {
      {"saveloc", 1, 0},
      {"updatespersecond", 10, 120},
      {"gamespeed", 10, 100},
      {"colpanel", 1, 0},
      {"colbutton", 1, 0},
      {"coltext", 1, 0},
      {"col4", 1, 0},
      {"colwall", 1, 0},
      {"panalpha", 0, 1},
      {"shield_standard", 0, 10},
      {"handling_standard", 0, 10},
      {"accel_standard", 0, 1},
      {"topspeed_standard", 5, 15},
      {"drift", 0, 1},
      {"fric_tarmac", 0, 1},
      {"fric_gravel", 0, 1},
      {"fric_pitlane", 0, 1},
      {"damage_cars", 0.1, 10},
      {"damage_wall", 0.1, 10},
      {"damage_track", 0.1, 10},
      {"comspeed_easy", 500, 10000},
      {"comspeed_normal", 500, 10000},
      {"comspeed_hard", 500, 10000},
      {"maxparticles", 100, 10000},
      {"padlife_boost", 0, 10000},
      {"padlife_weapon", 0, 10000},
      {"weaponspeed_laser", 0, 1000},
      {"weapondamage_laser", 0, 1000},
      {"weaponspeed_plasma", 0, 1000},
      {"weapondamage_plasma", 0, 1000},
      {"weaponspeed_mine", 0, 1000},
      {"weapondamage_mine", 0, 1000},
      {"weaponspeed_missile", 0, 1000},
      {"weapondamage_missile", 0, 1000},
      {"weaponturn_missile", 0, 1000},
      {"weaponspeed_cannon", 0, 1000},
      {"weapondamage_cannon", 0, 1000},
      {"weaponspeed_bomb", 0, 1000},
      {"weapondamage_bomb", 0, 1000},
      {"weaponlife_bomb", 0, 1000},
      {"weaponradius_bomb", 0, 1000},
      {"showcollcircles", 0, 1},
      {"numstars", 1, 100},
      {"port", 0, 100000000},
      {"proxy", 1, 0},
      {"collisioncheckdist_front", 0, 100},
      {"collisionangle_front", 0, 360},
      {"collisionsize_front", 0, 100},
      {"collisioncheckdist_side", 0, 100},
      {"collisionangle_side", 0, 360},
      {"collisionsize_side", 0, 100},
  };
  // The table length is pinned so that the count of keys seen below shows that every table key was
  // found in the file.
  ASSERT_EQ(std::size(keys), 51u);

  // vqtest::DataDir gives the shipped data folder, and the test stops if the file cannot be
  // opened.
  StreamPtr s = ReadStream(vqtest::DataDir() + "Settings/Engine.ini");
  ASSERT_TRUE(s);
  std::set<std::string> seen;
  while (!s->Eof()) {
    std::string line = ReadLine(*s);
    size_t eq = line.find('=');
    // Every line must have the form key=value; a line with no '=' fails the test and stops it.
    ASSERT_NE(eq, std::string::npos) << line;
    std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    // A slide must die away: the per-step drift factor stays below 1.
    if (key == "drift") {
      // With 1/150 added, a drift of 0.99 gives about 0.9967 and passes, while 0.994 reaches about
      // 1.0007 and fails.
      EXPECT_LT(StringToDouble(value) + 1.0 / 150.0, 1.0);
    }
    // insert returns false as its second value for a key that is already in the set, which catches
    // a key given twice.
    EXPECT_TRUE(seen.insert(key).second) << "twice: " << key;
    bool known = false;
    for (const auto& k : keys) {
      if (key != k.name) continue;
      known = true;
      // A text key is matched by name only and its value is never parsed as a number.
      if (k.min <= k.max) {
        double v = StringToDouble(value);
        EXPECT_GE(v, k.min) << key;
        EXPECT_LE(v, k.max) << key;
      }
    }
    EXPECT_TRUE(known) << "unknown key " << key;
  }
  // The keys seen are unique and all come from the table, so they number 51 only when every table
  // key appears in the file.
  EXPECT_EQ(seen.size(), 51u);
  // No key may begin with another: the reader matches by the start of a line.
  for (const auto& a : keys)
    for (const auto& b : keys)
      if (std::string(a.name) != b.name) {
        // Checking the table is enough: every key in the file has already been shown to be one of
        // its entries.
        EXPECT_FALSE(StartsWith(a.name, b.name)) << a.name;
      }
}
