// The gadget base: paths, the mouse state machine, clipping and the truncation of positions.
#include "gui/core/gadget.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/panel.h"
#include "gui/core/screen.h"
#include "gui/widgets/button.h"
#include "gui/widgets/label.h"
#include "platform/graphics.h"
#include "support/gui_support.h"

namespace {

using vqtest::DrainEvents;
using vqtest::Frame;
using vqtest::GuiTest;

// A bare base gadget with no widget behaviour; PopulateGadget gives it its name, box and parent.
qel_TGadget* Plain(const std::string& name, int x, int y, int w, int h, qel_TGadget* parent) {
  qel_TGadget* g = qel_NewGadget<qel_TGadget>();
  g->PopulateGadget(name, x, y, w, h, parent);
  return g;
}

// A screen of one 400 x 300 panel at the origin, current.
qel_TPanel* OnePanelScreen() {
  qel_TPanel* panel = qel_CreatePanel("pan_main", 0, 0, 400, 300, nullptr);
  qel_TScreen* screen = qel_CreateScreen("screen_main", "");
  screen->AddPanel(panel);
  qel_SetScreen(screen, 0);
  return panel;
}

// Returns the first rectangle in the draw records, or null when none was drawn; in the tests
// below, that is the background of the only label that has one set.
const TDrawRecord* FindRect() {
  for (const TDrawRecord& r : DrawRecords())
    if (r.op == DrawOp::kRect) return &r;
  return nullptr;
}

// A path starts with a registered panel's name and goes down one child name per segment, each
// matched without regard to letter case.
TEST_F(GuiTest, PathsNamePanelsAndTheirChildrenInAnyLetterCase) {
  qel_TPanel* options = qel_CreatePanel("pan_options", 0, 0, 100, 100, nullptr);
  qel_TGadget* laps = Plain("sld_laps", 0, 0, 10, 10, options);
  Plain("sld_laps", 0, 0, 10, 10, options);  // a second child of that name is never found
  qel_TButton* ok = qel_CreateButton("btn_ok", "OK", 0, 0, 50, 20, options);
  qel_TPanel* inner = qel_CreatePanel("pan_inner", 0, 0, 50, 50, options);
  qel_TGadget* deep = Plain("lbl_deep", 0, 0, 5, 5, inner);
  qel_CreatePanel("PAN_OPTIONS", 0, 0, 10, 10, nullptr);  // the first registered panel wins

  EXPECT_EQ(qel_GetGadget("pan_options"), options);
  EXPECT_EQ(qel_GetGadget("PAN_OPTIONS/SLD_LAPS"), laps);
  // A button's text is its own child label, reached under the name "btn_ok:label".
  EXPECT_EQ(qel_GetGadget("pan_options/btn_ok/btn_ok:label"), ok->gLabel);
  EXPECT_EQ(qel_GetGadget("pan_options/pan_inner/lbl_deep"), deep);
  EXPECT_EQ(qel_GetGadget("pan_inner/lbl_deep"), deep);  // a nested panel is registered too
  // Empty segments from a leading, trailing or doubled slash, unknown names, and a grandchild
  // named as if it were a direct child all give null.
  for (const char* path : {"", "pan_options/", "pan_options//sld_laps", "/sld_laps", "pan_none",
                           "pan_options/sld_none", "pan_options/lbl_deep"})
    EXPECT_EQ(qel_GetGadget(path), nullptr) << path;
  // Given a start gadget, the first segment is looked for among that gadget's children.
  EXPECT_EQ(qel_GetGadget("pan_inner/lbl_deep", options), deep);
  EXPECT_EQ(qel_GetGadget("sld_laps", options), laps);
  // GetPanel gives the nearest enclosing panel, and a top-level panel has none.
  EXPECT_EQ(inner->GetPanel(), options);
  EXPECT_EQ(deep->GetPanel(), inner);
  EXPECT_EQ(options->GetPanel(), nullptr);
}

// On screen, a spans 10 to 110 on each axis, its child 15 to 35, and b 50 to 150. So (60, 60) lies
// in a and b only, and (20, 20) lies in a and its child only.
TEST_F(GuiTest, TheTopmostInnermostGadgetUnderTheMouseTakesItAndKeepsItUntilRelease) {
  qel_TPanel* panel = OnePanelScreen();
  qel_TGadget* a = Plain("a", 10, 10, 100, 100, panel);
  qel_TGadget* child = Plain("child", 5, 5, 20, 20, a);
  qel_TGadget* b = Plain("b", 50, 50, 100, 100, panel);  // added later: on top of a

  Frame(60, 60);  // over both siblings
  // Both gadgets under the mouse enter the hover state, but only b, the later one, posts
  // MouseOver.
  EXPECT_EQ(a->gState, qel_TGadget::MOUSEOVER_STATE);
  EXPECT_EQ(b->gState, qel_TGadget::MOUSEOVER_STATE);
  EXPECT_EQ(DrainEvents(true), std::vector<std::string>{"MouseOver b"});
  EXPECT_EQ(qel_EventX(), 10);  // relative to the gadget that reported it
  EXPECT_EQ(qel_EventY(), 10);

  // The press goes to b alone: it becomes the active gadget and a drops back to idle.
  Frame(60, 60, true);
  EXPECT_EQ(b->gState, qel_TGadget::MOUSEDOWN_STATE);
  EXPECT_EQ(a->gState, qel_TGadget::IDLE_STATE);
  EXPECT_EQ(qel_Context().gActiveGadget, b);

  Frame(300, 250, true);  // dragged off: still pressed
  EXPECT_EQ(b->gState, qel_TGadget::MOUSEDOWN_STATE);
  Frame(20, 20, true);  // over a, which cannot take the mouse while b holds it
  EXPECT_EQ(a->gState, qel_TGadget::IDLE_STATE);
  Frame(20, 20);  // released far from b
  // The release shows for one frame as MOUSERELEASE_STATE, and the active gadget is cleared in
  // that same frame.
  EXPECT_EQ(b->gState, qel_TGadget::MOUSERELEASE_STATE);
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
  Frame(20, 20);
  EXPECT_EQ(b->gState, qel_TGadget::IDLE_STATE);
  EXPECT_EQ(a->gState, qel_TGadget::MOUSEOVER_STATE);
  EXPECT_EQ(child->gState, qel_TGadget::MOUSEOVER_STATE);
  EXPECT_EQ(DrainEvents(true).back(), "MouseOver child");  // the child, not its parent

  Frame(20, 20, true);
  EXPECT_EQ(child->gState, qel_TGadget::MOUSEDOWN_STATE);
  EXPECT_EQ(a->gState, qel_TGadget::IDLE_STATE);
  Frame(20, 20);
  Frame(390, 290);

  // The button held down over empty space and then moved onto a gadget presses it.
  Frame(390, 290, true);
  // (390, 290) is inside the panel but over no gadget.
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
  Frame(140, 140, true);
  EXPECT_EQ(qel_Context().gActiveGadget, b);
}

// The panel is placed at (100, 50), yet AbsoluteX and AbsoluteY leave its position out. Hit tests
// and drawing do add it, which puts g on screen at (110, 60, 30, 20).
TEST_F(GuiTest, ChildrenAreClippedToTheirParentsInsetAndHitOnBothFarEdges) {
  qel_TPanel* panel = OnePanelScreen();
  panel->PositionGadget(100, 50);
  qel_TGadget* g = Plain("g", 10, 10, 30, 20, panel);
  qel_TLabel* fill = qel_CreateLabel("fill", "", 0, 0, 30, 20, 0, 0, g);
  fill->SetBackground(1);
  EXPECT_EQ(g->AbsoluteX(), 10);
  EXPECT_EQ(fill->AbsoluteY(), 10);
  EXPECT_EQ(panel->AbsoluteX(), 0);

  Frame(140, 80);  // the far corner of (110, 60, 30, 20)
  EXPECT_EQ(g->gState, qel_TGadget::MOUSEOVER_STATE);
  // Both far edges count as hits: x 140 = 110 + 30 hits, and 141 misses.
  Frame(141, 80);
  EXPECT_EQ(g->gState, qel_TGadget::IDLE_STATE);

  // The fill is drawn from x 110 but clipped to g's box inset by 2 on each side: 110 + 2 = 112, 60
  // + 2 = 62, 30 - 4 = 26 and 20 - 4 = 16.
  const TDrawRecord* rect = FindRect();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->x, 110);
  EXPECT_EQ(rect->state.viewport_x, 112);
  EXPECT_EQ(rect->state.viewport_y, 62);
  EXPECT_EQ(rect->state.viewport_w, 26);
  EXPECT_EQ(rect->state.viewport_h, 16);
}

// Because gX is set to fractional values, the two ways of summing positions differ by a pixel
// here. The mouse at x 10 hits a label whose rectangle starts at 11.
TEST_F(GuiTest, UpdatePositionsAreTruncatedAtEachLevelButRenderPositionsAreNot) {
  qel_TPanel* panel = OnePanelScreen();
  panel->gX = 10.6f;
  qel_TLabel* label = qel_CreateLabel("lbl", "", 0, 0, 20, 20, 0, 0, panel);
  label->gX = 0.6f;
  label->SetBackground(1);
  Frame(10, 5);  // hit from trunc(trunc(10.6) + 0.6) = 10
  EXPECT_EQ(label->gState, qel_TGadget::MOUSEOVER_STATE);
  const TDrawRecord* rect = FindRect();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->x, 11);  // drawn from trunc(10.6 + 0.6) = 11
}

// Each Hide and each toggle posts an event even when nothing changes, so two Hides post twice and
// the two toggles show and then hide.
TEST_F(GuiTest, HideAndShowPostEveryTimeAndColoursAreStoredAsGiven) {
  qel_TGadget* g = Plain("g", 0, 0, 10, 10, nullptr);
  g->Hide();
  g->Hide();
  g->ToggleDisplay();
  g->ToggleDisplay();
  EXPECT_EQ(g->gHidden, 1);
  EXPECT_EQ(DrainEvents(), (std::vector<std::string>{"Hide g", "Hide g", "Show g", "Hide g"}));
  // SetColour keeps values outside 0 to 255 as given.
  g->SetColour(300, -1, 0, 0, 0);
  EXPECT_EQ(g->gColour, (std::array<int, 3>{300, -1, 0}));
  // The three-character "FFF" gives 0, 0, 0, while six characters are read as hex pairs: 10, ff
  // and 20 give 16, 255 and 32.
  g->HexColour("FFF", 0, 0);
  EXPECT_EQ(g->gColour, (std::array<int, 3>{0, 0, 0}));
  g->HexTextColour("10ff20", 0, 0);
  EXPECT_EQ(g->gTextColour, (std::array<int, 3>{16, 255, 32}));
  // An unknown font name leaves the gadget with no font.
  g->SetFont("no such font");
  EXPECT_EQ(g->gFont, nullptr);
}

}  // namespace
