// Colour texts and the small drawing helpers the game's drawing shares.
// A colour text is six hexadecimal digits RRGGBB, or "$" and eight digits AARRGGBB.
#pragma once

#include <string>

// Reads red, green and blue from a colour text. A text of fewer than 6 characters leaves all
// three as they are; a longer one first loses its first three characters, so "$AARRGGBB" gives
// its last six digits. Each pair is read as hexadecimal up to its first non-digit (0 to 255).
void HexColour(const std::string& colour, int& red, int& green, int& blue);

// Sets the drawing colour from a colour text (black for a text of fewer than 6 characters).
void SetHexColour(const std::string& colour);

// Three integer colour channels.
struct TColourChannels {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// The prefix and the six upper-case digits of the channels' low bytes ("0AFFFF").
std::string ColourToHex(const TColourChannels& source, const std::string& prefix);

// One of the eight effect colours ("$FFFF0000" red ... "$FF6600FF" violet), drawn at random.
std::string GetRandomColourString();

// Sets the blend mode, the alpha, the colour and rotation 0; scale, origin, viewport and font
// stay.
void ResetDrawing(int red, int green, int blue, float alpha, int blend);

// Draws text at (x, y) aligned by the codes (0 left or top, 1 centre, 2 right or bottom; others
// as 0), scaled and faded by alpha; leaves scale 1 and alpha 1.
void DrawMyText(const std::string& text, float x, float y, int horizontal, int vertical,
                float scale, float alpha);
