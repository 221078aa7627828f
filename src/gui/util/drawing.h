// Drawing helpers beside the gadgets: the projection of a virtual resolution, outline shapes and
// colours set from colour texts. Shapes use the current colour, alpha and blend mode.
#pragma once

#include <string>

// Maps width x height units onto the whole window for everything drawn afterwards; 0.
int qel_VirtualGraphics(int width, int height);

// The rectangle's outline as four lines with their last pixels, (x, y) to (x + width, y) to
// (x + width, y + height) to (x, y + height) and back; 0.
int qel_DrawLineRect(float x, float y, float width, float height);

// A circle about (x, y): filled (fill non-zero) as an oval in its bounding box, else its outline
// as 36 lines joining the points at every 10 degrees; 0.
int qel_DrawCircle(float x, float y, float radius, int fill);

// Set the drawing colour, or the clear colour, from six hexadecimal digits; any other text gives
// black. 0.
int qel_SetHexColour(const std::string& text);
int qel_SetHexClsColour(const std::string& text);
