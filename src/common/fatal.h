// The end of the program at a fault that start-up cannot go on from.
#pragma once

#include <string>

// Writes the message and a line end to standard error, once, and as an ERROR line to the log
// while it is on, and shows it in the critical notice where one can be shown, since a player
// never sees standard error; then ends the program with status 255.
void FatalError(const std::string& message);
