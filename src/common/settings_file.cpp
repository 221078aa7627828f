#include "common/settings_file.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

#include "common/globals.h"
#include "gui/core/helpers.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {

// A bare name is taken from the data folder; a path that names either folder is used as it is.
std::string SettingsPath(const std::string& file) {
  if (file.find(gAppLoc) != std::string::npos || file.find(gSaveLoc) != std::string::npos)
    return file;
  return gAppLoc + file;
}

// Reads the file for the key: the value of the last line that begins with it, or nothing. The
// value keeps its letter case when keep_case is set, else it is lower-cased like the line.
std::optional<std::string> FindValue(const std::string& file, const std::string& key,
                                     bool keep_case) {
  std::string path = SettingsPath(file);
  std::string lkey = ToLowerAscii(key);
  AppLog("Load variable: " + lkey);
  std::optional<std::string> value;
  uint64_t content = 0;  // a fingerprint of the file's lines; 0 when it could not be opened
  // Settings files are only ever read, so a read-only file serves as well as any.
  StreamPtr s = ReadStream(path);
  if (!s) {
    AppLog("Could not open file: " + path + ": " + lkey);
  } else {
    const size_t n = lkey.size();
    uint64_t hash = 14695981039346656037ull;  // FNV-1a over the lines and their ends
    auto mix = [&hash](unsigned char c) { hash = (hash ^ c) * 1099511628211ull; };
    while (!s->Eof()) {
      std::string line = ReadLine(*s);
      for (char c : line) mix(static_cast<unsigned char>(c));
      mix('\n');
      std::string lower = ToLowerAscii(line);
      if (lower.size() < n || lower.compare(0, n, lkey) != 0) continue;
      const std::string& from = keep_case ? line : lower;
      value = from.size() > n + 1 ? from.substr(n + 1) : std::string();
    }
    s->Close();
    content = hash | 1;  // never 0, which stands for no file
  }
  // Every read counts, a mended one too: only then is a fault that comes back said again.
  gSettingsWarnings.Read(path, content);
  if (!value) AppLog("Could not load variable: " + lkey);
  return value;
}

// A bound or a value as short as it reads ("0.1", "12000").
std::string Short(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
  return buf;
}

// A value that does not read as written, said once for each file and key while the file keeps
// the content it had at its last read (every ship reads its collision keys).
void WarnValue(const std::string& file, const std::string& text, const std::string& key,
               const std::string& what) {
  const std::string path = SettingsPath(file), lkey = ToLowerAscii(key);
  if (!gSettingsWarnings.FirstReport(path, lkey)) return;
  AppLogOrPrint("WARNING! >>>>>>>>>>>> " + path + ": " + lkey + "=\"" + text + "\" " + what);
}

bool IsHexDigits(std::string_view text) {
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// What is wrong with a colour text of the form, or "" when it is a colour of that form.
std::string ColourFault(const std::string& text, TColourForm form) {
  if (form == TColourForm::kSixDigits) {
    if (text.size() == 6 && IsHexDigits(text)) return "";
    std::string what = "is not a colour of six hexadecimal digits";
    // Six characters are still read, pair by pair; any other length is not read at all.
    if (text.size() == 6) {
      int r = 0, g = 0, b = 0;
      qel_HexColour(text, r, g, b);
      what += "; it reads as " + RgbToHex(r, g, b);
    }
    return what;
  }
  const std::string trimmed = Trim(text);
  if (trimmed.size() == 9 && trimmed[0] == '$' && IsHexDigits(trimmed.substr(1))) return "";
  char packed[16];
  std::snprintf(packed, sizeof packed, "$%08X", static_cast<uint32_t>(StringToInt(text)));
  return std::string("is not a colour of \"$\" and eight hexadecimal digits; it reads as ") +
         packed;
}

}  // namespace

float LoadVariable(const std::string& file, const std::string& key, float min, float max) {
  const std::optional<std::string> text = FindValue(file, key, false);
  size_t used = 0;
  const float number = text ? static_cast<float>(StringToDecimal(*text, &used)) : 0.0f;
  float value = number;
  ValidateMinMaxFloat(value, min, max);
  if (!text) return value;  // already logged as not found
  if (used == 0 || !Trim(std::string_view(*text).substr(used)).empty())
    WarnValue(file, *text, key, "is not a number; it reads as " + Short(value));
  else if (value != number)
    WarnValue(file, *text, key,
              "lies outside " + Short(min) + " to " + Short(max) + "; it reads as " + Short(value));
  return value;
}

int32_t LoadVariableInt(const std::string& file, const std::string& key, float min, float max) {
  // Widened first, so the fraction is dropped whatever the rounding mode.
  return static_cast<int32_t>(std::trunc(static_cast<double>(LoadVariable(file, key, min, max))));
}

std::string LoadVariableString(const std::string& file, const std::string& key) {
  return FindValue(file, key, false).value_or("");
}

std::string LoadVariableText(const std::string& file, const std::string& key) {
  return FindValue(file, key, true).value_or("");
}

std::string LoadVariableColour(const std::string& file, const std::string& key, TColourForm form) {
  const std::optional<std::string> text = FindValue(file, key, false);
  if (!text) return "";  // already logged as not found
  const std::string what = ColourFault(*text, form);
  if (!what.empty()) WarnValue(file, *text, key, what);
  return *text;
}

void ValidateMinMax(int32_t& value, int32_t min, int32_t max) {
  if (value < min) value = min;
  if (value > max) value = max;
}

void ValidateMinMaxFloat(float& value, float min, float max) {
  if (!(value >= min)) value = min;
  if (value > max) value = max;
}

void ValidateMinMaxDouble(double& value, double min, double max) {
  if (!(value >= min)) value = min;
  if (value > max) value = max;
}
