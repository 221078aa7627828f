// Combo boxes and their menus: the entries and the choice with their events, the removal of the
// chosen entry, the menu's height and place below or above the box, the full event sequence of
// a choice by the mouse, the presses that close the menu without one, icons and the drawing.
#include "gui/lists/combo_box.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/panel.h"
#include "gui/lists/combo_menu.h"
#include "gui/lists/table.h"
#include "gui/widgets/button.h"
#include "gui/widgets/scroll_bar.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/list_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::Click;
using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::Posted;
using Events = std::vector<Posted>;

constexpr int kSelect = qel_TEvent::GADGETSELECT;

// A box "cmb" at (100, 100), 120 x 20, showing "Pick"; its menu opens at (100, 122) and its rows
// lie 22 apart from y 127.
class ComboBox : public vqtest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    box = qel_CreateComboBox("cmb", "Pick", 100, 100, 120, 20, 0, 0, 0, panel);
    menu = box->gMenu;
  }
  void AddThree() {
    box->AddItem("Low", 1, qel_TextObject("x-low"), nullptr);
    box->AddItem("Medium", 2, qel_TextObject("x-medium"), nullptr);
    box->AddItem("High", 3, qel_TextObject("x-high"), nullptr);
    DrainPosted();
  }
  static Posted Select(const std::string& source, int data, int y, const std::string& extra) {
    return {kSelect, source, data, 0, y, extra};
  }
  static Posted Of(int id, const std::string& source, int data = 0, const std::string& extra = "") {
    return {id, source, data, 0, 0, extra};
  }
  qel_TComboBox* box = nullptr;
  qel_TComboMenu* menu = nullptr;
};

TEST_F(ComboBox, ANewBoxShowsItsDefaultTextAndMakesItsHiddenMenuAnExtra) {
  EXPECT_EQ(menu->gName, "cmb:Menu");
  EXPECT_EQ(menu->gTable->gName, "cmb:Menu:Table");
  EXPECT_EQ(menu->gTable->gScroll->gName, "cmb:Menu:Table:Scroll");
  EXPECT_EQ(menu->gHidden, 1);
  EXPECT_EQ(qel_Context().gExtras, (std::vector<qel_TGadget*>{menu}));
  EXPECT_EQ(menu->gW, 120);
  Events made = DrainPosted();
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(made[0], Of(qel_TEvent::HIDE, "cmb:Menu"));
  AddThree();
  EXPECT_EQ(box->gText, "Pick");
  EXPECT_EQ(box->SelectedItem(), -1);
  EXPECT_EQ(box->SelectedText(), "");
  EXPECT_EQ(box->SelectedData(), 0);
  EXPECT_EQ(qel_CreateComboBox("", "x", 0, 0, 10, 10, 0, 0, 0, panel), nullptr);
  EXPECT_EQ(qel_Context().gExtras.size(), 1u);
}

TEST_F(ComboBox, ChoosingByIndexOrDataPostsFromTheMenuThenTheBoxAndBadIndexesPostNothing) {
  AddThree();
  for (int index : {3, -1, -2}) box->SelectItem(index);
  EXPECT_EQ(DrainPosted(), Events{});
  box->SelectItem(1);
  EXPECT_EQ(box->gText, "Medium");
  EXPECT_EQ(DrainPosted(),
            (Events{Select("cmb:Menu", 2, 1, "x-medium"), Select("cmb", 2, 1, "x-medium")}));
  box->SetData(2, 2);  // entries 1 and 2 now hold 2
  box->SelectItem(0);
  box->SelectData(2);
  EXPECT_EQ(box->SelectedItem(), 1);
  DrainPosted();
  box->SelectData(9);
  EXPECT_EQ(box->SelectedItem(), 1);
  EXPECT_EQ(DrainPosted(), Events{});
  // The chosen entry's text shows at once, another's only in the menu.
  box->SetText(-2, "Middle");
  box->SetText(0, "Least");
  EXPECT_EQ(box->gText, "Middle");
  EXPECT_EQ(menu->GetText(0), "Least");
  EXPECT_EQ(DrainPosted(), Events{});
  EXPECT_EQ(box->GetText(7), "");
  EXPECT_EQ(box->GetExtra(-2)->ToString(), "x-medium");
  // The menu on its own clears the choice for an index of no entry, and still posts.
  menu->SelectItem(3);
  EXPECT_EQ(DrainPosted(), Events{Select("cmb:Menu", 0, 3, "")});
  EXPECT_EQ(box->SelectedItem(), -1);
}

TEST_F(ComboBox, RemovingTheChosenEntryShowsTheDefaultTextAndClearItemsPostsTwice) {
  AddThree();
  box->RemoveItem(-2);  // nothing chosen: nothing removed
  EXPECT_EQ(box->CountItems(), 3);
  box->SelectItem(2);
  box->RemoveItem(0);  // above the chosen entry: it stays chosen
  EXPECT_EQ(box->SelectedItem(), 1);
  EXPECT_EQ(box->SelectedText(), "High");
  EXPECT_EQ(box->gText, "High");
  box->RemoveItem(-2);
  EXPECT_EQ(box->CountItems(), 1);
  EXPECT_EQ(box->SelectedItem(), -1);
  EXPECT_EQ(box->gText, "Pick");
  EXPECT_EQ(box->GetText(-2), "");
  box->SelectItem(0);
  DrainPosted();
  box->ClearItems();
  EXPECT_EQ(box->gText, "Pick");
  EXPECT_EQ(box->CountItems(), 0);
  EXPECT_EQ(DrainPosted(), (Events{Select("cmb:Menu", 0, -1, ""), Select("cmb", 0, -1, "")}));
}

TEST_F(ComboBox, TheMenuFitsItsEntriesUpToTheHeightItWasMadeWith) {
  EXPECT_EQ(menu->gH, 8);
  box->AddItem("a", 0, nullptr, nullptr);
  box->AddItem("b", 0, nullptr, nullptr);
  EXPECT_EQ(menu->gH, 52);
  EXPECT_EQ(menu->gTable->gH, 42);
  for (int i = 0; i < 8; ++i) box->AddItem("c", 0, nullptr, nullptr);
  EXPECT_EQ(menu->gH, 200);
  EXPECT_EQ(menu->gTable->gH, 190);
  EXPECT_EQ(menu->gTable->gScroll->gHidden, 0);
}

TEST_F(ComboBox, TheMenuOpensBelowTheBoxOrAboveItWhenItWouldPassTheBottom) {
  struct Case {
    int top, menu_top;
  };
  // Menus 52 high in a GUI 600 high: from 526 the bottom lies exactly on 600, so still below.
  for (const Case& c : {Case{100, 122}, Case{526, 548}, Case{527, 473}, Case{560, 506}}) {
    SCOPED_TRACE(c.top);
    qel_ResetGUI();
    WidgetTest::SetUp();
    box = qel_CreateComboBox("cmb", "Pick", 100, c.top, 120, 20, 0, 0, 0, panel);
    box->AddItem("a", 0, nullptr, nullptr);
    box->AddItem("b", 0, nullptr, nullptr);
    vqtest::Drag(150, c.top + 10, 600, 20);  // released off the box: it still opens
    EXPECT_EQ(box->gMenu->gHidden, 0);
    EXPECT_EQ(box->gMenu->gX, 100);
    EXPECT_EQ(box->gMenu->gY, c.menu_top);
    EXPECT_EQ(qel_Context().gActiveGadget, nullptr);  // the open menu does not hold the mouse
  }
}

TEST_F(ComboBox, AChoiceByTheMousePostsTheFullSequenceFromTableMenuAndBox) {
  AddThree();
  Click(150, 110);
  EXPECT_EQ(DrainPosted(),
            (Events{Of(qel_TEvent::SHOW, "cmb:Menu"), Of(qel_TEvent::GADGETOPEN, "cmb:Menu", 1),
                    Of(qel_TEvent::GADGETOPEN, "cmb", 1, "cmb:Menu")}));
  Click(150, 127 + 22 + 5);
  EXPECT_EQ(DrainPosted(), (Events{{kSelect, "cmb:Menu:Table", 2, 0, 1, "Medium"},
                                   Of(qel_TEvent::GADGETCLOSE, "cmb:Menu"),
                                   Select("cmb", 2, 1, "x-medium"),
                                   Of(qel_TEvent::HIDE, "cmb:Menu"),
                                   Select("cmb:Menu", 2, 1, "Medium")}));
  EXPECT_EQ(menu->gHidden, 1);
  EXPECT_EQ(box->gText, "Medium");
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
  // The same entry again posts the same.
  Click(150, 110);
  DrainPosted();
  Click(150, 127 + 22 + 5);
  EXPECT_EQ(DrainPosted().size(), 5u);
}

TEST_F(ComboBox, APressThatNoPartOfTheMenuTakesClosesItWithoutAChoiceAndReachesNothingElse) {
  AddThree();
  box->SelectItem(0);
  qel_CreateButton("btn", "OK", 400, 300, 80, 30, panel);
  const Events closed{Of(qel_TEvent::GADGETCLOSE, "cmb:Menu", 0, "cmb:Menu"),
                      Of(qel_TEvent::HIDE, "cmb:Menu")};
  struct Case {
    const char* what;
    int x, y;
  };
  for (const Case& c : {Case{"the button under the pointer", 420, 310},
                        Case{"the menu's frame", 102, 150}, Case{"the box itself", 150, 110}}) {
    SCOPED_TRACE(c.what);
    Click(150, 110);
    DrainPosted();
    Frame(c.x, c.y, true);
    Frame(c.x, c.y, true);
    Frame(c.x, c.y);
    Frame(c.x, c.y);
    EXPECT_EQ(DrainPosted(), closed);  // the box does not open again, the button posts nothing
    EXPECT_EQ(menu->gHidden, 1);
    EXPECT_EQ(box->SelectedItem(), 0);
    EXPECT_EQ(box->gText, "Low");
    EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
  }
}

TEST_F(ComboBox, PressesTheTableOrItsScrollBarTakeKeepTheMenuOpen) {
  for (int i = 0; i < 12; ++i) box->AddItem("e" + std::to_string(i), i, nullptr, nullptr);
  Click(150, 110);
  // The menu is 200 high; its scroll bar runs down its table's right edge from (200, 127).
  Click(205, 300);
  EXPECT_EQ(menu->gHidden, 0);
  EXPECT_GT(menu->gTable->gScroll->GetValue(), 0);
  // A row pressed and let go outside the rows chooses nothing and leaves the menu open.
  DrainPosted();
  vqtest::Drag(150, 127 + 5, 500, 500);
  EXPECT_EQ(menu->gHidden, 0);
  EXPECT_EQ(box->SelectedItem(), -1);
  EXPECT_EQ(DrainPosted(), Events{});
  Click(500, 500);
  EXPECT_EQ(menu->gHidden, 1);
}

TEST_F(ComboBox, CloseHidesTheMenuAndHasTheBoxTakeTheChoice) {
  AddThree();
  box->SelectItem(2);
  box->Open(100, 122);
  DrainPosted();
  box->Close();
  EXPECT_EQ(DrainPosted(),
            (Events{Of(qel_TEvent::HIDE, "cmb:Menu"), Of(qel_TEvent::GADGETCLOSE, "cmb:Menu"),
                    Select("cmb", 3, 2, "x-high")}));
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
}

TEST_F(ComboBox, IconsShowInAnIconColumnAndTheTextMovesRightOfItWithOrWithoutAnIcon) {
  TImage icon = CreateImage(16, 12);
  box->AddItem("Dropped", 0, nullptr, icon);  // no icon column yet: the table drops the icon
  EXPECT_EQ(box->GetIcon(0), nullptr);
  box->SetIconWidth(-1);
  EXPECT_EQ(box->gIconWidth, 0);
  box->SetIconWidth(16);
  box->AddItem("Red", 1, nullptr, icon);
  EXPECT_EQ(box->GetIcon(1), icon);
  EXPECT_EQ(box->GetIconY(1), 4);
  box->SelectItem(1);
  EXPECT_EQ(box->gIcon, icon);
  box->SetColour(200, 100, 41, 0, 0);
  box->SetTextColour(10, 20, 30, 0, 0);
  ClearDrawRecords();
  Frame(700, 500);
  std::vector<TDrawRecord> icons = vqtest::DrawsOf(icon);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].x, 103);
  EXPECT_EQ(icons[0].y, 104);
  EXPECT_EQ(icons[0].state.red, 255);
  std::vector<TDrawRecord> arrow = vqtest::DrawsOf(qel_TComboBox::gArrowImage());
  ASSERT_EQ(arrow.size(), 1u);
  EXPECT_EQ(arrow[0].x, 100 + 120 - 12);
  EXPECT_EQ(arrow[0].y, 100 + 20 - 10);
  EXPECT_EQ(arrow[0].state.red, 10);
  bool text_seen = false;
  for (const TDrawRecord& r : vqtest::DrawsOf(DrawOp::kText)) {
    if (r.text != "Red") continue;
    text_seen = true;
    EXPECT_EQ(r.x, 100 + 24);
    EXPECT_EQ(r.y, 103);
    EXPECT_EQ(r.state.green, 20);
  }
  EXPECT_TRUE(text_seen);
  // The open menu's rows take the box's colour at three quarters.
  box->Open(100, 122);
  Frame(700, 500);
  EXPECT_EQ(menu->gTable->gColour[0], (std::array<int, 3>{150, 75, 30}));
}

TEST_F(ComboBox, ABoxAtTheFarEndOfTheScreenRangeDrawsThereWithoutWrappingRound) {
  TImage icon = CreateImage(16, 12);
  box->SetIconWidth(16);
  box->AddItem("Red", 1, nullptr, icon);
  box->SelectItem(0);
  ClearDrawRecords();
  box->Render(2147483647.0f, 2147483647.0f);
  ASSERT_EQ(vqtest::DrawsOf(icon).size(), 1u);
  EXPECT_GT(vqtest::DrawsOf(icon)[0].x, 2e9f);
  ASSERT_FALSE(vqtest::DrawsOf(DrawOp::kText).empty());
  for (const TDrawRecord& r : vqtest::DrawsOf(DrawOp::kText)) EXPECT_GT(r.y, 2e9f);
}

}  // namespace
