// The credits roll of the start screen: every five seconds the next line of the embedded credits
// text shows as an on-screen message near the bottom of the display, and after the last line the
// roll begins again with the first.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

// Appends the stream's text lines to lines: each ends at a line feed, a zero byte or the end,
// carriage returns are dropped, and each byte is the character of that code (ISO 8859-1).
void ReadCreditLines(TStream& stream, std::vector<std::string>& lines);

// Appends the lines of the embedded credits text to credits; 0. Without the text it says
// "Could not open file: Credits.txt" on standard error and in the critical notice and ends the
// program with status 255.
int LoadCredits(const std::string& path = "incbin::Inc/Credits.txt");

// Once a front-end frame of the start screen: once more than 5000 ms of gMillisecs have passed
// since the last line, shows the next line for 3000 ms at (screenW / 2, screenH - 78), scale 0.8
// (an empty line too, which shows nothing); 0.
int DoCredits();
