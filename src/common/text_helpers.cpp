/*
 * Formats times, ordinal places and cut decimal numbers as display strings through the platform's
 * number-to-text helpers.
 */
#include "common/text_helpers.h"

#include "platform/text.h"

std::string GetStringTime(int32_t time, int32_t short_form) {
  if (time < 1) return "--:--:--";
  int32_t minutes = (time / 1000) / 60;
  // For example, 125678 ms gives minutes 2, seconds 5 and thousandths 678, so "02:05:678", or
  // "05:67" in the short form.
  int32_t seconds = (time % 60000) / 1000;
  int32_t thousandths = time % 1000;
  std::string m = (minutes < 10 ? "0" : "") + IntToString(minutes);
  std::string s = (seconds < 10 ? "0" : "") + IntToString(seconds);
  std::string t = IntToString(thousandths);
  if (thousandths < 100) t = "0" + t;
  if (thousandths < 10) t = "0" + t;
  if (short_form == 0) return m + ":" + s + ":" + t;
  return s + ":" + t.substr(0, 2);
}

std::string GetPositionString(int32_t position) {
  switch (position) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    default:
      return IntToString(position) + "th";
  }
}

std::string GetFloatAsString(float value, int32_t places) {
  std::string text = FloatToString(value);
  size_t dot = text.find('.');
  int64_t point = dot == std::string::npos ? 0 : static_cast<int64_t>(dot) + 1;
  // count is the length kept: for the text "3.14159" (dot at 1, point 2), places 2 gives 4 and
  // "3.14", and places 0 gives 1 and "3".
  int64_t count = point + (places == 0 ? -1 : places);
  if (count <= 0) return "";
  if (count >= static_cast<int64_t>(text.size())) return text;
  return text.substr(0, static_cast<size_t>(count));
}
