/*
 * Loads images, pixmaps, anim images, fonts and sounds through one shared routine, LoadLogged. It
 * finds the file, logs each step in the loader's own words and gives the empty handle on failure.
 * Each public loader only supplies its Words and a lambda around the platform load.
 */
#include "common/loaders.h"

#include "common/globals.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr const char* kWarning = "WARNING! >>>>>>>>>>>> ";
constexpr const char* kError = "ERROR! >>>>>>>>>>>>>> ";

// The words of one loader's log lines.
struct Words {
  const char* loading;  // "Loading image: "
  const char* what;     // "image", after "Cannot see "
  const char* failed;   // "Image could not be loaded: "
  const char* loaded;   // "Image loaded"
};

constexpr Words kImage{"Loading image: ", "image", "Image could not be loaded: ", "Image loaded"};
constexpr Words kPixmap{"Loading pixmap: ", "pixmap",
                        "Pixmap could not be loaded: ", "Pixmap loaded"};
constexpr Words kAnimImage{"Loading anim image: ", "anim image",
                           "Anim Image could not be loaded: ", "Anim Image loaded"};
constexpr Words kSound{"Loading sound: ", "sound", "Sound could not be loaded: ", "Sound loaded"};
constexpr Words kFont{"Loading font: ", "font", "Font could not be loaded: ", "Font loaded"};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Runs the steps every loader shares around its own load.
template <typename Load>
auto LoadLogged(const std::string& given, const Words& words, Load load) -> decltype(load(given)) {
  std::string path = given;
  std::string real = path;
  // Embedded incbin paths skip the folder prefix, the existence check and the Loading line.
  if (!IsIncbinPath(path)) {
    // A path that contains neither folder anywhere is taken as relative to the data folder:
    // "Gfx/a.png" becomes gAppLoc + "Gfx/a.png".
    if (!Contains(path, gSaveLoc) && !Contains(path, gAppLoc)) path = gAppLoc + path;
    real = ResolvePath(path);  // once: the load below then opens the file at once
    // Any type but 1 from FileType ends here with a warning, before the platform load is tried.
    if (FileType(real) != 1) {
      AppLog(std::string(kWarning) + "Cannot see " + words.what + ": " + path);
      return nullptr;
    }
    AppLog(words.loading + path);
  }
  auto result = load(real);
  if (!result) {
    AppLog(std::string(kError) + words.failed + path);
    return nullptr;
  }
  AppLog(words.loaded);
  return result;
}

}  // namespace

TImage LoadMyImage(const std::string& path) {
  return LoadLogged(path, kImage, [](const std::string& p) { return LoadImage(p); });
}

TPixmap LoadMyPixmapPNG(const std::string& path) {
  return LoadLogged(path, kPixmap, [](const std::string& p) { return LoadPixmapPNG(p); });
}

TImage LoadMyAnimImage(const std::string& path, int cell_width, int cell_height, int first,
                       int count) {
  // Capturing by reference holds because LoadLogged calls the lambda before it returns.
  return LoadLogged(path, kAnimImage, [&](const std::string& p) {
    return LoadAnimImage(p, cell_width, cell_height, first, count);
  });
}

TImageFont LoadMyImageFont(const std::string& path, int size, int style) {
  return LoadLogged(path, kFont,
                    [&](const std::string& p) { return LoadImageFont(p, size, style); });
}

TSound LoadMySound(const std::string& path, int flags) {
  return LoadLogged(path, kSound, [&](const std::string& p) { return LoadSound(p, flags); });
}
