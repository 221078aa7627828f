// The start-up resources: every interface and effect sound, announcer voice, tuning constant,
// weapon picture and sound and interface icon that the game loads once, right after the four
// audio channels exist, behind the loading bar at 20, 30, 60, 70, 80, 90 and 100 percent. One
// table of steps run in its order; each step stores what its loader gave in its global at once,
// nothing is retried and no failure stops start-up (a missing file leaves its global empty, with
// a line in the log).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/graphics.h"

// Where an image's handle goes.
enum class THandleRule {
  kTopLeft,    // where loading leaves it
  kCentre,     // half the width and half the height, fractions kept
  kTopCentre,  // (the width / 2 with the remainder dropped, 0): the middle of the top edge
};

// One step of the start-up resources.
struct TResourceStep {
  enum Kind {
    kFrame,    // one loading frame with the bar at value percent
    kSound,    // a sound from path, value the loader's flags (kSoundLoop or 0)
    kImage,    // an image from path, then its handle by the rule
    kHandle,   // the handle of an image loaded before, by the rule
    kNumber,   // a tuning value under the key path, within [min, max]
    kInteger,  // the same, truncated toward zero
    kCall,     // a call that loads what it owns
  };
  Kind kind = kFrame;
  std::string name;  // the global the step sets, or what it does ("DoLoading 20")
  std::string path;  // sound and image: the file; number and integer: the tuning file's key
  // Sound and image: true when gAppLoc goes in front of path here; false leaves the path to the
  // loader's own rule (a relative path gets gAppLoc there, an "incbin::" name stays as it is).
  bool in_data_folder = false;
  int value = 0;
  THandleRule handle = THandleRule::kTopLeft;
  float min = 0, max = 0;
  TSound* sound = nullptr;
  TImage* image = nullptr;
  float* number = nullptr;
  int32_t* integer = nullptr;
  void (*call)() = nullptr;
};

// The steps in the order start-up runs them.
const std::vector<TResourceStep>& ResourceSteps();

// Runs every step once, in order.
void LoadResources();

// Runs the steps from the one named first to the one named last, both included, in order; the
// number of steps run (0 when no step is named first).
int LoadResources(const std::string& first, const std::string& last);
