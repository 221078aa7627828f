// The settings and tuning readers over one file: the data folder's tuning constants (ships,
// weapons, scene) and the values of the save folder's settings file.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "common/globals.h"
#include "common/settings_file.h"
#include "fuzz_support.h"
#include "race/race_globals.h"
#include "render/render_globals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = vqfuzz::WriteInput("Data/Settings/Engine.ini", data, size);
  gAppLoc = vqfuzz::ScratchDir() + "Data/";
  LoadShipTuning();
  LoadSceneTuning();
  vqfuzz::Require(CTOPSPEED_STANDARD >= 5 && CTOPSPEED_STANDARD <= 15, "top speed in bounds");
  vqfuzz::Require(CCOMSPEED_HARD >= 500 && CCOMSPEED_HARD <= 10000, "driver speed in bounds");
  vqfuzz::Require(CNOOF_STARS >= 1 && CNOOF_STARS <= 100, "stars in bounds");
  for (const char* key : {"updatespersecond", "gamespeed", "saveloc", "screenw", "fullscreen",
                          "language", "debug", ""}) {
    float value = LoadVariable(file, key, -3, 1000);
    vqfuzz::Require(!std::isnan(value) && value >= -3 && value <= 1000, "a value within bounds");
    LoadVariableString(file, key);
    LoadVariableText(file, key);
  }
  return 0;
}
