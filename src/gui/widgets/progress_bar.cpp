/*
 * Draws a bar from the shared nine-slice skin in three passes: the frame and empty part in colour
 * kind 0, the filled share in kind 1, then the caption in the text colour. Refresh works out the
 * caption's left end from the text width, and SetText, which Create calls, triggers it. SetValue
 * only clamps the value and posts an event, leaving the layout alone.
 */
#include "gui/widgets/progress_bar.h"

#include "gui/core/context.h"
#include "gui/core/helpers.h"
#include "gui/core/state.h"
#include "platform/graphics.h"

qel_TNineSlice& qel_TProgressBar::gImage() {
  return qel_Context().progress_image;
}

void qel_TProgressBar::Render(float x, float y) {
  if (gHidden) return;
  const auto& empty = gColour[0];
  const auto& full = gColour[1];
  SetColor(empty[0], empty[1], empty[2]);
  ::SetAlpha(gAlpha);
  SetImageFont(gFont);
  int ax = qel_Trunc(gX + x), ay = qel_Trunc(gY + y);
  float fx = static_cast<float>(ax), fy = static_cast<float>(ay);
  gImage().DrawBorder(ax, ay, gW, gH);
  // The inner part starts 5 pixels in from each side. With gW 110 and a value of 37, inner is 100,
  // the fill is 37 wide, and the empty part starts 42 pixels in and is 63 wide.
  float inner = gW - 10;
  float fill = static_cast<float>(qel_Trunc(inner * (static_cast<float>(gValue) / 100)));
  gImage().DrawCentre(fx + 5 + fill, fy + 5, inner - fill, gH - 10);
  SetColor(full[0], full[1], full[2]);
  // The fill reaches over the frame's top and bottom edges.
  gImage().DrawCentre(fx + 5, fy + 2, fill, gH - 4);
  SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
  // gCapX already includes gX, so only the parent offset is added here.
  DrawText(gText, x + static_cast<float>(gCapX), fy + 3);
  qel_TGadget::Render(x, y);
}

void qel_TProgressBar::SetColour(int r, int g, int b, int kind, int) {
  if (kind == 0 || kind == 1) gColour[static_cast<size_t>(kind)] = {r, g, b};
}

void qel_TProgressBar::HexColour(const std::string& text, int kind, int) {
  int r = 0, g = 0, b = 0;
  qel_HexColour(text, r, g, b);
  SetColour(r, g, b, kind, 0);
}

void qel_TProgressBar::Refresh() {
  qel_State::Push();
  SetImageFont(gFont);
  int width = TextWidth(gText);
  // With gX 10, gW 110 and a caption 41 wide, 10 + 55 - 20 = 45.
  gCapX = qel_Trunc(gX + gW / 2 - static_cast<float>(width / 2));
  qel_State::Pop();
}

void qel_TProgressBar::SetText(const std::string& text) {
  gText = text;
  Refresh();
}

void qel_TProgressBar::SetValue(int value) {
  gValue = value < 0 ? 0 : (value > 100 ? 100 : value);
  qel_CreateEvent(qel_TEvent::GADGETACTION, this, gValue, 0, 0, nullptr);
}

qel_TProgressBar* qel_TProgressBar::Create(const std::string& name, const std::string& text, int x,
                                           int y, int w, int h, qel_TGadget* parent) {
  qel_TProgressBar* bar = qel_NewGadget<qel_TProgressBar>();
  bar->PopulateGadget(name, x, y, w, h, parent);
  bar->SetText(text);
  return bar;
}

void qel_TProgressBar::RefreshSkin() {
  gImage().Cut("progress.png");
}

qel_TProgressBar* qel_CreateProgressBar(const std::string& name, const std::string& text, int x,
                                        int y, int w, int h, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TProgressBar::Create(name, text, x, y, w, h, parent);
}
