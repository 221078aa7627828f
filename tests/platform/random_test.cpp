/*
 * Seeds the shared generator, steps it, and checks the stored state and the ranges of the integer
 * and real draws.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

TEST(Random, MinimalStandardSequenceFromSeedOne) {
  SeedRnd(1);
  // Each step multiplies the state by 48271 modulo 2^31−1: 48271² = 2330089441, less 2147483647,
  // gives 182605794.
  const int32_t want[] = {48271, 182605794, 1291394886};
  for (int32_t w : want) {
    RndUniform();
    EXPECT_EQ(RndSeed(), w);
  }
}

TEST(Random, SeedZeroDoesNotStick) {
  // A pure multiplication would keep zero at zero, so seed 0 must still give moving values above
  // zero.
  SeedRnd(0);
  double a = RndUniform(), b = RndUniform();
  EXPECT_NE(a, b);
  EXPECT_GT(a, 0.0);
}

TEST(Random, RandStaysInRangeAndReachesBothEnds) {
  SeedRnd(1234);
  bool low = false, high = false;
  for (int i = 0; i < 10000; ++i) {
    int32_t r = Rand(1, 8);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 8);
    low |= r == 1;
    high |= r == 8;
    // Rnd excludes its upper end, while Rand includes both of its ends.
    double d = Rnd(0.99, 1.02);
    ASSERT_GE(d, 0.99);
    ASSERT_LT(d, 1.02);
  }
  EXPECT_TRUE(low && high);
  EXPECT_EQ(Rand(5, 5), 5);
}
