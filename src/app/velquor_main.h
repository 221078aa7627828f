// The program's own main function.
#pragma once

// Runs the game once from start-up to exit and gives the process's exit status; a second call
// does nothing and gives 0.
int VelquorMain();
