// A progress bar: a value from 0 to 100 shown as the filled share of a framed bar (the nine-slice
// skin "/graphics/progress.png", whose centre slice is also the fill), with a caption centred
// over it. Its colours are its own, by kind: 0 for the frame and the empty part (white at
// first), 1 for the fill (red at first); the caption takes the text colour. It takes no mouse
// input of its own. Every SetValue posts GadgetAction with the value.
#pragma once

#include <array>
#include <string>

#include "gui/core/gadget.h"
#include "gui/core/nine_slice.h"

class qel_TProgressBar : public qel_TGadget {
 public:
  // The caption's left end, in the parent's coordinates.
  int gCapX = 0;
  // The colours by kind (this bar's own; the base's single colour plays no part).
  std::array<std::array<int, 3>, 2> gColour{{{255, 255, 255}, {255, 0, 0}}};
  int gValue = 0;
  std::string gText;

  // The skin shared by every progress bar.
  static qel_TNineSlice& gImage();

  void Render(float x, float y) override;
  // Sets the colour of kind 0 or 1; other kinds and the column are ignored.
  void SetColour(int r, int g, int b, int kind, int column) override;
  // The colour of the kind from six hexadecimal digits; any other text gives black.
  void HexColour(const std::string& text, int kind, int column) override;
  // Centres the caption.
  void Refresh() override;

  void SetText(const std::string& text);
  // Sets the value held in 0 .. 100 and posts GadgetAction, changed or not.
  void SetValue(int value);
  int GetValue() const { return gValue; }

  // A new progress bar (any name) at 0 with the caption; nothing is posted.
  static qel_TProgressBar* Create(const std::string& name, const std::string& text, int x, int y,
                                  int w, int h, qel_TGadget* parent);
  // Cuts the skin from the skin folder.
  static void RefreshSkin();
};

// A new progress bar, or nullptr for an empty name.
qel_TProgressBar* qel_CreateProgressBar(const std::string& name, const std::string& text, int x,
                                        int y, int w, int h, qel_TGadget* parent);
