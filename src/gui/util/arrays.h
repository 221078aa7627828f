// Helpers of int and text arrays: removing, choosing at random, finding and appending.
#pragma once

#include <string>
#include <vector>

// Removes the element at the index by putting the last element in its place (order is not
// kept); gives the removed value, or 0 and no change for an index outside the array.
int RemoveArrayElement(std::vector<int>& array, int index);
// The same for texts; 0.
int RemoveArrayElementStr(std::vector<std::string>& array, int index);
// Removes a uniformly chosen element as RemoveArrayElement does and gives it; 0 for an empty
// array.
int RemoveRandomElement(std::vector<int>& array);

// The index of an element chosen with probability in proportion to its weight: a draw r from 1
// to total picks the first index whose running sum of weights reaches r. The caller passes the
// sum of the weights as total; a larger total is taken as that sum, so the index is always one
// of the array's. -1 for an empty array.
int qel_RandomElement(const std::vector<int>& weights, int total);

// The index of the last element equal to the text in any letter case, or -1000.
int qel_SelectString(const std::vector<std::string>& array, const std::string& text);
// The index of the first element equal to the value, or -1.
int qel_ArrayContainsInt(const std::vector<int>& array, int value);
// Exchanges the two; 0.
int qel_SwapInts(int& a, int& b);
// Appends the value; 0.
int qel_AddElement(std::vector<int>& array, int value);
// Appends every element of the second array in order; 0.
int qel_AddArray(std::vector<int>& array, const std::vector<int>& other);
