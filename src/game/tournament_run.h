// A tournament's run: its races in order, with the standings after each, then the medal, the
// stored result and what a good result unlocks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Runs the tournament of the tournament list's selected row at the chosen difficulty and returns
// when it is over, or when one of its races was quit or could not be run (gRaceType 0 then, and
// nothing is stored), or at a close request (QuitRequested; no race after it, and standings that
// wait end at once). After the last race: the medal message over the standings, the place kept
// when it beats the stored one (-2 for every race won), the tournament named by `unlocks` opened
// at this difficulty after a place of 1 to 3 and its ship group after a win, each unlock's
// message shown only once it is stored. 0.
int32_t StartTournament();

// Shows "screen_tournamentinfo" with the ships ranked by tournament points (equal points in the
// order the list had, which after a race is its finish order) and the player's row selected. The
// player's place from 1, or 0 when there is no player's ship.
int32_t UpdateRaceInfoTable_Tournament();

// Replaces the race that StartTournament runs for each track (tests script the results with it);
// nullptr puts Race back.
void SetTournamentRace(std::function<int32_t(const std::string& track_name)> race);
