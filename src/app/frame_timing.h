// The first values of the game's set-up once the settings window has been accepted.
#pragma once

// Reads the credit lines into credits, ups and cGameSpeed from the tuning file, works out
// update_time = 1000 / ups (16 ms for 60 updates a second), starts the game clock (gStartTime)
// and reads screenW and screenH from the settings file just written.
void SetUpFrameTiming();
