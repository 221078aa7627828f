// The picture decoders (PNG, JPEG, BMP) as images, animation strips and pixmaps are loaded.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = vqfuzz::WriteInput("picture", data, size);
  TPixmap pixmap = LoadPixmap(path);
  int w = PixmapWidth(pixmap), h = PixmapHeight(pixmap);
  if (pixmap) {
    vqfuzz::Require(w > 0 && h > 0, "a decoded picture has pixels");
    ReadPixel(pixmap, 0, 0);
    ReadPixel(pixmap, w - 1, h - 1);
  }
  LoadPixmapPNG(path);
  TImage image = LoadImage(path);
  vqfuzz::Require(ImageWidth(image) == w && ImageHeight(image) == h, "image and pixmap agree");
  LoadAnimImage(path, 8, 8, 0, 2);
  return 0;
}
