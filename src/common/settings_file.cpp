#include "common/settings_file.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "common/globals.h"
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

// The value of the last line that begins with the key, or nothing. The value keeps its
// letter case when keep_case is set, else it is lower-cased like the line.
std::optional<std::string> FindValue(const std::string& file, const std::string& key,
                                     bool keep_case) {
  std::string path = SettingsPath(file);
  std::string lkey = ToLowerAscii(key);
  AppLog("Load variable: " + lkey);
  std::optional<std::string> result;
  // Settings files are only ever read, so a read-only file serves as well as any.
  StreamPtr s = ReadStream(path);
  if (!s) {
    AppLog("Could not open file: " + path + ": " + lkey);
  } else {
    const size_t n = lkey.size();
    while (!s->Eof()) {
      std::string line = ReadLine(*s);
      std::string lower = ToLowerAscii(line);
      if (lower.size() < n || lower.compare(0, n, lkey) != 0) continue;
      const std::string& from = keep_case ? line : lower;
      result = from.size() > n + 1 ? from.substr(n + 1) : std::string();
    }
    s->Close();
  }
  if (!result) AppLog("Could not load variable: " + lkey);
  return result;
}

// A bound or a value as short as it reads ("0.1", "12000").
std::string Short(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
  return buf;
}

// A value that does not read as written: said once for each file and key, however often it is
// read (every ship reads its collision keys).
void WarnValue(const std::string& file, const std::string& key, const std::string& text,
               const std::string& what) {
  static std::set<std::string> warned;
  const std::string path = SettingsPath(file), lkey = ToLowerAscii(key);
  if (!warned.insert(path + '\n' + lkey).second) return;
  AppLogOrPrint("WARNING! >>>>>>>>>>>> " + path + ": " + lkey + "=\"" + text + "\" " + what);
}

}  // namespace

float LoadVariable(const std::string& file, const std::string& key, float min, float max) {
  std::optional<std::string> text = FindValue(file, key, false);
  size_t used = 0;
  const float read = text ? static_cast<float>(StringToDecimal(*text, &used)) : 0.0f;
  float value = read;
  ValidateMinMaxFloat(value, min, max);
  if (!text) return value;  // already logged as not found
  if (used == 0 || !Trim(std::string_view(*text).substr(used)).empty())
    WarnValue(file, key, *text, "is not a number; it reads as " + Short(value));
  else if (value != read)
    WarnValue(file, key, *text,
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
