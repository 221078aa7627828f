// System services: the application title, the executable's path, the documents folder,
// standard output, the critical notice, the mouse pointer and ending the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Sets the title of the program's windows and notices.
void SetAppTitle(const std::string& title);

// The application title ("" until set).
const std::string& AppTitle();

// The full path of the running executable.
std::string ExecutablePath();

// Replaces the executable path that ExecutablePath reports (tests; "" restores the real one).
void SetExecutablePath(const std::string& path);

// Makes the folder that holds the executable the working directory; false when it cannot.
bool ChangeToExecutableDir();

// The user's documents folder without a trailing "/": the XDG documents folder when it exists,
// else $HOME/Documents (created when missing), else $HOME; "" when there is no home folder.
std::string DocumentsFolder();

// Prints the text and CR LF on standard output, flushed at once.
void Print(const std::string& text);

// Shows a modal notice with the application title and one "OK" button; returns when it is
// closed. Where no notice can be shown, the title and the text go to standard error instead.
void Notify(const std::string& text, bool critical);

// Notify without the fallback: false at once, with nothing printed, when no notice can be shown.
bool ShowNotice(const std::string& text, bool critical);

// Replaces what Notify and ShowNotice do (tests; nullptr restores the system notice).
void SetNotifyHook(std::function<void(const std::string& text, bool critical)> hook);

// The bytes of memory the program holds allocated from the heap (0 where that is not known).
int64_t MemoryInUse();

// Hides the system mouse pointer (over the game's window, or everywhere in full screen). A flag,
// not a count: one ShowMouse undoes any number of HideMouse calls.
void HideMouse();

// Shows the system mouse pointer again.
void ShowMouse();

// True while the pointer is to be hidden.
bool MouseHidden();

// Ends the process at once with the status. With a hook set (tests), calls it instead and returns.
void EndProgram(int status);

// Replaces what EndProgram does (tests; nullptr restores ending the process).
void SetEndProgramHook(std::function<void(int status)> hook);
