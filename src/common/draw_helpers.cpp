/*
 * Reads colour texts into channels for the platform's drawing colour, and wraps text drawing with
 * alignment, scale and alpha. HexColour reads two characters at a time through Pair and CharAt;
 * ResetDrawing and DrawMyText set shared drawing state, and DrawMyText puts scale and alpha back
 * to 1 when done.
 */
#include "common/draw_helpers.h"

#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/text.h"

namespace {

// The character at a position of the text, a space past its end and for anything but ASCII.
char CharAt(const std::u32string& text, size_t i) {
  if (i >= text.size() || text[i] > 127) return ' ';
  return static_cast<char>(text[i]);
}

// Puts the two characters from i behind "$", which StringToInt reads as hexadecimal; a space from
// CharAt ends the number early.
int Pair(const std::u32string& text, size_t i) {
  std::string pair = "$";
  pair += CharAt(text, i);
  pair += CharAt(text, i + 1);
  return StringToInt(pair);
}

}  // namespace

void HexColour(const std::string& colour, int& red, int& green, int& blue) {
  std::u32string text = Utf8Decode(colour);
  if (text.size() < 6) return;
  // Keeps the last six characters of a nine-character "$AARRGGBB", dropping the "$" and the alpha
  // pair.
  if (text.size() > 6) text = text.substr(3);
  red = Pair(text, 0);
  green = Pair(text, 2);
  blue = Pair(text, 4);
}

void SetHexColour(const std::string& colour) {
  int red = 0, green = 0, blue = 0;
  HexColour(colour, red, green, blue);
  SetColor(red, green, blue);
}

std::string ColourToHex(const TColourChannels& source, const std::string& prefix) {
  return prefix + RgbToHex(source.red, source.green, source.blue);
}

std::string GetRandomColourString() {
  static const char* const kColours[8] = {"$FFFF0000", "$FF00FF00", "$FF0066FF", "$FFFFFF00",
                                          "$FF00FFFF", "$FFFF66FF", "$FFFF9900", "$FF6600FF"};
  return kColours[Rand(1, 8) - 1];
}

void ResetDrawing(int red, int green, int blue, float alpha, int blend) {
  SetBlend(blend);
  SetAlpha(alpha);
  SetColor(red, green, blue);
  SetRotation(0);
}

void DrawMyText(const std::string& text, float x, float y, int horizontal, int vertical,
                float scale, float alpha) {
  int width = TextWidth(text);
  int height = TextHeight(text);
  // The width is halved in integers before scaling: a width of 101 at scale 2 moves x left by 100.
  if (horizontal == 1) x -= static_cast<float>(width / 2) * scale;
  if (horizontal == 2) x -= static_cast<float>(width) * scale;
  if (vertical == 1) y -= static_cast<float>(height / 2) * scale;
  if (vertical == 2) y -= static_cast<float>(height) * scale;
  SetScale(scale, scale);
  SetAlpha(alpha);
  DrawText(text, x, y);
  SetScale(1, 1);
  SetAlpha(1);
}
