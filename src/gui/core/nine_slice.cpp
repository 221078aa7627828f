#include "gui/core/nine_slice.h"

#include "gui/core/context.h"
#include "platform/log.h"

std::string qel_SkinPath(const std::string& file) {
  return qel_Context().gSkin + "/graphics/" + file;
}

TImage qel_LoadSkinImage(const std::string& file, int flags) {
  std::string path = qel_SkinPath(file);
  TImage image = LoadImage(path, flags);
  if (!image && qel_Context().missing_skin_images.insert(path).second)
    AppLog("WARNING! >>>>>>>>>>>> Skin image not found: " + path);
  return image;
}

void qel_TNineSlice::Cut(const std::string& file) {
  TImage source = qel_LoadSkinImage(file);
  for (TImage& slice : gImage) slice = source ? CreateImage(5, 5) : nullptr;
  if (!source) return;
  TPixmap pixels = LockImage(source);
  std::array<TPixmap, 9> slices;
  for (int i = 0; i < 9; ++i) slices[i] = LockImage(gImage[i]);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x)
      WritePixel(slices[(y / 5) * 3 + x / 5], x % 5, y % 5, ReadPixel(pixels, x, y));
  for (int i = 0; i < 9; ++i) UnlockImage(gImage[i]);
  UnlockImage(source);
}

namespace {

void Stretch(const TImage& image, float x, float y, float w, float h) {
  if (w > 0 && h > 0) DrawImageRect(image, x, y, w, h, 0);
}

}  // namespace

void qel_TNineSlice::Draw(int px, int py, float w, float h) const {
  float x = static_cast<float>(px), y = static_cast<float>(py);
  DrawImage(gImage[0], x, y, 0);
  DrawImage(gImage[2], x + w - 5, y, 0);
  DrawImage(gImage[6], x, y + h - 5, 0);
  DrawImage(gImage[8], x + w - 5, y + h - 5, 0);
  Stretch(gImage[1], x + 5, y, w - 10, 5);
  Stretch(gImage[7], x + 5, y + h - 5, w - 10, 5);
  Stretch(gImage[3], x, y + 5, 5, h - 10);
  Stretch(gImage[5], x + w - 5, y + 5, 5, h - 10);
  Stretch(gImage[4], x + 5, y + 5, w - 10, h - 10);
}

void qel_TNineSlice::DrawCentre(float x, float y, float w, float h) const {
  Stretch(gImage[4], x, y, w, h);
}
