// A one-line box that opens a pop-up part of its own (a combo box, a date field, a search box).
// Releasing a press that began on the box, wherever the pointer then is, opens the part with its
// left edge at the box's and its top 2 pixels below the box, or with its bottom 2 pixels above
// the box when it would otherwise pass the bottom of the GUI.
#pragma once

#include <string>

#include "gui/core/gadget.h"
#include "gui/core/nine_slice.h"

class qel_TDropDown : public qel_TGadget {
 public:
  // The text in the box, and its icon column (the combo box's and the search box's).
  std::string gText;
  TImage gIcon;
  // The room kept for icons; 0 keeps none.
  int gIconWidth = 0;
  int gIconY = 0;

  // The cursor over the box (1) and while it is pressed (2), then the base behaviour.
  void UpdateMouseOver(int x, int y) override;
  void UpdateMouseDown(int x, int y) override;
  // Opens the part below or above the box, then lets go of the mouse (in this order, so that the
  // open part does not hold the mouse).
  void UpdateMouseRelease(int x, int y) override;

  // Draws the box (see DrawBox) with the kind's icon at its end, then the children; nothing
  // while hidden.
  void Render(float x, float y) override;

  // Opens the part with its top-left corner at the screen position.
  virtual void Open(int x, int y) = 0;

 protected:
  // The height of the part the box opens.
  virtual float PopUpHeight() const = 0;
  // The box's skin.
  virtual const qel_TNineSlice& BoxSkin() const = 0;
  // Draws the kind's icon at the end of the box whose left and top edge are given.
  virtual void DrawEndIcon(int left, int top) const = 0;
  // Draws the box at the parent's position: the frame under the box's colour and alpha, the icon
  // (white, opaque) when an icon column is kept, and the text in the text colour 5 pixels from
  // the left edge (plus the icon column and 3) and 3 below the top. Gives the box's left and top
  // edge; the colour and alpha stay for what the kind draws next.
  void DrawBox(const qel_TNineSlice& skin, float x, float y, const std::string& text, int iconWidth,
               const TImage& icon, int iconY, int& left, int& top);
};
