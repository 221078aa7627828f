// The splash screen and the loading bar of start-up.
#pragma once

#include "platform/graphics.h"

// Fades the picture in from black over 51 frames (levels 5 to 255) at (gOffSetX, gOffSetY), then
// holds it until Enter, Space or Escape is down or more than ms have passed since the first frame
// at full brightness. Gives 1; a quit request seen during the splash closes the display and ends
// the program with status 0.
int DoSplashScreen(const TImage& image, int ms);

// Draws one loading frame: img_Splash1 at (gOffSetX, gOffSetY) and img_LoadBar stretched along
// the bottom 40 rows, (screenW / 100) * percent pixels long from the left edge; then flips.
void DoLoading(int percent);
