// The race's result as the player sees it.
#pragma once

// Shows the race-information screen with its title (in a tournament race "Race", its number and
// the track's name, else the track's name) and its table rebuilt from the ships in list order,
// which must be finish order: the place, the ship's picture and name, its finish time (or
// "Eliminated", or "Racing"), then in a tournament race the points of a finished ship's place,
// else its completed laps. The player's row is selected (row 0 without a player's ship).
void FillRaceInfoTable();
