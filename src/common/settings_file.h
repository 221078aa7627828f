// Readers of the two settings files ("Settings/Engine.ini" in the data folder and
// "Settings/Settings.ini" in the save folder): lines of a key, one separator character and a
// value. Keys match without regard to letter case at the start of a line; the last matching line
// counts. Each call reads the whole file anew. A value that does not read as written is a WARNING
// line, in the log, or on standard output while the log is off: "WARNING! >>>>>>>>>>>> <path>:
// <key>="<text>" <what is wrong>". It is said once for each file and key while the file keeps its
// content; a file read with other content has its keys said afresh (gSettingsWarnings keeps
// what was said).
#pragma once

#include <cstdint>
#include <string>

// The number stored under the key, clamped to [min, max]; a missing key or file reads as 0
// clamped (the lower bound for every caller). The value is the decimal number that begins it
// (StringToDecimal: "inf", "nan" and "0x10" read as 0). A value that is not wholly a number,
// and one that the bounds change, are reported as a WARNING.
float LoadVariable(const std::string& file, const std::string& key, float min, float max);

// The number stored under the key as an integer: LoadVariable's value, clamped in single
// precision, then truncated toward zero (59.9 gives 59, 0.99999999 gives 1).
int32_t LoadVariableInt(const std::string& file, const std::string& key, float min, float max);

// The text stored under the key in lower case, not trimmed; "" when no line carries it.
std::string LoadVariableString(const std::string& file, const std::string& key);

// The text stored under the key with its letter case kept; "" when no line carries it.
// Used for values that name folders.
std::string LoadVariableText(const std::string& file, const std::string& key);

// The two forms of a colour in the tuning file: six hexadecimal digits RRGGBB, read whole or not
// at all (the GUI's colours), and "$" with eight digits AARRGGBB, read as one number (the walls).
enum class TColourForm { kSixDigits, kPacked };

// The text stored under the key as LoadVariableString gives it. A value that does not give the
// colour it is written as is reported as a WARNING: for six digits any other text, for the
// packed form any text but "$" and eight digits (blanks around them aside).
std::string LoadVariableColour(const std::string& file, const std::string& key, TColourForm form);

// Clamps a value in place: below min it becomes min, then above max it becomes max.
void ValidateMinMax(int32_t& value, int32_t min, int32_t max);
void ValidateMinMaxFloat(float& value, float min, float max);
void ValidateMinMaxDouble(double& value, double min, double max);
