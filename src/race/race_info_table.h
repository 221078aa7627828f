// The race-information screen as the race sees it: the race ranks the ships, the front end shows
// them, through a handler set at start-up.
#pragma once

#include <functional>

// What shows the ships of TCar::list, already in finish order with their places as positions,
// on the race-information screen; nullptr for nothing (a race without its screens).
void SetRaceInfoTableHandler(std::function<void()> handler);
