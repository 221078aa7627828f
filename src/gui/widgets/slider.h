// A slider: a 15-pixel knob on a thin track, holding an integer value from gStartVal to gEndVal
// (horizontal: the start value at the left; vertical: the end value at the top). The track runs
// from 7 pixels inside one end to 7 pixels before the other, and the knob's centre marks the
// value on it. Dragging the knob puts its centre on the nearest value to the pointer (two
// GadgetAction events every held frame); a click beside the knob steps the value by the
// increment once, on release. Every SetValue posts GadgetAction with the value, so a slider
// announces its start value when it is made.
//
// The knob is placed per value: gUnit is the track's pixels per value, for every increment. A
// range of a single value has no length per value: its knob sits at the track's start and every
// drag gives that value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/core/gadget.h"

class qel_TSlider : public qel_TGadget {
 public:
  static constexpr int NO_PART = 0;
  static constexpr int BAR_PART = 1;
  static constexpr int BIGDEC_PART = 4;
  static constexpr int BIGINC_PART = 5;
  static constexpr int VERT_ALIGN = 0;
  static constexpr int HORIZ_ALIGN = 1;

  int gAlign = VERT_ALIGN;
  // The track's start (parent's coordinates) and length: the slider's length less 14.
  int gSX = 0;
  int gSY = 0;
  int gSLen = 0;
  int gValue = 0;
  int gStartVal = 0;
  int gEndVal = 0;
  // Pixels of track per value.
  float gUnit = 0;
  int gInc = 1;
  // The knob's leading edge (left or top, parent's coordinates) and its length.
  int gStart = 0;
  int gLength = 15;
  int gPart = NO_PART;
  // The knob's centre when a press began on it.
  int gGrab = 0;

  // The skin shared by every slider: the knob pieces (indexed as the scroll bar's bar pieces) and
  // the track.
  static std::array<TImage, 6>& gBarImage();
  static TImage& gBackImage();

  void Render(float x, float y) override;
  void UpdateMouseOver(int x, int y) override;
  void UpdateMouseDown(int x, int y) override;
  void UpdateMouseRelease(int x, int y) override;

  // Sets the value clamped to the range, moves the knob and posts GadgetAction, changed or not.
  void SetValue(int value);
  int GetValue() const { return gValue; }
  // Drags: offset is the pointer's distance from the track's start (its left or top end); the
  // value becomes the nearest one (exactly half a value gives the lower) and two GadgetAction
  // events are posted.
  void SetPosition(int offset);
  // Sets the range (an end below the start becomes the start); the value is not clamped and
  // nothing is posted.
  void SetRange(int start, int end);
  // Sets the step of a click beside the knob (its absolute value).
  void SetIncrement(int step);
  void UpdateUnitLength();
  void UpdateBarPos();

  // A new slider (any name) length long along the axis (align 0 vertical, any other value
  // horizontal) and 15 thick, set to its start value (which posts GadgetAction).
  static qel_TSlider* Create(const std::string& name, int x, int y, int length, int align,
                             int start, int end, int increment, qel_TGadget* parent);
  // Loads the track and cuts the knob pieces from the scroll bar's skin files.
  static void RefreshSkin();

 private:
  void Step(int64_t delta);
};

// A new slider, or nullptr for an empty name.
qel_TSlider* qel_CreateSlider(const std::string& name, int x, int y, int length, int align,
                              int start, int end, int increment, qel_TGadget* parent);
