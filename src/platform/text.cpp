/*
 * Number and text conversions done by hand so that their results do not follow the process locale.
 * ScanInt serves both integer parsers. StringToDecimal picks out the decimal prefix and passes it
 * to StringToDouble, which reads it in a C locale. The UTF-8 helpers build on Utf8Decode and
 * Utf8FromCodePoint.
 */
#include "platform/text.h"

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

std::string IntToString(int64_t value) {
  return std::to_string(value);
}

std::string FloatToString(float value) {
  return DoubleToString(static_cast<double>(value));
}

std::string DoubleToString(double value) {
  char buf[64];
  // "#" keeps the point and trailing zeros. Nine significant digits are enough to give back the
  // same float when the text is read again.
  std::snprintf(buf, sizeof buf, "%#.9g", value);
  return buf;
}

namespace {
bool IsSpace(char c) {
  // The space and the control codes 9 to 13: tab, line feed, vertical tab, form feed and carriage
  // return.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 is not below any base, so the digit loop stops on it.
  return 99;
}
}  // namespace

namespace {
// An integer text's sign and digits, both wrapped to 32 bits and held at 2^31 (which no
// saturated value needs to pass).
struct IntText {
  bool negative = false;
  uint32_t wrapped = 0;
  // Held stops at 2^31, so "-2147483648" reaches the minimum exactly and anything larger clamps.
  // It cannot overflow, because 2^31 * 16 + 15 fits easily in 64 bits.
  uint64_t held = 0;
};

IntText ScanInt(std::string_view text) {
  constexpr uint64_t kHeld = uint64_t{1} << 31;
  IntText out;
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    out.negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  // A sign must come before "$" or "%": "-$10" gives -16, while "$-10" reads no digits and gives
  // 0.
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  }
  for (; i < text.size(); ++i) {
    int d = DigitValue(text[i]);
    if (d >= base) break;
    // Unsigned arithmetic wraps modulo 2^32, which is defined behaviour.
    out.wrapped = out.wrapped * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
    out.held = std::min(kHeld, out.held * static_cast<uint64_t>(base) + static_cast<uint64_t>(d));
  }
  return out;
}
}  // namespace

int32_t StringToInt(std::string_view text) {
  IntText n = ScanInt(text);
  // Negation is done on the unsigned value: "-1" gives 0u - 1 = 0xFFFFFFFF, which becomes -1.
  // "$FFFFFFFF" also gives -1.
  uint32_t value = n.negative ? 0u - n.wrapped : n.wrapped;
  return static_cast<int32_t>(value);
}

int32_t StringToSaturatedInt(std::string_view text) {
  IntText n = ScanInt(text);
  // "-99999999999" holds 2^31 and becomes -2147483648. "99999999999" holds 2^31 too, which the
  // clamp brings down to 2147483647.
  int64_t value = n.negative ? -static_cast<int64_t>(n.held) : static_cast<int64_t>(n.held);
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

double StringToDouble(std::string_view text) {
  // Numbers in data files always use "."; the process's locale (which a library may set) must
  // not turn that into ",".
  static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  std::string copy(text);
  if (!c_locale) return std::strtod(copy.c_str(), nullptr);
  return strtod_l(copy.c_str(), nullptr, c_locale);
}

double StringToDecimal(std::string_view text, size_t* used) {
  const size_t n = text.size();
  auto digit = [&](size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
  size_t i = 0;
  while (i < n && IsSpace(text[i])) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (digit(i)) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  if (digits == 0) {
    if (used) *used = 0;
    return 0.0;
  }
  // An exponent is taken only when it has digits: in "2e" or "2e+", only "2" is read, and used
  // becomes 1.
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t e = i + 1;
    if (e < n && (text[e] == '+' || text[e] == '-')) ++e;
    if (digit(e)) {
      while (digit(e)) ++e;
      i = e;
    }
  }
  if (used) *used = i;
  // What is left is exactly the form that the C conversion reads in decimal.
  return StringToDouble(text.substr(0, i));
}

std::string RgbToHex(int red, int green, int blue) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (int c : {red, green, blue}) {
    // Only the low byte counts: 256 gives "00" and -1 gives "FF".
    unsigned byte = static_cast<unsigned>(c) & 255u;
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15u];
  }
  return text;
}

int32_t TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  // Out-of-range values are handled before the cast, because casting them to int32_t is undefined.
  // 2147483647.0 and -2147483648.0 are exact doubles.
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
  return std::string(text.substr(b, e - b));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of text, so a text shorter than the prefix compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty from would be found again at the same place without end, so the text is returned
  // unchanged.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    // The search resumes after the match, so replaced text is not scanned again: "aaa" with "aa" →
    // "a" gives "aa".
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::u32string Utf8Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    uint32_t cp;
    int extra;
    if (c < 0x80) {
      cp = c;
      extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text gives U+FFFD for its lead byte alone. The bytes
    // that follow are then read again, and each stray continuation byte gives its own U+FFFD.
    if (i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char d = static_cast<unsigned char>(text[i + k]);
      // A byte that is not a continuation ends the sequence. Only the lead byte is replaced, and
      // the offending byte is decoded afresh as the start of the next character.
      if ((d & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string Utf8FromCodePoint(uint32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return out;
}

std::string Utf8Encode(std::u32string_view text) {
  std::string out;
  // One byte per code point is a lower bound on the size.
  out.reserve(text.size());
  for (char32_t cp : text) out += Utf8FromCodePoint(cp);
  return out;
}

int Utf8Length(std::string_view text) {
  return static_cast<int>(Utf8Decode(text).size());
}

std::string Utf8ToLatin1(std::string_view text) {
  std::string out;
  // A code point above 255 keeps only its low 8 bits: U+20AC gives byte 0xAC.
  for (char32_t cp : Utf8Decode(text)) out.push_back(static_cast<char>(cp & 0xFF));
  return out;
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  // Bytes 128 to 255 become two bytes each: 0xE9 gives C3 A9.
  for (char c : text) out += Utf8FromCodePoint(static_cast<unsigned char>(c));
  return out;
}
