#include "support/shipped_gui_support.h"

#include "app/embedded_files.h"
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
  if (GraphicsOpen()) EndGraphics();
  SetHeadlessDisplay(recording);
  if (!Graphics(width, height, 0, 0)) return false;
  InjectMouseButton(1, false);
  if (!LoadLocaleFile(DataDir() + "Languages/VQ.blf")) return false;
  SetCurrentLocale(locale);
  SetMaskColor(255, 0, 255);
  qel_Initialise_XML();
  qel_LoadSkin(ShippedSkinDir());
  qel_AddFont("Default", "goodtime.ttf", 14);
  qel_AddFont("Large", "goodtime.ttf", 24);
  qel_ParseGUI();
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
