// The frame: drawing and update order, pop-ups and extras, the focus of panels, the gadget that
// holds the mouse, the cursor, screens and fonts.
#include "gui/core/gui.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gui/core/context.h"
#include "gui/core/font.h"
#include "gui/core/helpers.h"
#include "gui/core/panel.h"
#include "gui/core/screen.h"
#include "gui/widgets/button.h"
#include "gui/widgets/label.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "support/gui_support.h"
#include "support/test_support.h"

namespace {

using vqtest::DrainEvents;
using vqtest::Frame;
using vqtest::GuiTest;
using Events = std::vector<std::string>;

qel_TScreen* ScreenOf(const std::string& name, std::initializer_list<qel_TPanel*> panels) {
  qel_TScreen* screen = qel_CreateScreen(name, "family");
  for (qel_TPanel* p : panels) screen->AddPanel(p);
  return screen;
}

// A label whose background rectangle shows when and where it was drawn.
qel_TLabel* Marker(const std::string& name, int x, int y, int w, int h, qel_TGadget* parent) {
  qel_TLabel* label = qel_CreateLabel(name, "", x, y, w, h, 0, 0, parent);
  label->SetBackground(1);
  return label;
}

std::vector<float> RectXs() {
  std::vector<float> xs;
  for (const TDrawRecord& r : DrawRecords())
    if (r.op == DrawOp::kRect) xs.push_back(r.x);
  return xs;
}

// A gadget that hides itself in its update once told to, as a menu does when an item is chosen.
class SelfHiding : public qel_TGadget {
 public:
  bool hide_now = false;
  void Update(int x, int y) override {
    qel_TGadget::Update(x, y);
    if (hide_now) gHidden = 1;
  }
};

class GuiFrame : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    screen_panel = qel_CreatePanel("pan_screen", 0, 0, 400, 300, nullptr);
    screen_button = qel_CreateButton("btn_screen", "", 10, 10, 100, 30, screen_panel);
    qel_SetScreen(ScreenOf("screen_main", {screen_panel}), 0);
  }
  qel_TPanel* screen_panel = nullptr;
  qel_TButton* screen_button = nullptr;
};

TEST_F(GuiFrame, OpenPopUpsKeepTheScreenStillAndTheNewerIsOnTop) {
  qel_TPanel* older = qel_CreatePanel("pan_messageboxback", 0, 0, 300, 200, nullptr);
  qel_TPanel* newer = qel_CreatePanel("pan_messageboxfore", 50, 0, 300, 200, nullptr);
  qel_TButton* under = qel_CreateButton("btn_under", "", 60, 60, 80, 30, older);
  qel_TButton* over = qel_CreateButton("btn_over", "", 10, 60, 80, 30, newer);
  Marker("mark_older", 0, 0, 5, 5, older);
  Marker("mark_newer", 0, 0, 5, 5, newer);

  qel_OpenPopUp("PAN_MESSAGEBOXBACK");  // any letter case opens it
  qel_OpenPopUp("pan_messageboxback");  // an open pop-up stays open once
  EXPECT_EQ(qel_Context().gPopUps.size(), 1u);
  Frame(20, 20, true);  // over the screen's button, which gets nothing
  Frame(20, 20);
  EXPECT_EQ(screen_button->gState, qel_TGadget::IDLE_STATE);
  EXPECT_EQ(DrainEvents(true), Events{});

  qel_OpenPopUp("pan_messageboxfore");
  ClearDrawRecords();
  Frame(70, 70);  // over both pop-ups' buttons: the newer one is updated first
  EXPECT_EQ(DrainEvents(true), Events{"MouseOver btn_over:Label"});
  EXPECT_EQ(under->gState, qel_TGadget::IDLE_STATE);
  EXPECT_EQ(over->gState, qel_TGadget::MOUSEOVER_STATE);
  EXPECT_EQ(RectXs(), (std::vector<float>{0, 50}));  // the older drawn first, the newer on top

  qel_ClosePopUp("PAN_MESSAGEBOXFORE");  // closing ignores letter case too
  qel_ClosePopUp("pan_messageboxback");
  EXPECT_TRUE(qel_Context().gPopUps.empty());
  Frame(20, 20, true);
  EXPECT_EQ(screen_button->gState, qel_TGadget::MOUSEDOWN_STATE);

  std::vector<std::string> debug;
  qel_SetDebugOutput([&](const std::string& line) { debug.push_back(line); });
  qel_OpenPopUp("pan_none");
  EXPECT_EQ(debug, Events{"Cannot pop up panel: Panel not found"});
}

TEST_F(GuiFrame, AVisibleExtraKeepsTheScreenStillUnlessItHidesItselfInItsUpdate) {
  auto* extra = qel_NewGadget<SelfHiding>();
  extra->PopulateGadget("menu", 500, 400, 100, 100, nullptr);
  qel_GUI::AddExtra(extra);
  Frame(20, 20);
  EXPECT_EQ(screen_button->gState, qel_TGadget::IDLE_STATE);
  extra->hide_now = true;
  Frame(20, 20);  // hidden during its own update: the screen is updated in that frame
  EXPECT_EQ(screen_button->gState, qel_TGadget::MOUSEOVER_STATE);
  extra->hide_now = false;
  extra->gHidden = 0;
  Frame(20, 20);
  EXPECT_EQ(screen_button->gState, qel_TGadget::MOUSEOVER_STATE);  // kept, not updated
}

TEST_F(GuiFrame, OnlyTheTopPanelUnderTheMouseAndThePanelsInsideItUpdateTheirChildren) {
  qel_TPanel* high = qel_CreatePanel("pan_high", 50, 0, 300, 300, nullptr);
  qel_TButton* high_button = qel_CreateButton("btn_high", "", 100, 100, 50, 50, high);
  qel_TPanel* nested = qel_CreatePanel("pan_nested", 0, 200, 300, 100, high);
  qel_TButton* nested_button = qel_CreateButton("btn_nested", "", 10, 10, 50, 50, nested);
  qel_TButton* low_button = qel_CreateButton("btn_low", "", 150, 200, 40, 40, screen_panel);
  qel_SetScreen(ScreenOf("screen_two", {screen_panel, high}), 0);

  Frame(160, 220);  // over the low panel's button and the nested panel
  EXPECT_EQ(low_button->gState, qel_TGadget::IDLE_STATE);
  Frame(65, 215);
  EXPECT_EQ(nested_button->gState, qel_TGadget::MOUSEOVER_STATE);

  // Pressed in the nested panel, released anywhere: both panels pass the update down to it.
  Frame(65, 215, true);
  EXPECT_EQ(qel_Context().gActiveGadget, nested_button);
  Frame(20, 20, true);  // over the low panel, whose children stay still
  EXPECT_EQ(screen_button->gState, qel_TGadget::IDLE_STATE);
  Frame(20, 20);
  EXPECT_EQ(DrainEvents(), (Events{"GadgetAction btn_nested", "GadgetAction btn_nested",
                                   "GadgetSelect btn_nested"}));
  Frame(20, 20);
  EXPECT_EQ(screen_button->gState, qel_TGadget::MOUSEOVER_STATE);

  // While the low panel's button holds the mouse the high panel's children get nothing.
  Frame(20, 20, true);
  Frame(120, 120, true);
  EXPECT_EQ(high_button->gState, qel_TGadget::IDLE_STATE);
  Frame(120, 120);
}

TEST_F(GuiFrame, AGadgetWhosePanelIsNoLongerShownIsLetGoOnceTheButtonIsUp) {
  struct Case {
    const char* what;
    std::function<void()> stop_showing;
    std::function<void()> show_again;
  } cases[] = {
      {"panel hidden", [&] { screen_panel->Hide(); }, [&] { screen_panel->Show(); }},
      {"screen changed", [] { qel_SetScreen(ScreenOf("screen_empty", {}), 0); },
       [&] { qel_SetScreen("screen_main", 0); }},
      {"pop-up opened",
       [] {
         qel_CreatePanel("pan_pop", 600, 500, 50, 50, nullptr);
         qel_OpenPopUp("pan_pop");
       },
       [] { qel_ClosePopUp("pan_pop"); }},
  };
  for (const Case& c : cases) {
    Frame(20, 20, true);
    ASSERT_EQ(qel_Context().gActiveGadget, screen_button) << c.what;
    c.stop_showing();
    Frame(20, 20, true);  // still held: still the button's
    EXPECT_EQ(qel_Context().gActiveGadget, screen_button) << c.what;
    Frame(20, 20);
    EXPECT_EQ(qel_Context().gActiveGadget, nullptr) << c.what;
    EXPECT_EQ(screen_button->gState, qel_TGadget::IDLE_STATE) << c.what;
    Events events = DrainEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "GadgetSelect btn_screen"), 0) << c.what;
    c.show_again();
    Frame(20, 20, true);  // the GUI answers the mouse again
    EXPECT_EQ(qel_Context().gActiveGadget, screen_button) << c.what;
    Frame(20, 20);
    DrainEvents();
  }

  // A gadget that holds the mouse with the button up in a shown panel (a text field taking
  // input) keeps it.
  qel_TGadget* field = qel_NewGadget<qel_TGadget>();
  field->PopulateGadget("txt_field", 200, 10, 100, 20, screen_panel);
  Frame(300, 200);
  qel_GUI::SetActiveGadget(field);
  Frame(300, 200);
  EXPECT_EQ(qel_Context().gActiveGadget, field);
}

TEST_F(GuiFrame, TheCursorIsDrawnByTheTypeTheGadgetsChoseWithItsHotSpot) {
  qel_LoadSkin(vqtest::GuiSkinDir());
  const auto& cursor = qel_Context().gCursor;
  ASSERT_TRUE(cursor[0] && cursor[1] && cursor[2] && cursor[3]);
  struct Case {
    int x, y;
    bool down;
    int type;
    float cx, cy;
  } cases[] = {
      {300, 200, false, 0, 300, 200},
      {20, 20, false, 1, 15, 20},
      {20, 20, true, 2, 15, 20},
  };
  for (const Case& c : cases) {
    ClearDrawRecords();
    ShowMouse();
    Frame(c.x, c.y, c.down);
    const TDrawRecord& last = DrawRecords().back();
    EXPECT_EQ(last.image, cursor[c.type].get()) << c.type;
    EXPECT_EQ(last.x, c.cx) << c.type;
    EXPECT_EQ(last.y, c.cy) << c.type;
    EXPECT_TRUE(MouseHidden());
  }
  Frame(20, 20);
  qel_GUI::SetCursor(3);
  ClearDrawRecords();
  qel_GUI::DrawCursor();
  EXPECT_EQ(DrawRecords().back().x, 16);
  EXPECT_EQ(DrawRecords().back().y, 11);

  qel_SetResolution(800, 600, 1);
  qel_SystemCursor(1);
  ClearDrawRecords();
  Frame(300, 200);
  EXPECT_FALSE(MouseHidden());  // the system pointer in a window, instead of the normal cursor
  EXPECT_TRUE(DrawRecords().empty() || DrawRecords().back().image != cursor[0].get());
}

TEST_F(GuiFrame, ScreensAreFoundInAnyLetterCaseAndAReportIsPostedEvenForNone) {
  qel_TScreen* other = ScreenOf("screen_Options", {});
  qel_SetScreen("SCREEN_OPTIONS", 1);
  EXPECT_EQ(qel_ScreenName(), "screen_Options");
  EXPECT_EQ(qel_ScreenFamily(), "family");
  EXPECT_EQ(qel_PollEvent(), qel_TEvent::SETSCREEN);
  EXPECT_EQ(qel_EventExtra(), other);
  EXPECT_EQ(qel_EventSource(), nullptr);

  std::vector<std::string> debug;
  qel_SetDebugOutput([&](const std::string& line) { debug.push_back(line); });
  qel_SetScreen("screen_none", 1);
  EXPECT_EQ(qel_ScreenName(), "screen_Options");
  EXPECT_EQ(qel_PollEvent(), qel_TEvent::SETSCREEN);
  EXPECT_EQ(qel_EventExtra(), nullptr);
  EXPECT_EQ(debug, Events{"Null Screen when attempting to set screen"});
  qel_SetScreen("screen_main", 0);
  EXPECT_EQ(qel_EventQueueSize(), 0);
  EXPECT_EQ(qel_CreateScreen("", "x"), nullptr);
  EXPECT_EQ(qel_GUI::GetScreen(""), nullptr);
}

TEST_F(GuiTest, FontsAreFoundByTheirFirstNameInAnyLetterCase) {
  qel_AddFont("Default", "trebucbd.ttf", 14);
  qel_AddFont("default", "goodtime.ttf", 24);
  qel_AddFont("", "goodtime.ttf", 24);
  qel_AddFont("Broken", "no_such.ttf", 14);
  TImageFont first = qel_Context().gFonts[0]->gFont;
  ASSERT_TRUE(first);
  EXPECT_EQ(qel_Context().gFonts.size(), 3u);
  EXPECT_EQ(qel_GetFont("DEFAULT"), first);
  EXPECT_EQ(qel_GetFont("broken"), nullptr);
  EXPECT_EQ(qel_GetFont(""), nullptr);
  // A gadget takes the font "default" when it is made.
  EXPECT_EQ(qel_CreateLabel("l", "", 0, 0, 1, 1, 0, 0, nullptr)->gFont, first);
}

TEST_F(GuiTest, AMissingSkinDrawsNothingAndIsLoggedOncePerFile) {
  vqtest::LogCapture log;
  vqtest::TempDir dir;
  qel_LoadSkin(dir / "NoSkin");
  qel_LoadSkin(dir / "NoSkin");
  int warnings = 0;
  for (const std::string& line : log.lines())
    if (line.find("Skin image not found") != std::string::npos) ++warnings;
  // Each kind's files (the slider shares the scroll bar's three; the combo box, date field and
  // search box share theirs, and so do the pop-up parts) and four cursors, once each.
  EXPECT_EQ(warnings, 20);
  EXPECT_TRUE(log.Contains(dir / "NoSkin/graphics/panel.png"));
  qel_TPanel* panel = qel_CreatePanel("pan", 0, 0, 6, 6, nullptr);
  qel_CreateButton("btn", "", 1, 1, 3, 3, panel);
  qel_SetScreen(ScreenOf("screen", {panel}), 0);
  ClearDrawRecords();
  Frame(2, 2);
  for (const TDrawRecord& r : DrawRecords()) EXPECT_NE(r.op, DrawOp::kImageRect);
}

}  // namespace
