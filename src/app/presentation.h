// The game window and its presentation, set up once the settings window has been accepted and
// the frame timing read: the game display, the random seed, the splash picture and
// the loading bar, the GUI's colours and centring, the fonts, the log mode and the saved language,
// and the audio driver with the four shared channels.
#pragma once

#include <functional>
#include <vector>

// What opens a display: width, height, depth (0 a window), rate and flags; false when nothing
// could be opened.
using TDisplayOpener = std::function<bool(int width, int height, int depth, int hertz, int flags)>;

// Opens the game display at screenW x screenH: mode 0 a window (60 Hz), mode 1 the full screen
// at the settings file's "bitdepth" (16 to 32) and "hertz" (0 to 1000), read at every call;
// any other mode does nothing. A full screen that cannot be opened gives a window of the same
// size (said on standard error); a window that cannot be opened shows the critical notice and
// ends the program with status 1. Images, fonts and the GUI stay valid. 0.
int SetUpGraphicsWindow(int mode, const TDisplayOpener& open = nullptr);

// One step of the presentation set-up.
struct TPresentationStep {
  const char* name;
  void (*run)();
};

// The presentation set-up's steps, in the order they run.
const std::vector<TPresentationStep>& PresentationSteps();

// Runs every step of the presentation set-up once, in order.
void SetUpPresentation();
