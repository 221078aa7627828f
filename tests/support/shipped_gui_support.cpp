/*
 * Builds the shipped GUI from the data folder for tests. LoadShippedGui resets the GUI and the
 * locale, reopens the display, loads the language file and the skin, registers two fonts and
 * parses the description files. TintShippedGui colours the result from the tuning file.
 * ShowShippedGui does both with a window and sets the layout and screen size. UnloadShippedGui
 * resets the GUI, closes the display and turns headless mode off.
 */
#include "support/shipped_gui_support.h"

#include <fstream>
#include <map>

#include "app/embedded_files.h"
#include "common/globals.h"
#include "gui/qel.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "support/test_support.h"

namespace vqtest {

std::string ShippedSkinDir() {
  return DataDir() + "Skin";
}

bool LoadShippedGui(const std::string& locale, int width, int height, bool recording) {
  RegisterEmbeddedFiles();
  qel_StartXmlLoader();
  qel_ResetGUI();
  ResetLocale();
  // An open display is closed first, so it reopens at the size and mode asked for.
  if (GraphicsOpen()) EndGraphics();
  SetHeadlessDisplay(recording);
  if (!Graphics(width, height, 0, 0)) return false;
  InjectMouseButton(1, false);
  if (!LoadLocaleFile(DataDir() + "Languages/VQ.blf")) return false;
  SetCurrentLocale(locale);
  // UnloadShippedGui sets the mask colour back to black.
  SetMaskColor(255, 0, 255);
  qel_Initialise_XML();
  qel_LoadSkin(ShippedSkinDir());
  qel_AddFont("Default", "goodtime.ttf", 14);
  qel_AddFont("Large", "goodtime.ttf", 24);
  qel_ParseGUI();
  return true;
}

void TintShippedGui() {
  std::map<std::string, std::string> tuning;
  std::ifstream in(DataDir() + "Settings/Engine.ini");
  for (std::string line; std::getline(in, line);) {
    // A trailing carriage return is removed, so CRLF files give the same keys and values.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t eq = line.find('=');
    // The line is split at the first '='; a key that appears again overwrites the earlier value.
    if (eq != std::string::npos) tuning[line.substr(0, eq)] = line.substr(eq + 1);
  }
  // A missing key reads as an empty string, and std::stof throws when panalpha is empty.
  qel_SetGuiColour(tuning["colpanel"], tuning["colbutton"], tuning["coltext"],
                   std::stof(tuning["panalpha"]), tuning["col4"]);
}

bool ShowShippedGui(const std::string& locale, int width, int height) {
  if (!LoadShippedGui(locale, width, height, false)) return false;
  TintShippedGui();
  qel_SetGuiResolution(width, height);
  screenW = width;
  screenH = height;
  return true;
}

void UnloadShippedGui() {
  qel_ResetGUI();
  ResetLocale();
  SetMaskColor(0, 0, 0);
  EndGraphics();
  SetHeadlessDisplay(false);
}

}  // namespace vqtest
