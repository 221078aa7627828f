/*
 * Helpers for int and text vectors: removing an element by moving the last one into its place,
 * choosing an index weighted at random, linear searches and appending. The removers check the
 * index with InArray and give 0 without changing the array when it is outside.
 */
#include "gui/util/arrays.h"

#include <cstdint>
#include <utility>

#include "platform/random.h"
#include "platform/text.h"

namespace {

template <class T>
bool InArray(const std::vector<T>& array, int index) {
  return index >= 0 && index < static_cast<int>(array.size());
}

}  // namespace

int RemoveArrayElement(std::vector<int>& array, int index) {
  if (!InArray(array, index)) return 0;
  int value = array[static_cast<size_t>(index)];
  // [5, 6, 7] with index 0 removed becomes [7, 6]; when the index is the last one, the element is
  // assigned to itself and then popped.
  array[static_cast<size_t>(index)] = array.back();
  array.pop_back();
  return value;
}

int RemoveArrayElementStr(std::vector<std::string>& array, int index) {
  if (!InArray(array, index)) return 0;
  array[static_cast<size_t>(index)] = std::move(array.back());
  array.pop_back();
  return 0;
}

int RemoveRandomElement(std::vector<int>& array) {
  if (array.empty()) return 0;
  return RemoveArrayElement(array, Rand(0, static_cast<int32_t>(array.size()) - 1));
}

int qel_RandomElement(const std::vector<int>& weights, int total) {
  if (weights.empty()) return -1;
  int64_t sum = 0;
  for (int w : weights) sum += w;
  // Example: weights [2, 3, 5] and total 10 draw r from 1 to 10; r = 3 passes 2, then 5 reaches
  // it, giving index 1. The limit is at least 1, so Rand always has a range.
  int64_t limit = total > sum ? sum : total;
  if (limit < 1) limit = 1;
  if (limit > INT32_MAX) limit = INT32_MAX;
  int64_t r = Rand(1, static_cast<int32_t>(limit));
  int64_t running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running >= r) return static_cast<int>(i);
  }
  // Reached only when the running sum never reaches r, as with weights [0, 0], which give index 1.
  return static_cast<int>(weights.size()) - 1;
}

int qel_SelectString(const std::vector<std::string>& array, const std::string& text) {
  // Counting down makes the first match found the last one in the array.
  for (size_t i = array.size(); i-- > 0;)
    if (EqualsNoCase(array[i], text)) return static_cast<int>(i);
  return -1000;
}

int qel_ArrayContainsInt(const std::vector<int>& array, int value) {
  for (size_t i = 0; i < array.size(); ++i)
    if (array[i] == value) return static_cast<int>(i);
  return -1;
}

int qel_SwapInts(int& a, int& b) {
  std::swap(a, b);
  return 0;
}

int qel_AddElement(std::vector<int>& array, int value) {
  array.push_back(value);
  return 0;
}

int qel_AddArray(std::vector<int>& array, const std::vector<int>& other) {
  // The copy lets an array be appended to itself, since inserting a vector's own range into it is
  // not allowed.
  std::vector<int> items = other;
  array.insert(array.end(), items.begin(), items.end());
  return 0;
}
