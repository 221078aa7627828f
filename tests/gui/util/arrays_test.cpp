// Array helpers: removal without order, weighted and uniform random choice, look-ups.
#include "gui/util/arrays.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random.h"

namespace {

// Removing index 1 from {10, 20, 30, 40} returns 20 and moves the last element, 40, into its
// place, so the order is not kept; indexes 3 (past the end of three) and -1 return 0 and change
// nothing.
TEST(GuiArrays, RemovalPutsTheLastElementInThePlaceAndLeavesBadIndexesAlone) {
  std::vector<int> a{10, 20, 30, 40};
  EXPECT_EQ(RemoveArrayElement(a, 1), 20);
  EXPECT_EQ(a, (std::vector<int>{10, 40, 30}));
  EXPECT_EQ(RemoveArrayElement(a, 3), 0);
  EXPECT_EQ(RemoveArrayElement(a, -1), 0);
  EXPECT_EQ(a.size(), 3u);
  std::vector<std::string> s{"a", "b", "c"};
  RemoveArrayElementStr(s, 0);
  EXPECT_EQ(s, (std::vector<std::string>{"c", "b"}));
  std::vector<int> empty;
  // Three removals from {1, 2, 3} must return each element once whatever the seed picks, so their
  // sum is 6 and the vector ends empty.
  EXPECT_EQ(RemoveRandomElement(empty), 0);
  SeedRnd(7);
  std::vector<int> all{1, 2, 3};
  int sum = 0;
  for (int i = 0; i < 3; ++i) sum += RemoveRandomElement(all);
  EXPECT_EQ(sum, 6);
  EXPECT_TRUE(all.empty());
}

TEST(GuiArrays, AWeightedChoiceIsAlwaysAnIndexOfTheArray) {
  EXPECT_EQ(qel_RandomElement({}, 10), -1);
  SeedRnd(12345);
  std::vector<int> counts(3);
  // Weights {1, 0, 2} over a total of 3: index 1 weighs 0 and is never chosen, index 2 should take
  // about two thirds of 3000 draws.
  for (int i = 0; i < 3000; ++i) ++counts[static_cast<size_t>(qel_RandomElement({1, 0, 2}, 3))];
  EXPECT_EQ(counts[1], 0);
  EXPECT_NEAR(counts[2], 2000, 150);
  // A total beyond the weights' sum, one of 0 or less, and weights of 0 or less.
  const std::pair<std::vector<int>, int> odd[] = {
      {{1, 1}, 100}, {{1, 1}, 0}, {{1, 1}, -50}, {{0, 0}, 5}, {{-3, 1}, 9}};
  // Whatever the total or the weights, the index must stay inside the array.
  for (const auto& [weights, total] : odd)
    for (int i = 0; i < 200; ++i) {
      int index = qel_RandomElement(weights, total);
      ASSERT_GE(index, 0);
      ASSERT_LT(index, static_cast<int>(weights.size()));
    }
}

TEST(GuiArrays, LookUpsSwapsAndAppends) {
  // The match ignores case and the later of two matches wins; no match gives -1000.
  EXPECT_EQ(qel_SelectString({"Ship", "track", "SHIP"}, "ship"), 2);  // the later one
  EXPECT_EQ(qel_SelectString({"a"}, "b"), -1000);
  EXPECT_EQ(qel_ArrayContainsInt({4, 5, 4}, 4), 0);
  EXPECT_EQ(qel_ArrayContainsInt({4, 5, 4}, 6), -1);
  int a = 1, b = 2;
  qel_SwapInts(a, b);
  EXPECT_EQ(a * 10 + b, 21);
  std::vector<int> v{1};
  qel_AddElement(v, 2);
  // Appending a vector to itself doubles it once: {1, 2} becomes {1, 2, 1, 2}.
  qel_AddArray(v, v);
  EXPECT_EQ(v, (std::vector<int>{1, 2, 1, 2}));
}

}  // namespace
