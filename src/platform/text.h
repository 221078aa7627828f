// Number and text conversions that the game's files depend on, and small text helpers.
// One implementation, used everywhere: the settings files, the database and the
// colour texts all go through these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Plain decimal text of an integer, "-" in front of a negative value.
std::string IntToString(int64_t value);

// A single-precision number as text with 9 significant digits, trailing zeros and the
// point kept ("1.00000000", 0.8f gives "0.800000012"), an exponent for very large or small values.
std::string FloatToString(float value);

// The same for a double-precision number (9 significant digits).
std::string DoubleToString(double value);

// Text to a 32-bit integer: skips leading white space and an optional sign; "$" starts
// hexadecimal and "%" binary digits, else decimal. Stops at the first character that is not a
// digit of the base; no digits give 0. Wraps to 32 bits ("$FF6600FF" gives 0xFF6600FF).
int32_t StringToInt(std::string_view text);

// As StringToInt, but a value beyond the 32-bit range gives the nearest end of the range instead
// of wrapping ("99999999999999" gives 2147483647). Used for numbers that count, not bit patterns.
int32_t StringToSaturatedInt(std::string_view text);

// Text to a double the way C's atof reads it (C locale, "." as the decimal point); 0 when the
// text does not begin with a number.
double StringToDouble(std::string_view text);

// The six upper-case hexadecimal digits of the channels' low bytes, red first ("0AFFAB").
std::string RgbToHex(int red, int green, int blue);

// The decimal number that begins a text: leading white space, an optional sign, digits with an
// optional fraction and an optional exponent ("e", a sign, digits), read like atof in the C
// locale; 0 when the text does not begin with one. Only that form is read: "inf" and "nan" give
// 0, and "0x10" gives its "0". When used is given, it receives the number of characters read,
// white space included (0 when there is no number).
double StringToDecimal(std::string_view text, size_t* used = nullptr);

// Truncates toward zero, saturating at the ends of the 32-bit range; NaN gives 0.
int32_t TruncToInt(double value);

// Letters A to Z become a to z; every other byte stays.
std::string ToLowerAscii(std::string_view text);

// Case-insensitive (A-Z only) equality.
bool EqualsNoCase(std::string_view a, std::string_view b);

// Removes every character of code 32 or below from both ends.
std::string Trim(std::string_view text);

// True when text begins with prefix (exact case).
bool StartsWith(std::string_view text, std::string_view prefix);

// True when text ends with suffix (exact case).
bool EndsWith(std::string_view text, std::string_view suffix);

// Replaces every occurrence of from by to.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The number of code points of a UTF-8 text.
int Utf8Length(std::string_view text);

// The UTF-8 text of one code point.
std::string Utf8FromCodePoint(uint32_t code_point);

// Decodes a UTF-8 text into code points; a broken byte becomes U+FFFD.
std::u32string Utf8Decode(std::string_view text);

// Encodes code points as UTF-8.
std::string Utf8Encode(std::u32string_view text);

// The 8-bit form of a UTF-8 text: each code point becomes one byte, its low 8 bits.
std::string Utf8ToLatin1(std::string_view text);

// A text of 8-bit characters (each byte a code point 0-255) as UTF-8.
std::string Latin1ToUtf8(std::string_view text);
