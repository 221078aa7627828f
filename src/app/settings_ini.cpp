/*
 * Builds the settings file's text as key=value lines ending in CR LF and hands it whole to
 * ReplaceFile: WriteNewIni writes eight fixed defaults, while WriteIni gathers the resolution,
 * screen, detail and language choices through SettingsIniText and ChosenLanguage.
 */
#include "app/settings_ini.h"

#include "app/app_globals.h"
#include "app/display_modes.h"
#include "app/languages.h"
#include "common/globals.h"
#include "common/settings_file.h"
#include "gui/qel.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {
std::string SettingsPath() {
  return gSaveLoc + "Settings/Settings.ini";
}

void Line(std::string& text, const char* key, const std::string& value) {
  text += std::string(key) + "=" + value + "\r\n";
}

void Line(std::string& text, const char* key, int value) {
  Line(text, key, IntToString(value));
}

// A box that was not found counts as no choice (-1), which drops the mode lines in SettingsIniText
// and sends ChosenLanguage to its fallbacks.
int Selected(const qel_TComboBox* box) {
  return box ? box->SelectedItem() : -1;
}
}  // namespace

// ReplaceFile's result is not checked; 0 comes back either way.
int WriteNewIni() {
  static const char* const kLines[] = {"screenw=800",  "screenh=600", "bitdepth=32", "hertz=60",
                                       "fullscreen=1", "language=en", "detail=1",    "debug=0"};
  std::string text;
  for (const char* line : kLines) text += std::string(line) + "\r\n";
  ReplaceFile(SettingsPath(), text.data(), text.size());
  return 0;
}

// res_item indexes the offered list that WalkDisplayModes gives for modes with an empty saved
// mode; -1 or an index past its end leaves out all four mode lines.
std::string SettingsIniText(const std::vector<TGraphicsMode>& modes, int res_item, int fullscreen,
                            const std::string& language, int detail, int debug) {
  std::string text;
  std::vector<TGraphicsMode> offered = WalkDisplayModes(modes, {}).offered;
  if (res_item >= 0 && res_item < static_cast<int>(offered.size())) {
    const TGraphicsMode& mode = offered[static_cast<size_t>(res_item)];
    Line(text, "screenw", mode.width);
    Line(text, "screenh", mode.height);
    Line(text, "bitdepth", mode.depth);
    Line(text, "hertz", mode.hertz);
  }
  Line(text, "fullscreen", fullscreen);
  Line(text, "language", language);
  Line(text, "detail", detail);
  Line(text, "debug", debug);
  return text;
}

// A chosen item's code wins; otherwise the saved code is kept when locales holds it, and the
// default locale is written in place of an unknown code.
std::string ChosenLanguage() {
  int item = Selected(cmb_Language);
  if (item >= 0) return GetLanguageName(item);
  // Falling back to the first code of the list would switch the game to another language.
  std::string saved = LoadVariableString(SettingsPath(), "language");
  return GetLanguageNum(saved) >= 0 ? saved : DefaultLocale();
}

// fullscreen and detail are written as the box's item index, so a missing box writes -1.
int WriteIni() {
  std::string text = SettingsIniText(GraphicsModes(), Selected(cmb_Res), Selected(cmb_Screen),
                                     ChosenLanguage(), Selected(cmb_Detail), gDebugMode);
  if (!ReplaceFile(SettingsPath(), text.data(), text.size())) {
    // The log is not yet on while the settings window runs; the line then goes to the output.
    std::string line = "ERROR! >>>>>>>>>>>>>> Settings could not be saved: " + SettingsPath();
    if (AppLogIsOn())
      AppLog(line);
    else
      Print(line);
  }
  return 0;
}
