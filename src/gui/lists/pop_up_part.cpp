/*
 * Runs a pop-up part each frame: the base update, then the subclass's ProcessEvents, then a close
 * when the part holds the mouse, is shown and the left button is down. Activate places, shows and
 * takes the mouse before posting GadgetOpen; Release frees it and posts the close but leaves
 * hiding to the caller.
 */
#include "gui/lists/pop_up_part.h"

#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "platform/graphics.h"
#include "platform/input.h"

void qel_TPopUpPart::Update(int x, int y) {
  qel_TGadget::Update(x, y);
  ProcessEvents();
  if (qel_GUI::ActiveGadget(this) && MouseDown(1) && gHidden == 0) UpdateMouseDown(x, y);
}

void qel_TPopUpPart::UpdateMouseDown(int x, int y) {
  qel_TGadget::UpdateMouseDown(x, y);
  // The base call still runs for a hidden part; only the close and the hide are skipped.
  if (gHidden != 0) return;
  // Here the part itself is the extra, where Release posts no extra and names its own source.
  qel_CreateEvent(qel_TEvent::GADGETCLOSE, this, 0, 0, 0, qel_Ref(this));
  Hide();
}

void qel_TPopUpPart::Activate(int x, int y) {
  gX = static_cast<float>(x);
  gY = static_cast<float>(y);
  Show();
  qel_GUI::SetActiveGadget(this);
  qel_CreateEvent(qel_TEvent::GADGETOPEN, this, 1, 0, 0, nullptr);
}

void qel_TPopUpPart::Release(qel_TGadget* source) {
  qel_GUI::ClearActiveGadget();
  gState = IDLE_STATE;
  qel_CreateEvent(qel_TEvent::GADGETCLOSE, source, 0, 0, 0, nullptr);
}

void qel_TPopUpPart::RenderFrame(const qel_TNineSlice& skin, float x, float y) {
  if (gHidden) return;
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  SetImageFont(gFont);
  skin.Draw(qel_Trunc(gX + x), qel_Trunc(gY + y), gW, gH);
  qel_TGadget::Render(x, y);
}
