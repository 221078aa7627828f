// Buttons: their event sequences, kinds, hit areas and captions.
#include "gui/widgets/button.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/panel.h"
#include "gui/core/screen.h"
#include "gui/widgets/label.h"
#include "gui/widgets/text_field.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "support/gui_support.h"
#include "support/test_support.h"

namespace {

using vqtest::DrainEvents;
using vqtest::Frame;
using vqtest::GuiTest;
using Events = std::vector<std::string>;

std::string Icon() {
  return vqtest::Fixture("gui/Skin/Panels/options/close.png");  // 16 x 16
}

class Buttons : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    panel = qel_CreatePanel("pan", 0, 0, 400, 300, nullptr);
    ok = qel_CreateButton("btn_ok", "OK", 10, 10, 100, 30, panel);
    start = qel_CreateScreen("screen_start", "");
    start->AddPanel(panel);
    qel_SetScreen(start, 0);
  }
  qel_TPanel* panel = nullptr;
  qel_TButton* ok = nullptr;
  qel_TScreen* start = nullptr;
};

TEST_F(Buttons, APressPostsActionEveryHeldFrameAndOneSelectOnReleaseWhereverThePointerIs) {
  Frame(20, 20, true);
  for (int i = 0; i < 3; ++i) Frame(20, 20, true);
  Frame(20, 20);
  EXPECT_EQ(DrainEvents(),
            (Events{"GadgetAction btn_ok", "GadgetAction btn_ok", "GadgetAction btn_ok",
                    "GadgetAction btn_ok", "GadgetSelect btn_ok"}));
  EXPECT_EQ(ok->gState, qel_TGadget::MOUSERELEASE_STATE);
  Frame(20, 20);
  EXPECT_EQ(ok->gState, qel_TGadget::MOUSEOVER_STATE);

  Frame(20, 20, true);
  Frame(350, 250, true);  // dragged off: no cancel
  Frame(350, 250);
  EXPECT_EQ(DrainEvents(),
            (Events{"GadgetAction btn_ok", "GadgetAction btn_ok", "GadgetSelect btn_ok"}));
  Frame(350, 250);
  EXPECT_EQ(ok->gState, qel_TGadget::IDLE_STATE);

  // Hidden while held, it still acts and is released; hidden and not pressed, it does nothing.
  Frame(20, 20, true);
  ok->Hide();
  Frame(20, 20, true);
  Frame(20, 20);
  EXPECT_EQ(DrainEvents(), (Events{"GadgetAction btn_ok", "Hide btn_ok", "GadgetAction btn_ok",
                                   "GadgetSelect btn_ok"}));
  Frame(20, 20, true);
  Frame(20, 20);
  EXPECT_EQ(DrainEvents(), Events{});
}

TEST_F(Buttons, ATapBetweenTwoFramesIsAWholeClick) {
  Frame(20, 20);
  DrainEvents();
  // Pressed and let go before the frame read the mouse, as a touchpad tap is.
  InjectMouseButton(1, true);
  InjectMouseButton(1, false);
  qel_Refresh();
  PollSystem();
  qel_Refresh();
  EXPECT_EQ(DrainEvents(), (Events{"GadgetAction btn_ok", "GadgetSelect btn_ok"}));
}

// The click's handler may give the mouse to another gadget at once, as the message box does to
// its text field; the caption, let go a frame after its button, leaves that gadget the mouse.
TEST_F(Buttons, TheCaptionLetGoAfterItsButtonLeavesTheActiveGadgetAlone) {
  qel_TTextField* field = qel_CreateTextField("txt", "", 10, 100, 200, 24, 0, panel);
  Frame(20, 20, true);
  Frame(20, 20);
  EXPECT_EQ(DrainEvents(), (Events{"GadgetAction btn_ok", "GadgetSelect btn_ok"}));
  EXPECT_EQ(ok->gLabel->gState, qel_TGadget::MOUSEDOWN_STATE);
  field->gMode = qel_TTextField::INPUT_MODE;
  qel_GUI::SetActiveGadget(field);
  // Away from the panel the field reads the keys only while it holds the mouse.
  InjectChar('a');
  Frame(500, 400);
  EXPECT_EQ(ok->gLabel->gState, qel_TGadget::MOUSERELEASE_STATE);
  EXPECT_EQ(qel_Context().gActiveGadget, field);
  InjectChar('b');
  Frame(500, 400);
  EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(Buttons, ALinkedButtonSelectsAndThenSwitchesTheScreen) {
  qel_TScreen* options = qel_CreateScreen("screen_Options", "");
  options->AddPanel(panel);
  ok->SetNameLink("SCREEN_OPTIONS");
  ok->SetNameLink("screen_none");  // no such screen: the link stays
  ok->SetNameLink("");
  EXPECT_EQ(ok->gLink, options);
  Frame(20, 20, true);
  Frame(20, 20);
  EXPECT_EQ(qel_ScreenName(), "screen_Options");  // already current when the program polls
  EXPECT_EQ(DrainEvents(),
            (Events{"GadgetAction btn_ok", "GadgetSelect btn_ok", "SetScreen btn_ok"}));
  EXPECT_EQ(qel_EventExtra(), options);
}

TEST_F(Buttons, TheCaptionLabelIsUpdatedFirstAndNamesTheMouseOver) {
  Frame(20, 20);
  EXPECT_EQ(DrainEvents(true), Events{"MouseOver btn_ok:Label"});
  EXPECT_EQ(qel_Context().gCursorType, 1);
  ASSERT_NE(ok->gLabel, nullptr);
  EXPECT_EQ(ok->gLabel->gParent, ok);
  EXPECT_EQ(ok->gLabel->GetText(), "OK");
  EXPECT_EQ(ok->gLabel->gXAlign, 1);
  EXPECT_EQ(ok->gLabel->gYAlign, 1);
}

TEST_F(Buttons, CaptionsFontsColoursAndAlphas) {
  qel_AddFont("Default", "trebucbd.ttf", 14);
  qel_AddFont("Large", "goodtime.ttf", 24);
  qel_TButton* b = qel_CreateButton("btn_b", "Go", 0, 100, 120, 30, panel);
  b->SetText("A longer caption");
  b->SetDimensions(300, 60);  // the caption keeps the rectangle it was made with
  EXPECT_EQ(b->gLabel->gW, 120);
  EXPECT_EQ(b->gLabel->GetText(), "A longer caption");
  b->SetFont("large");
  EXPECT_EQ(b->gLabel->gFont, qel_GetFont("Large"));
  EXPECT_EQ(b->gFont, qel_GetFont("Default"));  // the tool tip's font stays
  b->SetTextColour(1, 2, 3, 0, 0);
  EXPECT_EQ(b->gLabel->gTextColour, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(b->gTextColour, (std::array<int, 3>{1, 2, 3}));

  qel_TButton* img = qel_CreateImageButton("btn_img", Icon(), 0, 0, 0, 0, panel);
  img->SetText("ignored");
  img->SetTextColour(9, 9, 9, 0, 0);
  img->SetFont("large");
  EXPECT_EQ(img->gLabel, nullptr);
  EXPECT_TRUE(img->gChildren.empty());

  vqtest::TempDir dir;
  ASSERT_TRUE(CreateDir(dir / "graphics"));
  ASSERT_TRUE(SavePixmapPNG(CreatePixmap(15, 15), dir / "graphics/button.png"));
  qel_LoadSkin(dir.path().substr(0, dir.path().size() - 1));
  b->SetAlpha(0.5f, 0, 0);
  ClearDrawRecords();
  b->Render(0, 0);
  const auto& r = DrawRecords();
  ASSERT_GE(r.size(), 10u);
  EXPECT_EQ(r.front().image, qel_TButton::gImage().gImage[0].get());
  EXPECT_FLOAT_EQ(r.front().state.alpha, 0.5f);  // the skin is faded
  EXPECT_EQ(r.back().op, DrawOp::kText);
  EXPECT_FLOAT_EQ(r.back().state.alpha, 1.0f);  // the caption is not
}

TEST_F(Buttons, ImageAndCircleButtons) {
  qel_TButton* fit = qel_CreateImageButton("btn_fit", Icon(), 200, 10, 0, 0, panel);
  EXPECT_EQ(fit->gW, 16);
  EXPECT_EQ(fit->gH, 16);
  qel_TButton* wide = qel_CreateImageButton("btn_wide", Icon(), 200, 50, 40, 0, panel);
  EXPECT_EQ(wide->gW, 40);
  EXPECT_EQ(wide->gH, 16);
  EXPECT_EQ(wide->gImgX, 212);  // centred: 200 + 20 - 8
  EXPECT_EQ(wide->gImgY, 50);
  wide->MoveGadget(10, 0);  // the image stays until the next layout
  EXPECT_EQ(wide->gImgX, 212);
  wide->PositionGadget(210, 50);
  EXPECT_EQ(wide->gImgX, 222);

  qel_TButton* circle = qel_CreateCircleButton("btn_circle", Icon(), 100, 100, 10, panel);
  EXPECT_EQ(circle->gW, 20);
  EXPECT_EQ(circle->gBackground, 0);
  Frame(107, 107);  // 9.9 from the centre
  EXPECT_EQ(circle->gState, qel_TGadget::MOUSEOVER_STATE);
  Frame(110, 100);  // exactly on the circle
  EXPECT_EQ(circle->gState, qel_TGadget::IDLE_STATE);
  circle->SetTopLeft(100, 100);
  EXPECT_EQ(circle->gX, 110);
  EXPECT_EQ(circle->gY, 110);
  EXPECT_EQ(circle->gImgX, 102);  // centred on the circle: 110 - 8
  qel_TButton* huge = qel_CreateCircleButton("btn_huge", Icon(), 0, 0, 1 << 30, panel);
  EXPECT_EQ(huge->gW, static_cast<float>(INT32_MAX));  // twice the radius, kept in range

  std::vector<std::string> debug;
  qel_SetDebugOutput([&](const std::string& line) { debug.push_back(line); });
  qel_TButton* none = qel_CreateImageButton("btn_none", "no_such.png", 300, 200, 0, 20, panel);
  EXPECT_EQ(debug, Events{"Null image, matey!"});
  EXPECT_EQ(none->gW, 0);  // keeps the size it was given
  EXPECT_EQ(none->gH, 20);
  Frame(300, 210, true);  // and still takes the mouse
  EXPECT_EQ(qel_Context().gActiveGadget, none);
  Frame(300, 210);
  none->SetImage(nullptr);
  EXPECT_EQ(none->gButtonImage, nullptr);

  EXPECT_EQ(qel_CreateButton("", "x", 0, 0, 1, 1, nullptr), nullptr);
  EXPECT_EQ(qel_CreateImageButton("", Icon(), 0, 0, 1, 1, nullptr), nullptr);
  EXPECT_EQ(qel_CreateCircleButton("", Icon(), 0, 0, 1, nullptr), nullptr);
  EXPECT_NE(qel_TButton::Create("", "x", 0, 0, 1, 1, nullptr), nullptr);
}

}  // namespace
