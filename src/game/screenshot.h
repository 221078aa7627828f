// Screenshots of a race or editor frame into the save folder.
#pragma once

#include <cstdint>
#include <string>

// The highest screenshot number: files are "screenshot_1.png" to "screenshot_999.png".
inline constexpr int32_t kScreenshotCount = 999;

// The path in gSaveLoc of "screenshot_<n>.png" for the first n from first upward (after 999
// comes 1) whose file does not exist yet; "" when all of them exist.
std::string FreeScreenshotPath(int32_t first);

// Writes the back buffer's whole display (screenW x screenH from the top left) as a PNG file to
// a free screenshot path drawn at random; logs the path, or why nothing was written (no free
// name, nothing to grab, a failed write). The path written, or "".
std::string SaveScreenshot();
