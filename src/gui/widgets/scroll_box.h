// A scroll box: a container whose children are drawn and updated shifted by two scroll offsets,
// clipped to the box less 2 pixels a side. The offsets are minus the values of its scroll bars,
// whose units are pixels of content: a vertical one named after the box with ":VScroll" and a
// horizontal one with ":HScroll", made beside the box as the parent's children (so hiding or
// moving the box leaves them as they are). A child scrolled out of view is not drawn but still
// takes the mouse where its scrolled position lies.
#pragma once

#include <string>

#include "gui/core/gadget.h"

class qel_TScrollBar;

class qel_TScrollBox : public qel_TGadget {
 public:
  static constexpr int V_SCROLL = 1;
  static constexpr int H_SCROLL = 2;
  static constexpr int B_SCROLL = 3;

  int gOX = 0;
  int gOY = 0;
  // 0 nothing, 1 a one-pixel frame just outside the box, 2 a filled rectangle behind it; any
  // other value draws nothing.
  int gBackground = 1;
  qel_TScrollBar* gHScroll = nullptr;
  qel_TScrollBar* gVScroll = nullptr;

  void Render(float x, float y) override;
  void Update(int x, int y) override;

  void SetBackground(int kind) { gBackground = kind; }
  // Colour and alpha of one bar: 0 the vertical one, any other value the horizontal one; nothing
  // when the box has no such bar.
  void SetScrollColour(int r, int g, int b, int bar);
  void HexScrollColour(const std::string& colour, int bar);
  void SetScrollAlpha(float alpha, int bar);

  // A new scroll box (any name) with the bars of the scroll kind (V_SCROLL, H_SCROLL, B_SCROLL;
  // any other value makes none) over a content hmax wide and vmax high; the box is narrowed by
  // 18 pixels on each side that has a bar.
  static qel_TScrollBox* Create(const std::string& name, int x, int y, int w, int h, int scroll,
                                int hmax, int vmax, qel_TGadget* parent);

 private:
  qel_TScrollBar* Bar(int bar) const;
};

// A new scroll box, or nullptr for an empty name.
qel_TScrollBox* qel_CreateScrollBox(const std::string& name, int x, int y, int w, int h, int scroll,
                                    int hmax, int vmax, qel_TGadget* parent);
