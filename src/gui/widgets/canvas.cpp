/*
 * Implements the program-drawn canvas. Render saves the drawing state, clips to the canvas and
 * moves the origin there, optionally clears, calls fDraw, restores the state and then draws the
 * children. The mouse overrides pass on to the gadget's pointer handling. With events on, they
 * post action and select events that carry the pointer's offset from the canvas corner.
 */
#include "gui/widgets/canvas.h"

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/state.h"
#include "platform/graphics.h"
#include "platform/input.h"

void qel_TCanvas::Render(float x, float y) {
  if (gHidden) return;
  qel_State::Push();
  qel_SetViewport(qel_Trunc(gX + x), qel_Trunc(gY + y), qel_Trunc(gW), qel_Trunc(gH));
  SetOrigin(gX + x, gY + y);
  ::SetAlpha(gAlpha);
  if (gBackground != 0) {
    SetClsColor(gColour[0], gColour[1], gColour[2]);
    Cls();
  }
  // A copy: the function may replace itself.
  if (fDraw) {
    std::function<int()> draw = fDraw;
    draw();
  }
  // Pop comes before the children render, so they draw with the outer state and not the canvas
  // clip.
  qel_State::Pop();
  qel_TGadget::Render(x, y);
}

void qel_TCanvas::Post(int id, int x, int y) {
  // Example: a canvas at gX 40 in a parent at x 100, with the mouse at 150, gives an event x of
  // 10.
  qel_CreateEvent(id, this, 0, qel_Trunc(MouseX() - (gX + x)), qel_Trunc(MouseY() - (gY + y)),
                  nullptr);
}

void qel_TCanvas::UpdateMouseOver(int x, int y) {
  PointOver(x, y, gEvents != 0);
}

void qel_TCanvas::UpdateMouseDown(int x, int y) {
  PointDown(x, y, gEvents != 0);
  if (gEvents != 0) Post(qel_TEvent::GADGETACTION, x, y);
}

void qel_TCanvas::UpdateMouseRelease(int x, int y) {
  qel_TGadget::UpdateMouseRelease(x, y);
  if (gEvents != 0) Post(qel_TEvent::GADGETSELECT, x, y);
}

qel_TCanvas* qel_TCanvas::Create(const std::string& name, int x, int y, int w, int h,
                                 qel_TGadget* parent) {
  qel_TCanvas* canvas = qel_NewGadget<qel_TCanvas>();
  canvas->PopulateGadget(name, x, y, w, h, parent);
  return canvas;
}

qel_TCanvas* qel_CreateCanvas(const std::string& name, int x, int y, int w, int h,
                              qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TCanvas::Create(name, x, y, w, h, parent);
}
