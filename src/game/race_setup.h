// The race set-up screens: race type, difficulty, track or tournament, ship, and the launch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The tournament (race type 2), eliminator (3) and survival (4) choices: the race type, then
// "screen_choosedifficulty"; the race results' leaderboard button shows for a tournament and
// hides for the other two. 0.
int32_t ButtonTournament();
int32_t ButtonEliminator();
int32_t ButtonSurvival();

// Sets OpDifficulty (1 easy, 2 normal, 3 hard), then shows the tournament list for a tournament,
// else the track list, filled anew. 0.
int32_t ButtonChooseDifficulty(int32_t difficulty);

// "easy", "normal" or "hard" for OpDifficulty 1, 2 or 3 (the column of `tournaments` holding
// the results at that difficulty), else "".
std::string GetDifficultyString();

// The player's track files of the save folder's "Tracks": the names less ".trk", which must end
// them exactly, that the save folder may hold (IsValidTrackName), sorted byte by byte.
std::vector<std::string> PlayerTrackNames();

// Fills the track list: every track of the tournament list once, at its first mention (names
// compared exactly), then the player's track files (PlayerTrackNames); selects the first row and
// loads its track as the preview (no music). 0.
int32_t UpdateChooseTrackTable();

// The track screen's OK: with a row selected, on to the ship screen, unless the selected track
// could not be loaded ("CMESSAGE_TRACKNOTLOADED" with its name) or has no check-point line
// ("CMESSAGE_DEMO_TRACK"). 0.
int32_t ButtonChooseTrack();

// Fills the tournament list: name, number of races and the icon of the player's result at the
// difficulty (super, padlock, gold, silver or bronze), the heading of that column naming the
// difficulty; selects the first row. 0.
int32_t UpdateChooseTournamentTable();

// Fills the ship list from the table `team`: name and icon (the ship's picture, or the padlock
// while it is locked), acceleration, top speed, handling and shield; selects the first row. 0.
int32_t UpdateChooseShipTable();

// The tournament screen's OK: with a row selected, on to the ship screen, unless that tournament
// is locked at the difficulty ("CMESSAGE_TOURNAMENTLOCKED"). 0.
int32_t ButtonChooseTournament();

// The ship screen's OK: with a row selected and that ship unlocked ("CMESSAGE_SHIPLOCKED"
// otherwise), makes it the player's ship, readies every ship and runs the race on the selected
// track, or the tournament; afterwards the title music and "screen_start". 0.
int32_t ButtonChooseShip();
