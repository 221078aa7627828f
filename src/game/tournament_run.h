// A tournament's run: its races in order, with the standings after each.
#pragma once

#include <cstdint>

// Runs the tournament of the tournament list's selected row at the chosen difficulty and returns
// when it is over or one of its races was quit. 0.
int32_t StartTournament();
