/*
 * Implements the group's layout. Refresh walks the children with one running position per axis.
 * Start gives the first slot, Before turns the position into the child's corner and After moves
 * past the child. SetTopLeft places each visible child. The constructor turns off boundary drawing
 * and keeps the children's events.
 */
#include "gui/widgets/group.h"

#include "gui/core/context.h"
#include "gui/core/helpers.h"

namespace {

// The running position along one axis of size `size`: where it starts, where a child of
// `extent` goes and where the next one starts.
int Start(int align, float size) {
  switch (align) {
    case 1:
      return qel_Trunc(size / 2);
    case 2:
      return qel_Trunc(size);
    default:
      return 0;
  }
}

int Before(int align, int at, float extent) {
  switch (align) {
    case 1:
      // Centred: the child's corner lies half its extent before the middle line.
      return qel_Trunc(static_cast<double>(at) - extent / 2);
    case 2:
      // End-aligned: the child ends at the running position.
      return qel_Trunc(static_cast<double>(at) - extent);
    default:
      return at;
  }
}

int After(int align, int at, float extent, int gap, float size) {
  switch (align) {
    case 0:
      // Start-aligned: at 10, an extent of 30 and a gap of 5 put the next child at 45.
      return qel_Trunc(static_cast<double>(at) + extent + gap);
    case 1:
      // Centred: the position goes back to the middle, so every child shares the same line.
      return qel_Trunc(size / 2);
    case 2:
      // End-aligned: the next child ends gap pixels before this child's left edge. In a group 200
      // wide, a child 50 wide goes at 150 and the next ends at 145.
      return qel_SaturateInt(int64_t{at} - gap);
    default:
      return at;
  }
}

}  // namespace

qel_TGroup::qel_TGroup() {
  gRenderBoundaries = 0;
  SetChildEvents(1);
}

void qel_TGroup::Refresh() {
  int px = Start(gXAlign, gW), py = Start(gYAlign, gH);
  // Indexes: placing a child may let it make gadgets of its own.
  for (size_t i = 0; i < gChildren.size(); ++i) {
    qel_TGadget* child = gChildren[i];
    if (child->gHidden) continue;
    float cw = child->gW, ch = child->gH;
    px = Before(gXAlign, px, cw);
    py = Before(gYAlign, py, ch);
    child->SetTopLeft(px, py);
    px = After(gXAlign, px, cw, gXGap, gW);
    py = After(gYAlign, py, ch, gYGap, gH);
  }
}

void qel_TGroup::SetAlign(int xalign, int yalign) {
  gXAlign = xalign;
  gYAlign = yalign;
}

void qel_TGroup::SetGap(int xgap, int ygap) {
  gXGap = xgap;
  gYGap = ygap;
}

qel_TGroup* qel_TGroup::Create(const std::string& name, int x, int y, int w, int h, int xalign,
                               int yalign, qel_TGadget* parent) {
  qel_TGroup* group = qel_NewGadget<qel_TGroup>();
  group->PopulateGadget(name, x, y, w, h, parent);
  group->gXAlign = xalign;
  group->gYAlign = yalign;
  return group;
}

qel_TGroup* qel_CreateGroup(const std::string& name, int x, int y, int w, int h, int xalign,
                            int yalign, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TGroup::Create(name, x, y, w, h, xalign, yalign, parent);
}
