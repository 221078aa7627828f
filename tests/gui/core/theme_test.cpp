// The theme: colours given to every panel, extra and gadget below them, and the centring of the
// 800 x 600 layout.
#include "gui/core/theme.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/panel.h"
#include "gui/lists/combo_box.h"
#include "gui/lists/combo_menu.h"
#include "gui/lists/table.h"
#include "gui/widgets/button.h"
#include "gui/widgets/label.h"
#include "gui/widgets/progress_bar.h"
#include "gui/widgets/scroll_bar.h"
#include "support/gui_support.h"

namespace {

using vqtest::GuiTest;
using Rgb = std::array<int, 3>;

TEST_F(GuiTest, TheThemeColoursPanelsGadgetsAndExtrasEachInTheirOwnWay) {
  qel_TPanel* outer = qel_CreatePanel("pan_outer", 0, 0, 400, 300, nullptr);
  qel_TLabel* label = qel_CreateLabel("lbl", "", 0, 0, 10, 10, 0, 0, outer);
  qel_TButton* button = qel_CreateButton("btn", "Go", 0, 0, 50, 20, outer);
  qel_TProgressBar* bar = qel_CreateProgressBar("prg", "", 0, 0, 50, 20, outer);
  qel_TPanel* inner = qel_CreatePanel("pan_inner", 10, 10, 100, 100, outer);
  qel_TLabel* deep = qel_CreateLabel("lbl_deep", "", 0, 0, 10, 10, 0, 0, inner);
  qel_TLabel* extra = qel_CreateLabel("menu", "", 0, 0, 10, 10, 0, 0, nullptr);
  qel_TLabel* in_extra = qel_CreateLabel("menu:row", "", 0, 0, 10, 10, 0, 0, extra);
  qel_GUI::AddExtra(extra);
  extra->SetAlpha(0.3f, 0, 0);
  label->SetAlpha(0.6f, 0, 0);

  qel_SetGuiColour("102030", "64C832", "F0E0D0", 0.8f, "112233");
  const Rgb panel{0x10, 0x20, 0x30}, gadget{100, 200, 50}, text{0xF0, 0xE0, 0xD0};
  EXPECT_EQ(outer->gColour, panel);
  EXPECT_EQ(outer->gTextColour, text);
  EXPECT_FLOAT_EQ(outer->gAlpha, 0.8f);
  for (qel_TGadget* g : std::vector<qel_TGadget*>{label, button, button->gLabel, deep}) {
    SCOPED_TRACE(g->gName);
    EXPECT_EQ(g->gColour, gadget);
    EXPECT_EQ(g->gTextColour, text);
  }
  EXPECT_FLOAT_EQ(label->gAlpha, 0.6f);  // gadgets keep their alpha
  // A progress bar only gets black text.
  EXPECT_EQ(bar->gTextColour, (Rgb{0, 0, 0}));
  EXPECT_EQ(bar->gColour[0], (Rgb{255, 255, 255}));
  EXPECT_EQ(bar->gColour[1], (Rgb{255, 0, 0}));
  // A nested panel is a gadget of its parent first and a registered panel after.
  EXPECT_EQ(inner->gColour, panel);
  EXPECT_FLOAT_EQ(inner->gAlpha, 0.8f);
  // Extras take the gadget colour and keep their alpha.
  EXPECT_EQ(extra->gColour, gadget);
  EXPECT_FLOAT_EQ(extra->gAlpha, 0.3f);
  EXPECT_EQ(in_extra->gTextColour, text);
  const qel_TContext& ctx = qel_Context();
  EXPECT_EQ((Rgb{ctx.gMouseR, ctx.gMouseG, ctx.gMouseB}), (Rgb{0x11, 0x22, 0x33}));

  // Texts of the wrong length give black; a wrong mouse colour keeps the last one.
  qel_SetGuiColour("1020", "", "FFFFFFF", 1, "1122");
  EXPECT_EQ(outer->gColour, (Rgb{0, 0, 0}));
  EXPECT_EQ(label->gColour, (Rgb{0, 0, 0}));
  EXPECT_EQ(label->gTextColour, (Rgb{0, 0, 0}));
  EXPECT_EQ((Rgb{ctx.gMouseR, ctx.gMouseG, ctx.gMouseB}), (Rgb{0x11, 0x22, 0x33}));
}

TEST_F(GuiTest, TheThemeGivesEveryColumnOfATableItsRowColoursAndLeavesTheTableItself) {
  qel_TPanel* panel = qel_CreatePanel("pan", 0, 0, 400, 300, nullptr);
  qel_TTable* table = qel_CreateTable("tbl", 0, 0, 100, "", 50, nullptr, 0, 0, 1, panel);
  table->AddColumn(40, "", nullptr, 0, 0);
  qel_TComboBox* box = qel_CreateComboBox("cmb", "", 0, 0, 80, 20, 0, 0, 0, panel);
  qel_TTable* menu_table = box->gMenu->gTable;
  box->gMenu->SetAlpha(0.4f, 0, 0);

  qel_SetGuiColour("102030", "64C832", "F0E0D0", 0.8f, "112233");
  for (qel_TTable* t : {table, menu_table}) {
    SCOPED_TRACE(t->gName);
    for (const auto& column : t->gColumns) {
      EXPECT_EQ(column->gColour[0], (Rgb{89, 179, 44}));  // the gadget colour at 0.9, cut
      EXPECT_EQ(column->gTextColour[0], (Rgb{0xF0, 0xE0, 0xD0}));
      EXPECT_FLOAT_EQ(column->gAlpha[0], 0.8f);
      EXPECT_EQ(column->HasColour(1) + column->HasColour(2), 0);
    }
    EXPECT_EQ(t->gColour[0], (Rgb{255, 255, 255}));
    EXPECT_EQ(t->gScroll->gColour, (Rgb{100, 200, 50}));
  }
  EXPECT_EQ(box->gColour, (Rgb{100, 200, 50}));
  EXPECT_EQ(box->gMenu->gColour, (Rgb{100, 200, 50}));
  EXPECT_FLOAT_EQ(box->gMenu->gAlpha, 0.4f);
  // A text colour that does not read leaves the gadget colour's own components.
  qel_SetGuiColour("102030", "FF8000", "bad", 1, "112233");
  EXPECT_EQ(table->gColumns[1]->gColour[0], (Rgb{229, 115, 0}));
  EXPECT_EQ(table->gColumns[1]->gTextColour[0], (Rgb{255, 128, 0}));
}

TEST_F(GuiTest, TheLayoutIsCentredOnALargerDisplayByMovingEveryPanelOnEachCall) {
  struct Case {
    int width, height, dx, dy;
  };
  const Case cases[] = {
      {1024, 768, 112, 84}, {1025, 600, 112, 0}, {640, 480, 0, 0}, {801, 1000, 0, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    qel_ResetGUI();
    qel_TPanel* top = qel_CreatePanel("pan_top", 10, 20, 100, 100, nullptr);
    qel_TPanel* nested = qel_CreatePanel("pan_nested", 5, 5, 10, 10, top);
    qel_SetGuiResolution(c.width, c.height);
    EXPECT_EQ(qel_GUI::ScreenWidth(), c.width);
    EXPECT_EQ(qel_GUI::ScreenHeight(), c.height);
    EXPECT_EQ(qel_Context().gWindowed, 0);
    EXPECT_EQ(top->gX, 10 + c.dx);
    EXPECT_EQ(top->gY, 20 + c.dy);
    EXPECT_EQ(nested->gX, 5 + c.dx);  // registered, so moved within its parent too
    qel_SetGuiResolution(c.width, c.height);
    EXPECT_EQ(top->gX, 10 + 2 * c.dx);
    EXPECT_EQ(top->gY, 20 + 2 * c.dy);
  }
}

}  // namespace
