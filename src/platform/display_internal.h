// Inside the platform: what the input layer and the system services need of the display. Not
// for use outside src/platform.
#pragma once

// True once the video part of SDL is running.
bool VideoStarted();

// Turns a position in the window into display pixels (the display may be letterboxed in a larger
// full screen).
void WindowToDisplay(int window_x, int window_y, int& x, int& y);

// Maps the display onto the window's drawable again and clips to the viewport anew, after the
// window's size changed.
void WindowSizeChanged();

// Applies the pointer's shown or hidden flag to the system (system.cpp).
void ApplyPointerVisibility();

// Makes SIGHUP a close request, read as the window's close is (input.cpp). Called wherever SDL's
// events start, since SDL then takes SIGINT and SIGTERM so; runs once.
void StartHangupRequests();
