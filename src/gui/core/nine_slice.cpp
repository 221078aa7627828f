/*
 * Finds skin images below the skin folder and draws nine-slice frames from them. qel_TNineSlice
 * cuts one image into nine slices; Draw and DrawBorder place the corners at their own size and
 * stretch the rest through qel_DrawStretched, which skips any stretch without room.
 */
#include "gui/core/nine_slice.h"

#include "gui/core/context.h"
#include "platform/log.h"

namespace {

void LogMissing(const std::string& path) {
  // insert reports true only for a path not yet in the set, so each missing path is logged once
  // for the life of the context.
  if (qel_Context().missing_skin_images.insert(path).second)
    AppLog("WARNING! >>>>>>>>>>>> Skin image not found: " + path);
}

}  // namespace

std::string qel_SkinPath(const std::string& file) {
  // Reads the skin folder at each call, so images loaded before LoadSkin come from the folder that
  // was set at that time.
  return qel_Context().gSkin + "/graphics/" + file;
}

TImage qel_LoadSkinImage(const std::string& file, int flags) {
  std::string path = qel_SkinPath(file);
  TImage image = LoadImage(path, flags);
  if (!image) LogMissing(path);
  return image;
}

TImage qel_LoadSkinAnimImage(const std::string& file, int cell_width, int cell_height, int first,
                             int count) {
  std::string path = qel_SkinPath(file);
  TImage image = LoadAnimImage(path, cell_width, cell_height, first, count);
  if (!image) LogMissing(path);
  return image;
}

TImage qel_CutImage(const TImage& source, int sx, int sy, int width, int height) {
  if (!source) return nullptr;
  TImage image = CreateImage(width, height);
  TPixmap from = LockImage(source);
  TPixmap to = LockImage(image);
  // Copies pixel by pixel while both images are locked, reading the source from the offset (sx,
  // sy).
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) WritePixel(to, x, y, ReadPixel(from, sx + x, sy + y));
  UnlockImage(image);
  UnlockImage(source);
  return image;
}

void qel_DrawStretched(const TImage& image, float x, float y, float width, float height) {
  if (width > 0 && height > 0) DrawImageRect(image, x, y, width, height, 0);
}

void qel_TNineSlice::Cut(const std::string& file) {
  TImage source = qel_LoadSkinImage(file);
  // Slice i is taken from column i % 3 and row i / 3 of a grid of 5-pixel cells; i = 5 is cut at
  // (10, 5), the right edge.
  for (int i = 0; i < 9; ++i) gImage[i] = qel_CutImage(source, (i % 3) * 5, (i / 3) * 5, 5, 5);
}

void qel_TNineSlice::Draw(int px, int py, float w, float h) const {
  DrawBorder(px, py, w, h);
  // The centre is inset 5 pixels on each side; a frame 8 pixels wide gives the centre a width of
  // -2, which qel_DrawStretched skips.
  qel_DrawStretched(gImage[4], static_cast<float>(px) + 5, static_cast<float>(py) + 5, w - 10,
                    h - 10);
}

void qel_TNineSlice::DrawBorder(int px, int py, float w, float h) const {
  float x = static_cast<float>(px), y = static_cast<float>(py);
  DrawImage(gImage[0], x, y, 0);
  // The far corners sit 5 pixels in from the right and bottom; the edges fill the space between
  // the corners, 10 pixels less than the frame.
  DrawImage(gImage[2], x + w - 5, y, 0);
  DrawImage(gImage[6], x, y + h - 5, 0);
  DrawImage(gImage[8], x + w - 5, y + h - 5, 0);
  qel_DrawStretched(gImage[1], x + 5, y, w - 10, 5);
  qel_DrawStretched(gImage[7], x + 5, y + h - 5, w - 10, 5);
  qel_DrawStretched(gImage[3], x, y + 5, 5, h - 10);
  qel_DrawStretched(gImage[5], x + w - 5, y + 5, 5, h - 10);
}

void qel_TNineSlice::DrawCentre(float x, float y, float w, float h) const {
  qel_DrawStretched(gImage[4], x, y, w, h);
}
