// Groups: where the visible children go for each alignment and gap, and when that happens.
#include "gui/widgets/group.h"

#include <gtest/gtest.h>

#include "gui/core/panel.h"
#include "gui/widgets/label.h"
#include "support/gui_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::WidgetTest;

struct LayoutCase {
  int xalign, yalign, xgap;
  std::vector<int> widths;  // each child that high too; a negative width is a hidden child
  std::vector<int> xs, ys;
};

TEST_F(WidgetTest, AGroupPlacesItsVisibleChildrenAlongEachAxisByAlignmentAndGap) {
  const LayoutCase cases[] = {
      {0, 5, 5, {20, 30, 10}, {0, 25, 60}, {0, 0, 0}},     // a row along the top
      {2, 5, 5, {20, 30}, {81, 46}, {0, 0}},               // from the right edge (101)
      {1, 5, 5, {20, 21, 200}, {40, 39, -50}, {0, 0, 0}},  // centred on 50, overlapping
      {5, 5, 5, {20, 30}, {0, 0}, {0, 0}},
      {0, 5, 0, {20, 30}, {0, 20}, {0, 0}},             // no gap: touching
      {0, 5, 5, {20, -30, 10}, {0, 7, 25}, {0, 7, 0}},  // the hidden one keeps its place
      {0, 0, 5, {20, 30}, {0, 25}, {0, 25}},            // both 0: a staircase
      {0, 1, 5, {20, 30}, {0, 25}, {20, 15}},           // a row centred on the middle (30)
      {0, 2, 5, {20, 30}, {0, 25}, {41, 6}},            // stacked up from the bottom (61)
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "align " << c.xalign << "," << c.yalign << " gap " << c.xgap);
    qel_TGroup* group = qel_CreateGroup("grp", 10, 10, 101, 61, c.xalign, c.yalign, panel);
    group->SetGap(c.xgap, 5);
    std::vector<qel_TLabel*> children;
    for (int w : c.widths) {
      qel_TLabel* child = qel_CreateLabel("lbl", "", 7, 7, std::abs(w), std::abs(w), 0, 0, group);
      if (w < 0) child->gHidden = 1;
      children.push_back(child);
    }
    for (qel_TLabel* child : children) EXPECT_EQ(child->gX, 7);  // adding lays nothing out
    group->Refresh();
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(children[i]->gX, c.xs[i]);
      EXPECT_EQ(children[i]->gY, c.ys[i]);
    }
  }
}

TEST_F(WidgetTest, AGroupLaysOutWhenItIsPlacedResizedOrGivenAFontAndClipsToItsWholeRectangle) {
  qel_TGroup* group = qel_CreateGroup("grp", 10, 10, 100, 40, 0, 5, panel);
  EXPECT_EQ(group->gRenderBoundaries, 0);
  EXPECT_EQ(group->gHasChildEvents, 1);
  qel_TLabel* a = qel_CreateLabel("lbl_a", "", 50, 50, 20, 10, 0, 0, group);
  qel_TLabel* b = qel_CreateLabel("lbl_b", "", 50, 50, 30, 10, 0, 0, group);
  group->SetAlign(2, 5);
  group->SetGap(1, 1);
  EXPECT_EQ(a->gX, 50);  // setters lay nothing out
  group->PositionGadget(20, 20);
  EXPECT_EQ(a->gX, 80);
  EXPECT_EQ(b->gX, 49);
  group->SetDimensions(200, 40);
  EXPECT_EQ(a->gX, 180);
  group->SetGap(10, 1);
  group->SetFont("default");
  EXPECT_EQ(b->gX, 140);
  EXPECT_EQ(qel_CreateGroup("", 0, 0, 1, 1, 0, 0, panel), nullptr);
  qel_TGroup* empty = qel_CreateGroup("grp_empty", 0, 0, 10, 10, 1, 1, panel);
  empty->Refresh();
  EXPECT_TRUE(empty->gChildren.empty());
}

}  // namespace
