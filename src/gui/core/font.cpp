/*
 * Builds a named font record and loads the smoothed image font at the given size.
 */
#include "gui/core/font.h"

std::unique_ptr<qel_TFont> qel_TFont::Create(const std::string& name, const std::string& url,
                                             int size) {
  auto font = std::make_unique<qel_TFont>();
  font->gName = name;
  font->gFont = LoadImageFont(url, size, kSmoothFont);
  return font;
}
