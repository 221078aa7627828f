// Game values put into GUI gadgets: a slider loaded without the change reaching the game as the
// player's, and a progress bar's fill coloured by its value.
#pragma once

#include <cstdint>

class qel_TSlider;
class qel_TProgressBar;

// Sets the slider's range, step and value (clamped to the range), then takes the slider's own
// events off the GUI's queue; other waiting events stay. Nothing for no slider.
void SetUpSlider(qel_TSlider* slider, int32_t minimum, int32_t maximum, int32_t value,
                 int32_t increment);

// Colours the bar's fill by its value: green above 90, else red 255 with green rising from 0 at
// 0 to 229 at 90. Nothing for no bar.
void SetProgressColour(qel_TProgressBar* bar);
