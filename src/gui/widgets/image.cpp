/*
 * Implements the image gadget. It keeps the requested box (gOx, gOy, gOw, gOh) apart from the
 * drawn rectangle (gX, gY, gW, gH). Refresh derives the drawn rectangle after each change of
 * position, size, fit, image or alignment. Fit 1 stretches the image over the box; fit 0 uses the
 * image's own size aligned inside the box; any other fit leaves the rectangle as it was.
 */
#include "gui/widgets/image.h"

#include <cstdint>

#include "gui/core/context.h"
#include "gui/core/helpers.h"
#include "platform/graphics.h"

void qel_TImage::Render(float x, float y) {
  if (gHidden) return;
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  if (gImage)
    DrawImageRect(gImage, static_cast<float>(qel_Trunc(gX + x)),
                  static_cast<float>(qel_Trunc(gY + y)), gW, gH, 0);
  qel_TGadget::Render(x, y);
}

void qel_TImage::PositionGadget(int x, int y) {
  gOx = x;
  gOy = y;
  gX = static_cast<float>(x);
  gY = static_cast<float>(y);
  Refresh();
}

void qel_TImage::MoveGadget(int dx, int dy) {
  gOx = qel_SaturateInt(int64_t{gOx} + dx);
  gOy = qel_SaturateInt(int64_t{gOy} + dy);
  // gX and gY move with the box, so an unknown alignment, which keeps the old start, still follows
  // the move.
  gX += static_cast<float>(dx);
  gY += static_cast<float>(dy);
  Refresh();
}

void qel_TImage::SetDimensions(int w, int h) {
  // A size that is not positive keeps the old side of the box.
  if (w > 0) gOw = w;
  if (h > 0) gOh = h;
  Refresh();
}

namespace {

// The picture's start along one axis of the box, or the old one for an unknown alignment.
float Align(int align, int box_start, int box_size, float size, float old) {
  switch (align) {
    case 0:
      return static_cast<float>(box_start);
    case 1:
      // Centred: a box at 10 that is 100 wide with an image 40 wide gives 10 + 50 - 20 = 40.
      return static_cast<float>(int64_t{box_start} + box_size / 2) - size / 2;
    case 2:
      return static_cast<float>(int64_t{box_start} + box_size) - size;
    default:
      return old;
  }
}

}  // namespace

void qel_TImage::Refresh() {
  if (gFit == 1) {
    gX = static_cast<float>(gOx);
    gY = static_cast<float>(gOy);
    gW = static_cast<float>(gOw);
    gH = static_cast<float>(gOh);
  } else if (gFit == 0) {
    if (gImage) {
      // Without an image, gW and gH keep their previous values and only the alignment runs.
      gW = static_cast<float>(ImageWidth(gImage));
      gH = static_cast<float>(ImageHeight(gImage));
    }
    gX = Align(gXAlign, gOx, gOw, gW, gX);
    gY = Align(gYAlign, gOy, gOh, gH, gY);
  }
}

void qel_TImage::SetFit(int fit) {
  gFit = fit;
  Refresh();
}

void qel_TImage::SetImage(const TImage& image) {
  gImage = image;
  Refresh();
}

void qel_TImage::SetXAlign(int align) {
  gXAlign = align;
  Refresh();
}

void qel_TImage::SetYAlign(int align) {
  gYAlign = align;
  Refresh();
}

qel_TImage* qel_TImage::Create(const std::string& name, const std::string& url, int x, int y, int w,
                               int h, int fit, qel_TGadget* parent) {
  qel_TImage* image = qel_NewGadget<qel_TImage>();
  if (!url.empty()) image->gImage = LoadImage(url, kFilteredImage);
  image->gURL = url;
  image->PopulateGadget(name, x, y, w, h, parent);
  // The box fields are written after PopulateGadget, then Refresh derives the drawn rectangle from
  // them with the given fit.
  image->gOx = x;
  image->gOy = y;
  image->gOw = w;
  image->gOh = h;
  image->gFit = fit;
  image->Refresh();
  return image;
}

qel_TImage* qel_CreateImage(const std::string& name, const std::string& url, int x, int y, int w,
                            int h, int fit, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TImage::Create(name, url, x, y, w, h, fit, parent);
}
