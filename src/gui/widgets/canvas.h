// A canvas: a rectangle of a panel drawn by a function of the program. Before the function runs
// the drawing is clipped to the canvas, the origin moved to its top-left corner (so (0, 0) is
// that corner), the alpha set to the canvas's and, unless the background is off, the area cleared
// to the canvas's colour (opaque); afterwards the drawing state is as it was. With its events on
// a canvas posts GadgetAction every frame while pressed and GadgetSelect on release, each with
// the pointer's position relative to the canvas (which may lie outside it on release).
#pragma once

#include <functional>
#include <string>

#include "gui/core/gadget.h"

class qel_TCanvas : public qel_TGadget {
 public:
  // Called with no arguments each time the canvas is drawn; its result is ignored.
  std::function<int()> fDraw;
  int gBackground = 1;
  int gEvents = 0;

  void Render(float x, float y) override;
  void UpdateMouseOver(int x, int y) override;
  void UpdateMouseDown(int x, int y) override;
  void UpdateMouseRelease(int x, int y) override;

  void SetBackground(int flag) { gBackground = flag; }
  // Sets the draw function; an empty one removes it.
  void SetDraw(std::function<int()> draw) { fDraw = std::move(draw); }
  void SetEvents(int flag) { gEvents = flag; }

  // A new canvas (any name): background on, events off, no draw function.
  static qel_TCanvas* Create(const std::string& name, int x, int y, int w, int h,
                             qel_TGadget* parent);

 private:
  void Post(int id, int x, int y);
};

// A new canvas, or nullptr for an empty name.
qel_TCanvas* qel_CreateCanvas(const std::string& name, int x, int y, int w, int h,
                              qel_TGadget* parent);
