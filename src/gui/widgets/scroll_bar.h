// A scroll bar: a vertical or horizontal strip 15 pixels thick with an arrow at each end and a
// bar that slides in the track between them. Its value is the first visible unit of a content of
// gMax units of which gRange show at once, kept in 0 .. gMax - gRange. The player drags the bar,
// clicks an arrow (the small step), clicks the track beside the bar (the big step) or turns the
// wheel over it (one small step per frame); the part under the pointer is taken in the first
// frame of a press and its step applies once, on release, wherever the pointer then is. Every
// change, and every SetValue, posts GadgetAction with the value.
//
// The bar's geometry (gUnit, gLength, gStart) is recomputed only by SetLength, SetRange, SetMax,
// SetValue and SetPosition; moving or resizing the gadget leaves it until one of them runs. A
// track of 0 pixels or less (a length of 30 or less) gives a bar as long as the track and values
// of 0 at its start and gMax - gRange past it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/core/gadget.h"

class qel_TScrollBar : public qel_TGadget {
 public:
  static constexpr int NO_PART = 0;
  static constexpr int BAR_PART = 1;
  static constexpr int DEC_PART = 2;
  static constexpr int INC_PART = 3;
  static constexpr int BIGDEC_PART = 4;
  static constexpr int BIGINC_PART = 5;
  static constexpr int VERT_ALIGN = 0;
  static constexpr int HORIZ_ALIGN = 1;

  int gAlign = VERT_ALIGN;
  int gValue = 0;
  int gRange = 0;
  int gMax = 0;
  // Pixels of track per unit.
  float gUnit = 0;
  int gBig = 10;
  int gInc = 1;
  // The bar's leading edge (top or left) in the parent's coordinates, and its length.
  float gStart = 0;
  float gLength = 0;
  // The part the current press began on, the pointer's distance from the bar's leading edge when
  // the press began on the bar, and the wheel position last seen.
  int gPart = NO_PART;
  int gGrab = 0;
  int gOZ = 0;

  // The skin shared by every scroll bar: the arrows (up, down, left, right), the bar pieces (top
  // cap, bottom cap, vertical middle, left cap, right cap, horizontal middle) and the track.
  static std::array<TImage, 4>& gButtonImage();
  static std::array<TImage, 6>& gBarImage();
  static TImage& gBackImage();

  void Render(float x, float y) override;
  // Takes the wheel's position while the pointer was not over the bar, so turns made elsewhere
  // are never applied.
  void Update(int x, int y) override;
  // A turn of the wheel since the last frame steps once by gInc (up: towards 0).
  void UpdateMouseOver(int x, int y) override;
  void UpdateMouseDown(int x, int y) override;
  void UpdateMouseRelease(int x, int y) override;

  // Sets the value (clamped), moves the bar and posts GadgetAction, changed or not.
  void SetValue(int value);
  int GetValue() const { return gValue; }
  // Drags the bar's leading edge to the position (parent's coordinates): the value follows and
  // GadgetAction is posted; the bar follows the pointer until its next placing.
  void SetPosition(int position);
  // Sets the length along the axis and lays the bar out again.
  void SetLength(int length);
  // Set the units in view and in all (below 1 gives 1), clamp the value without an event and lay
  // the bar out again.
  void SetRange(int range);
  void SetMax(int max);
  int GetRange() const { return gRange; }
  int GetMax() const { return gMax; }
  // Set the small and the big step; a negative step gives 0.
  void SetInc(int step);
  void SetBigInc(int step);
  void UpdateBarLength();
  void UpdateBarPos();

  // A new scroll bar (any name): length long along the axis (align 0 vertical, any other value
  // horizontal) and 15 thick, with its maximum and range set; nothing is posted.
  static qel_TScrollBar* Create(const std::string& name, int x, int y, int length, int align,
                                int max, int range, qel_TGadget* parent);
  // Loads the arrows, the track and the bar pieces from the skin folder.
  static void RefreshSkin();

 private:
  float Origin() const { return gAlign == VERT_ALIGN ? gY : gX; }
  float Size() const { return gAlign == VERT_ALIGN ? gH : gW; }
  void ClampValue();
  void Step(int64_t delta);
};

// A new scroll bar, or nullptr for an empty name.
qel_TScrollBar* qel_CreateScrollBar(const std::string& name, int x, int y, int length, int align,
                                    int max, int range, qel_TGadget* parent);

// Cuts the six bar pieces (indexed as qel_TScrollBar::gBarImage) from the skin's
// "vscrollbar.png" (15 x 7: top cap, middle row, bottom cap) and "hscrollbar.png" (7 x 15).
void qel_CutBarPieces(std::array<TImage, 6>& pieces);
