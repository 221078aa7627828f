// A label: a static text in a rectangle, wrapped on spaces into lines no wider than the label,
// placed by a horizontal (0 left, 1 centre, 2 right) and a vertical (0 top, 1 middle, 2 bottom)
// alignment, over an optional filled background. It never changes its own size, posts no event
// of its own and never holds the mouse.
#pragma once

#include <string>
#include <vector>

#include "gui/core/gadget.h"

class qel_TLabel : public qel_TGadget {
 public:
  std::string gOrigText;
  std::vector<std::string> gText;
  int gXAlign = 0;
  int gYAlign = 0;
  std::vector<int> gTX;
  std::vector<int> gTY;
  int gBackground = 0;

  void Render(float x, float y) override;
  // Only marks the label pressed; it does not take the mouse.
  void UpdateMouseDown(int x, int y) override;
  // Only marks the press ended: the label never took the mouse, so it leaves the active gadget
  // alone. (A button's caption is let go a frame after its button, when the click may already
  // have made another gadget active, such as the message box's text field.)
  void UpdateMouseRelease(int x, int y) override;
  // Wraps the text again and places the lines.
  void Refresh() override;

  void SetText(const std::string& text);
  // The text as last set, unwrapped.
  std::string GetText() const { return gOrigText; }
  void SetXAlign(int align);
  void SetYAlign(int align);
  // Non-zero draws the background and wraps and insets the text by 2 pixels a side.
  void SetBackground(int flag);

  // A new label (any name, also ""), laid out.
  static qel_TLabel* Create(const std::string& name, const std::string& text, int x, int y, int w,
                            int h, int xalign, int yalign, qel_TGadget* parent);
};

// The same as qel_TLabel::Create.
qel_TLabel* qel_CreateLabel(const std::string& name, const std::string& text, int x, int y, int w,
                            int h, int xalign, int yalign, qel_TGadget* parent);
