// Small pieces that the gadgets share: nesting clip rectangles, mouse hit tests, list indexing,
// colour texts, the one-character splitter, the float-to-int rule and the debug output.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Every float becomes an int by truncation toward zero (2.7 gives 2, -2.7 gives -2); NaN gives 0
// and values beyond the int range stop at its ends.
int qel_Trunc(double value);

// An int from a wider sum, held at the ends of the int range.
int qel_SaturateInt(int64_t value);

// Sets the clip rectangle to the request limited by the current one; 0. A request that starts
// left of (above) the current clip keeps its full width (height) from the clip's edge.
int qel_SetViewport(int x, int y, int width, int height);

// 1 when the mouse is in the rectangle, both far edges included, else 0.
int qel_MouseIn(int x, int y, int width, int height);

// 1 when the mouse lies strictly inside the circle, else 0.
int qel_MouseInCircle(int centre_x, int centre_y, int radius);

// 1 when the rectangle overlaps or touches the current clip rectangle, else 0.
int qel_IsInViewport(int x, int y, int width, int height);

// The element at the 0-based index, or nullptr (also for a null list).
template <class T>
T* qel_GetListItem(const std::vector<T*>* list, int index) {
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  return (*list)[index];
}

// Sets r, g, b from a text of exactly six hexadecimal digits; any other text leaves them as they
// were. 0.
int qel_HexColour(const std::string& text, int& r, int& g, int& b);

// The parts of the text between separators (one character): an empty text gives one empty part,
// adjacent separators an empty part between them.
std::vector<std::string> qel_SplitString(const std::string& text, const std::string& separator);

// Writes one line to the toolkit's debug output, which discards it unless a receiver is set.
void qel_Debug(const std::string& line);

// Sets the receiver of the debug output (nullptr discards the lines again).
void qel_SetDebugOutput(std::function<void(const std::string&)> receiver);
