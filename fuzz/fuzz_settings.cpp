// The settings and tuning readers over one file: as the data folder's tuning file, every tuning
// row of the start-up resources (the ships, the terrain, the damage, the computer drivers, the
// particles, the pads and the weapons), the GUI and wall colours, the star count, the ships'
// look-ahead circles and the logic steps' pace; as the save folder's settings file, its values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/embedded_files.h"
#include "app/frame_timing.h"
#include "app/presentation.h"
#include "app/resources.h"
#include "common/globals.h"
#include "common/settings_file.h"
#include "fuzz_support.h"
#include "game/front_end_start.h"
#include "race/car.h"

namespace {

// Runs the presentation steps from first to last, both included; false when either is missing.
bool RunPresentationSteps(const std::string& first, const std::string& last) {
  bool running = false;
  for (const TPresentationStep& step : PresentationSteps()) {
    if (!running && step.name != first) continue;
    running = true;
    step.run();
    if (step.name == last) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterEmbeddedFiles();  // the credits, read with the logic steps' pace
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = vqfuzz::WriteInput("Data/Settings/Engine.ini", data, size);
  gAppLoc = vqfuzz::ScratchDir() + "Data/";
  gSaveLoc = vqfuzz::ScratchDir() + "Save/";
  int rows = 0;
  for (const TResourceStep& step : ResourceSteps()) {
    if (step.kind != TResourceStep::kNumber && step.kind != TResourceStep::kInteger) continue;
    vqfuzz::Require(LoadResources(step.name, step.name) == 1, "a tuning row runs alone", step.name);
    float value =
        step.kind == TResourceStep::kNumber ? *step.number : static_cast<float>(*step.integer);
    vqfuzz::Require(value >= step.min && value <= step.max, "a tuning value within its bounds",
                    step.name);
    ++rows;
  }
  vqfuzz::Require(rows > 0, "the start-up resources have tuning rows");
  // The GUI's colours, the walls' colour and the panels' alpha.
  vqfuzz::Require(RunPresentationSteps("CDEFCOL1", "OpPanelAlpha"), "the colour steps run");
  vqfuzz::Require(OpPanelAlpha >= 0 && OpPanelAlpha <= 1, "the panels' alpha in bounds");
  OpDetail = 1;
  LoadStarCount();
  vqfuzz::Require(CNOOF_STARS >= 1 && CNOOF_STARS <= 100, "stars in bounds");
  // Every ship's look-ahead circles.
  TCar car;
  car.LoadCollisionCircles();
  for (const TCollCircle* c : {&car.coll_fleft, &car.coll_fright, &car.coll_left, &car.coll_right})
    vqfuzz::Require(c->distance >= 0 && c->distance <= 100 && c->size >= 0 && c->size <= 100 &&
                        std::abs(c->angle) <= 360,
                    "a look-ahead circle in bounds");
  // The logic steps' pace, read with the credits as the game window's set-up reads them.
  SetUpFrameTiming();
  vqfuzz::Require(ups >= 10 && ups <= 120 && update_time >= 8 && update_time <= 100,
                  "the update pace in bounds");
  vqfuzz::Require(cGameSpeed >= 10 && cGameSpeed <= 100, "the game speed in bounds");
  for (const char* key : {"updatespersecond", "gamespeed", "saveloc", "screenw", "fullscreen",
                          "language", "debug", ""}) {
    float value = LoadVariable(file, key, -3, 1000);
    vqfuzz::Require(!std::isnan(value) && value >= -3 && value <= 1000, "a value within bounds");
    LoadVariableString(file, key);
    LoadVariableText(file, key);
  }
  return 0;
}
