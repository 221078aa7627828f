// The game's millisecond clock. Tests can replace its source.
#pragma once

#include <cstdint>
#include <functional>

// Milliseconds since the program started, as a 32-bit value that wraps.
int32_t MilliSecs();

// The ms from an earlier MilliSecs reading to now, counted across the clock's wrap.
int32_t MilliSecsSince(int32_t then);

// Replaces the clock's source (nullptr restores the real clock).
void SetClockSource(std::function<int32_t()> source);

// Waits the given number of milliseconds (advances a replaced clock instead of sleeping when a
// sleeper has been set with SetDelayHook).
void Delay(int32_t ms);

// Replaces what Delay does (nullptr restores real sleeping).
void SetDelayHook(std::function<void(int32_t)> hook);
