// The GUI description loader over a small skin (the tests' fixture skin's fonts and images): the
// input is both a panel file and a screen file of it, and one frame of the GUI is run after.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "app/embedded_files.h"
#include "fuzz_support.h"
#include "gui/qel.h"
#include "platform/graphics.h"

namespace {
const std::string& Skin() {
  static const std::string skin = [] {
    namespace fs = std::filesystem;
    const std::string dir = vqfuzz::ScratchDir() + "Skin/";
    const fs::path fixture = std::string(VQ_FIXTURES_DIR) + "gui/Skin/";
    for (const char* part : {"Fonts", "graphics", "Panels", "Screens"})
      fs::create_directories(dir + part);
    for (const char* part : {"Fonts", "graphics"})
      fs::copy(fixture / part, dir + part, fs::copy_options::recursive);
    RegisterEmbeddedFiles();
    qel_StartXmlLoader();
    SetHeadlessDisplay(true);
    Graphics(800, 600, 0, 0);
    return dir;
  }();
  return skin;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& skin = Skin();
  vqfuzz::WriteInput("Skin/Panels/fuzz.xml", data, size);
  vqfuzz::WriteInput("Skin/Screens/fuzz.xml", data, size);
  qel_ResetGUI();
  qel_Initialise_XML();
  qel_LoadSkin(skin);
  qel_ParseGUI();
  qel_Refresh();
  return 0;
}
