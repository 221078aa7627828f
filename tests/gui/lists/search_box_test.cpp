// Search boxes and their panels: the empty choice, icons that fit, the drawing, the panel's
// layout and place, the search by the program's function, choices by the mouse with their
// events, and the presses that close the panel without one.
#include "gui/lists/search_box.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/panel.h"
#include "gui/lists/search_panel.h"
#include "gui/lists/table.h"
#include "gui/widgets/button.h"
#include "gui/widgets/text_field.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "support/gui_support.h"
#include "support/list_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::Click;
using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::Posted;
using Events = std::vector<Posted>;

constexpr int kEnter = 13;

// A box "sbx" at (100, 100), 150 x 20, whose empty choice carries -1. Its panel opens at
// (100, 122), 150 x 200: "None" at (105, 127), the search field at (150, 127), 95 wide, and the
// results from y 152, 22 apart.
class SearchBox : public vqtest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    icon = CreateImage(14, 12);
    box = qel_CreateSearchBox("sbx", 100, 100, 150, 20, 0, 0, 0, -1, panel);
    search = box->gSearchPanel;
    box->SetSearch([this](qel_TSearchBox* b, const std::string& text) {
      searched.push_back(text);
      b->ClearItems();
      b->AddItem(text + " one", 11, icon);
      b->AddItem(text + " two", 22, nullptr);
      return 0;
    });
    DrainPosted();
  }
  // Opens the panel, types into its field and ends the input with Enter.
  void SearchFor(const std::u32string& text) {
    Click(150, 110);
    Click(170, 135);
    for (char32_t c : text) InjectChar(c);
    Frame(170, 135);
    InjectKey(kEnter, true);
    InjectKey(kEnter, false);
    Frame(170, 135);
  }
  static Posted Of(int id, const std::string& source, int data = 0, const std::string& extra = "") {
    return {id, source, data, 0, 0, extra};
  }
  qel_TSearchBox* box = nullptr;
  qel_TSearchPanel* search = nullptr;
  TImage icon;
  std::vector<std::string> searched;
};

TEST_F(SearchBox, ANewBoxIsOnTheEmptyChoiceAndSaysSoBeforeAnythingHappens) {
  qel_ResetGUI();
  WidgetTest::SetUp();
  EXPECT_EQ(qel_CreateSearchBox("", 0, 0, 10, 10, 0, 0, 0, 0, panel), nullptr);
  EXPECT_EQ(qel_EventQueueSize(), 0);
  box = qel_CreateSearchBox("sbx", 100, 100, 150, 20, 0, 0, 0, 7, panel);
  EXPECT_EQ(box->GetText(), "[None]");
  EXPECT_EQ(box->GetData(), 7);
  EXPECT_EQ(box->gIcon, nullptr);
  Events made = DrainPosted();
  ASSERT_GE(made.size(), 2u);  // after the layout's words to the results' scroll bar
  EXPECT_EQ(made[made.size() - 2], Of(qel_TEvent::HIDE, "sbx:Panel"));
  EXPECT_EQ(made.back(), Of(qel_TEvent::GADGETSELECT, "sbx", 7, "[None]"));
  // An empty text is always the empty choice: its data and icon are dropped.
  box->SetIconWidth(16);
  box->SetAll("", 3, CreateImage(8, 8));
  EXPECT_EQ(box->GetText(), "[None]");
  EXPECT_EQ(box->GetData(), 7);
  EXPECT_EQ(box->gIcon, nullptr);
  EXPECT_EQ(DrainPosted(), Events{Of(qel_TEvent::GADGETSELECT, "sbx", 7, "[None]")});
}

TEST_F(SearchBox, ThePanelTakesTheBoxsWidthAndItsPartsKeepFivePixelsApart) {
  EXPECT_EQ(search->gName, "sbx:Panel");
  EXPECT_EQ(search->gW, 150);
  EXPECT_EQ(search->gH, 200);
  EXPECT_EQ(search->gNull->gName, "sbx:Panel:Null");
  EXPECT_EQ(search->gSearch->gName, "sbx:Panel:Search");
  EXPECT_EQ(search->gSearch->gW, 95);
  EXPECT_EQ(search->gSearch->gSearch, 1);
  EXPECT_EQ(search->gResults->gName, "sbx:Panel:Results");
  EXPECT_EQ(search->gResults->gW, 140);
  EXPECT_EQ(search->gResults->gH, 165);
  EXPECT_EQ(search->gResults->gHeader, 0);
  qel_TSearchBox* other = qel_CreateSearchBox("sbx2", 0, 0, 150, 20, 220, 100, 16, 0, panel);
  EXPECT_EQ(other->gSearchPanel->gResults->gW, 210);
  EXPECT_EQ(other->gSearchPanel->gResults->gH, 65);
  EXPECT_EQ(other->gSearchPanel->gResults->gIH, 16);
}

TEST_F(SearchBox, IconsShowOnlyWhenTheyFitTheIconColumnAndTheBoxsHeight) {
  struct Case {
    int icon_width, w, h;
    bool shown;
    int y;
  };
  const Case cases[] = {{16, 16, 18, true, 1},
                        {16, 16, 19, false, 0},
                        {16, 17, 10, false, 0},
                        {16, 16, 10, true, 5},
                        {0, 1, 1, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.icon_width << ": " << c.w << " x " << c.h);
    box->gIconWidth = c.icon_width;
    TImage image = CreateImage(c.w, c.h);
    box->SetAll("x", 1, image);
    EXPECT_EQ(box->gIcon == image, c.shown);
    if (c.shown) {
      EXPECT_EQ(box->gIconY, c.y);
    }
  }
  box->SetIconWidth(-1);
  EXPECT_EQ(box->gIconWidth, 0);
  EXPECT_EQ(search->gResults->gColumns[0]->gImageWidth, 0);
  box->SetIconWidth(14);
  EXPECT_EQ(search->gResults->gColumns[0]->gImageWidth, 14);
}

TEST_F(SearchBox, TheTextStartsRightOfTheIconColumnAndTheMagnifierSitsAtTheRightEnd) {
  for (int width : {0, 16}) {
    SCOPED_TRACE(width);
    box->gIconWidth = width;
    box->SetAll("Ann", 1, nullptr);
    ClearDrawRecords();
    Frame(700, 500);
    bool seen = false;
    for (const TDrawRecord& r : vqtest::DrawsOf(DrawOp::kText)) {
      if (r.text != "Ann") continue;
      seen = true;
      EXPECT_EQ(r.x, 100 + (width ? 24 : 5));
      EXPECT_EQ(r.y, 103);
    }
    EXPECT_TRUE(seen);
    std::vector<TDrawRecord> magnifier = vqtest::DrawsOf(qel_TSearchBox::gSearchImage());
    ASSERT_EQ(magnifier.size(), 1u);
    EXPECT_EQ(magnifier[0].x, 100 + 150 - 16);
    EXPECT_EQ(magnifier[0].y, 105);
  }
}

TEST_F(SearchBox, ThePanelOpensBelowTheBoxOrAboveItWhenItWouldPassTheBottom) {
  struct Case {
    int panel_height, top;
  };
  for (const Case& c : {Case{180, 218}, Case{178, 422}}) {
    SCOPED_TRACE(c.panel_height);
    box = qel_CreateSearchBox("sbx_low", 300, 400, 150, 20, 0, c.panel_height, 0, 0, panel);
    vqtest::Drag(320, 410, 700, 20);  // let go off the box: it still opens
    EXPECT_EQ(box->gSearchPanel->gHidden, 0);
    EXPECT_EQ(box->gSearchPanel->gX, 300);
    EXPECT_EQ(box->gSearchPanel->gY, c.top);
    box->Close();
  }
}

TEST_F(SearchBox, EndingTheInputSearchesAndAClickOnAResultIsTheChoice) {
  box->SetIconWidth(14);
  Click(150, 110);
  EXPECT_EQ(DrainPosted(),
            (Events{Of(qel_TEvent::SHOW, "sbx:Panel"), Of(qel_TEvent::GADGETOPEN, "sbx:Panel", 1),
                    Of(qel_TEvent::GADGETOPEN, "sbx", 1, "sbx:Panel")}));
  box->Close();
  SearchFor(U"ab");
  EXPECT_EQ(searched, (std::vector<std::string>{"ab"}));
  EXPECT_EQ(search->gResults->CountItems(), 2);
  Events typed = DrainPosted();
  for (const Posted& e : typed) EXPECT_NE(e.id, qel_TEvent::GADGETACTION);  // no report instead
  Click(150, 152 + 5);
  EXPECT_EQ(DrainPosted(),
            (Events{{qel_TEvent::GADGETSELECT, "sbx:Panel:Results", 11, 0, 0, "ab one"},
                    Of(qel_TEvent::GADGETCLOSE, "sbx"),
                    Of(qel_TEvent::HIDE, "sbx:Panel"),
                    Of(qel_TEvent::GADGETSELECT, "sbx", 11, "ab one")}));
  EXPECT_EQ(box->GetText(), "ab one");
  EXPECT_EQ(box->gIcon, icon);
  EXPECT_EQ(search->gHidden, 1);
  // The text, the results and their selection are there at the next opening.
  Click(150, 110);
  EXPECT_EQ(search->gSearch->GetText(), "ab");
  EXPECT_EQ(search->gResults->SelectedItem(), 0);
  DrainPosted();
  // "None" is the empty choice, whatever was chosen.
  Click(120, 135);
  EXPECT_EQ(DrainPosted(), (Events{Of(qel_TEvent::GADGETACTION, "sbx:Panel:Null"),
                                   Of(qel_TEvent::GADGETSELECT, "sbx:Panel:Null"),
                                   Of(qel_TEvent::GADGETCLOSE, "sbx"),
                                   Of(qel_TEvent::GADGETSELECT, "sbx", -1, "[None]"),
                                   Of(qel_TEvent::HIDE, "sbx:Panel")}));
  EXPECT_EQ(box->GetData(), -1);
  EXPECT_EQ(box->gIcon, nullptr);
}

TEST_F(SearchBox, AResultWithAnEmptyTextIsTheEmptyChoiceAndAnEmptySearchStillSearches) {
  SearchFor(U"");
  EXPECT_EQ(searched, (std::vector<std::string>{""}));
  box->AddItem("", 33, nullptr);
  Click(150, 152 + 2 * 22 + 5);
  EXPECT_EQ(box->GetText(), "[None]");
  EXPECT_EQ(box->GetData(), -1);
  // Without a search function ending the input changes nothing.
  box->SetSearch(nullptr);
  DrainPosted();
  SearchFor(U"x");
  EXPECT_EQ(searched.size(), 1u);
  EXPECT_EQ(box->GetText(), "[None]");
}

TEST_F(SearchBox, APressNoPartTakesClosesThePanelWithoutAChoiceButFirstEndsTheTyping) {
  qel_TButton* under = qel_CreateButton("btn_under", "", 140, 130, 30, 20, panel);
  box->SetAll("Kept", 5, nullptr);
  const Events closed{Of(qel_TEvent::GADGETCLOSE, "sbx:Panel", 0, "sbx:Panel"),
                      Of(qel_TEvent::HIDE, "sbx:Panel")};
  // The panel's free area, over a button of the screen: the release reaches it neither.
  Click(150, 110);
  DrainPosted();
  Click(147, 135);
  EXPECT_EQ(DrainPosted(), closed);
  EXPECT_EQ(box->GetText(), "Kept");
  EXPECT_EQ(under->gState, qel_TGadget::MOUSEOVER_STATE);
  // Below the last result: nothing at all, and the panel stays.
  SearchFor(U"q");
  DrainPosted();
  Click(150, 300);
  EXPECT_EQ(search->gHidden, 0);
  EXPECT_EQ(DrainPosted(), Events{});
  // While typing, the field holds the mouse: the first press outside only ends the typing.
  Click(170, 135);
  InjectChar(U'z');
  Frame(170, 135);
  Click(600, 500);
  EXPECT_EQ(search->gHidden, 0);
  EXPECT_EQ(search->gSearch->gMode, qel_TTextField::IDLE_MODE);
  EXPECT_EQ(searched, (std::vector<std::string>{"q"}));
  DrainPosted();
  Click(600, 500);
  EXPECT_EQ(DrainPosted(), closed);
}

TEST_F(SearchBox, CloseAndTheProgramsOwnOpen) {
  box->Close();
  EXPECT_EQ(DrainPosted(),
            (Events{Of(qel_TEvent::HIDE, "sbx:Panel"), Of(qel_TEvent::GADGETCLOSE, "sbx")}));
  box->Open(100, 122);
  EXPECT_EQ(qel_Context().gActiveGadget, search);
  DrainPosted();
  Click(120, 135);  // on "None", which does not take the press: the panel holds the mouse
  EXPECT_EQ(DrainPosted(), (Events{Of(qel_TEvent::GADGETCLOSE, "sbx:Panel", 0, "sbx:Panel"),
                                   Of(qel_TEvent::HIDE, "sbx:Panel")}));
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
}

}  // namespace
