// The pop-up part of a composite gadget (a combo menu, a calendar panel, a search panel): an
// extra of the GUI, outside every panel, placed at a screen position, hidden until its owner
// opens it and modal while it shows. It collects its children's events and acts on them once per
// frame (ProcessEvents). A press of the left button that none of its children takes (outside it,
// on its frame or between its parts) closes it without a choice; it then holds the mouse until
// the release, so that press reaches no other gadget.
#pragma once

#include "gui/core/gadget.h"
#include "gui/core/nine_slice.h"

class qel_TPopUpPart : public qel_TGadget {
 public:
  // The base update (the children first), the children's events, then the close of a press that
  // nothing took.
  void Update(int x, int y) override;
  // Holds the mouse and, while shown, posts GadgetClose with the part as source and extra, and
  // hides.
  void UpdateMouseDown(int x, int y) override;

  // Acts on the events its children posted in this frame.
  virtual void ProcessEvents() = 0;
  // Shows the part with its top-left corner at (x, y), takes the mouse and posts GadgetOpen
  // (data 1, no extra).
  virtual void Activate(int x, int y);
  // Frees the mouse and reports the close; does not hide the part.
  virtual void Deactivate() = 0;

 protected:
  // Frees the mouse, idles and posts GadgetClose (data 0, no extra) with the source.
  void Release(qel_TGadget* source);
  // Draws the frame with the skin under the part's colour and alpha, then the children; nothing
  // while hidden.
  void RenderFrame(const qel_TNineSlice& skin, float x, float y);
};
