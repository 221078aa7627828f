// An image gadget: one picture file shown in a box of a panel, either stretched to the box (fit
// on) or at its own size placed in the box by a horizontal (0 left, 1 centre, 2 right) and a
// vertical (0 top, 1 middle, 2 bottom) alignment (fit off). The box (gOx, gOy, gOw, gOh) is what
// the program asks for; gX, gY, gW, gH are where the picture is drawn and hit. A picture larger
// than the box overflows it on the side the alignment gives. Positioning or moving the gadget
// moves its box, as SetDimensions resizes it.
#pragma once

#include <string>

#include "gui/core/gadget.h"

class qel_TImage : public qel_TGadget {
 public:
  TImage gImage;
  std::string gURL;
  int gXAlign = 0;
  int gYAlign = 0;
  int gFit = 1;
  int gOx = 0;
  int gOy = 0;
  int gOw = 0;
  int gOh = 0;

  void Render(float x, float y) override;
  // Moves the box and lays the picture out in it again.
  void PositionGadget(int x, int y) override;
  void MoveGadget(int dx, int dy) override;
  // Resizes the box: a size above 0 replaces that side, else it stays.
  void SetDimensions(int w, int h) override;
  // Places the picture by fit and alignment.
  void Refresh() override;

  void SetFit(int fit);
  // Takes the picture (none allowed); the path stays as it was.
  void SetImage(const TImage& image);
  void SetXAlign(int align);
  void SetYAlign(int align);

  // A new image gadget (any name) with the picture of that path, loaded filtered and unmasked
  // (none when the path is empty or does not load).
  static qel_TImage* Create(const std::string& name, const std::string& url, int x, int y, int w,
                            int h, int fit, qel_TGadget* parent);
};

// A new image gadget, or nullptr for an empty name.
qel_TImage* qel_CreateImage(const std::string& name, const std::string& url, int x, int y, int w,
                            int h, int fit, qel_TGadget* parent);
