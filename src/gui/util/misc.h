// Colour texts, number texts and the crossing of two segments.
#pragma once

#include <array>
#include <string>

// The colour as six upper-case hexadecimal digits, two per component (its low byte).
std::string qel_ColourToHex(const std::array<int, 3>& rgb);

// The value's text (9 significant digits) cut after places characters beyond its first "."
// (the point stays, so 0 places ends in "."); a text without a point is cut to places
// characters.
std::string qel_Format_Float(float value, int places);

// 1 when the segment (x1, y1)-(x2, y2) crosses (x3, y3)-(x4, y4), ends included, with (x, y) set
// to the crossing; else 0 and (x, y) as they were. Parallel segments (overlapping ones too) and
// segments of no length give 0, and the crossing is always a finite point.
int qel_LineIntersection(float& x, float& y, float x1, float y1, float x2, float y2, float x3,
                         float y3, float x4, float y4);
