// A named font of the GUI, opened from the program's embedded files.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics.h"

class qel_TFont {
 public:
  TImageFont gFont;
  std::string gName;

  // A font record of that name with the smoothed font loaded from url at the pixel size; its
  // font is empty when the file cannot be loaded.
  static std::unique_ptr<qel_TFont> Create(const std::string& name, const std::string& url,
                                           int size);
};
