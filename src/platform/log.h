// The application log: off until switched on; each message becomes one line (its bytes and
// CR LF) in "<executable name less extension>.log" beside the executable, created anew by the
// first line of a run (switching the log off and on again appends), and is echoed to standard
// output. While the file cannot be created, each message tries again.
#pragma once

#include <functional>
#include <string>

using AppLogCallback = std::function<void(const std::string& line)>;

// Switches the log on (mode != 0, writes "Logging started") or off (writes "Logging stopped"
// when it was on). The callback, when given, also receives each written line.
void AppLogMode(int mode, AppLogCallback callback = nullptr);

// Writes one message while the log is on; does nothing while it is off.
void AppLog(const std::string& message, int options = 0);

// Writes the message to the log while it is on, else prints it on standard output, so that a
// warning or an error found before the log is switched on is still seen.
void AppLogOrPrint(const std::string& message);

// True while the log is on.
bool AppLogIsOn();

// The log file's path: beside the executable, its name less any extension, ".log".
std::string AppLogPath();

// Replaces the log file's path (tests; "" restores the default).
void SetAppLogPath(const std::string& path);
