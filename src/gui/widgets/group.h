// A group: a container without a look of its own that places its visible children one after
// another, or centred, along each axis with a gap between them. Per axis, alignment 0 stacks the
// children from the start edge in child order, 1 centres each on the middle line (they overlap on
// that axis), 2 stacks them from the end edge backwards, and any other value puts them all at 0;
// both axes advance for every child. Hidden children keep their place and take no room. The
// layout runs only in Refresh (positioning, resizing or a new font of the group), never when a
// child is added. Children are clipped to the group's whole rectangle, and the group keeps its
// children's events.
#pragma once

#include <string>

#include "gui/core/gadget.h"

class qel_TGroup : public qel_TGadget {
 public:
  int gXAlign = 0;
  int gYAlign = 0;
  int gXGap = 5;
  int gYGap = 5;

  qel_TGroup();

  // Lays the visible children out.
  void Refresh() override;

  // Set both alignments or both gaps; neither lays out.
  void SetAlign(int xalign, int yalign);
  void SetGap(int xgap, int ygap);

  // A new group (any name); no layout is run.
  static qel_TGroup* Create(const std::string& name, int x, int y, int w, int h, int xalign,
                            int yalign, qel_TGadget* parent);
};

// A new group, or nullptr for an empty name.
qel_TGroup* qel_CreateGroup(const std::string& name, int x, int y, int w, int h, int xalign,
                            int yalign, qel_TGadget* parent);
