// The online leaderboard's screen, opened from the race results.
#pragma once

#include <cstdint>
#include <string>

// Ends the race (TTrack::Quit) and shows the leaderboard of its track until the screen's OK. 1,
// which ends the race's loop.
int32_t ButtonLeaderboards();

// The leaderboard screen: the list of the track's times, the player's best lap of the race
// ("Your Time: " and the lap as mm:ss:ttt, "--:--:--" without one), and frames until the screen
// ends. 0.
int32_t SetUpScreen_Leaderboards();

// Fills the leaderboard table with the current track's online list, the last row of the driver
// named name_to_select selected: 1 when the reply was read to its end, else 0 (a list that could
// not be had leaves only the row saying so). While the request runs, the screen goes on drawing
// with only a waiting row in the table, and clicks on it are dropped.
int32_t RetrieveLeaderboard(const std::string& name_to_select);

// Asks for the driver's name and sends the player's best lap of the track; once the server has
// taken it, shows the list with that driver's row selected (or the row saying it could not be
// had) and says the time went in. Otherwise the list from before comes back and the player is
// told the time was not sent; without a lap, or without a server and word to send it to, before
// being asked. Waits as RetrieveLeaderboard does. 0.
int32_t SubmitLaptime();
