// A check box: a tick box from the skin's two-frame strip "/graphics/checkbox.png" (empty, ticked)
// with a one-line caption beside it, to its right (LEFT_ALIGN: the box at the anchor x) or to its
// left (RIGHT_ALIGN: the box ending at the anchor x). The gadget's rectangle covers box, 5-pixel
// gap and caption, so a click anywhere on it toggles the box; the toggle happens on release,
// wherever the pointer then is, and posts GadgetAction with the new state. SetState and Toggle
// called by the program post nothing.
//
// The program places a check box by its anchor (gOrigX); gX and gW are the layout's results. A
// skin without the strip gives a box of 0 x 0 pixels, drawn as nothing.
#pragma once

#include <string>

#include "gui/core/gadget.h"

class qel_TCheckBox : public qel_TGadget {
 public:
  static constexpr int LEFT_ALIGN = 0;
  static constexpr int RIGHT_ALIGN = 1;

  int gTicked = 0;
  std::string gText;
  // The caption's and the box's left ends, in the parent's coordinates.
  int gCapX = 0;
  int gImgX = 0;
  int gAlign = LEFT_ALIGN;
  // The anchor x in the parent's coordinates.
  int gOrigX = 0;

  // The box strip shared by every check box.
  static TImage& gImage();

  void Render(float x, float y) override;
  void UpdateMouseOver(int x, int y) override;
  void UpdateMouseDown(int x, int y) override;
  // Toggles, lets go of the mouse and posts GadgetAction with the new state.
  void UpdateMouseRelease(int x, int y) override;
  // Set the anchor (not the left edge) and y.
  void PositionGadget(int x, int y) override;
  void MoveGadget(int dx, int dy) override;
  // Places box and caption from the anchor and sets gX and gW.
  void Refresh() override;

  // Sets the alignment; a value other than 0 and 1 is ignored.
  void SetAlign(int align);
  void SetText(const std::string& text);
  // 0 becomes 1 and 1 becomes 0 (any other state s becomes |s - 1|); no event.
  void Toggle();
  // Any value; non-zero is drawn ticked. No event.
  void SetState(int state);
  int GetState() const { return gTicked; }

  // A new check box (any name) anchored at x, as high as the box picture.
  static qel_TCheckBox* Create(const std::string& name, const std::string& text, int x, int y,
                               int align, qel_TGadget* parent);
  // Loads the box strip from the skin folder.
  static void RefreshSkin();
};

// A new check box, or nullptr for an empty name.
qel_TCheckBox* qel_CreateCheckBox(const std::string& name, const std::string& text, int x, int y,
                                  int align, qel_TGadget* parent);
