// Text fields: an editing script with its carets and report, the rules of who has the keyboard
// and the mouse, scrolling, the caret's blink, search fields and the drawing.
#include "gui/widgets/text_field.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/panel.h"
#include "gui/core/screen.h"
#include "gui/widgets/button.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "support/gui_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::Posted;
using Events = std::vector<Posted>;

constexpr int kLeft = 37, kRight = 39, kEnd = 35, kHome = 36, kBackspace = 8, kDelete = 46,
              kEnter = 13, kTab = 9, kEscape = 27;

void Hit(int key) {
  InjectKey(key, true);
  InjectKey(key, false);
}

void Type(const std::u32string& text) {
  for (char32_t c : text) InjectChar(c);
}

Posted Report(const std::string& text, const std::string& source = "txt") {
  return {qel_TEvent::GADGETACTION, source, 0, 0, 0, text};
}

// A field at (100, 100), 200 x 22, in the panel; text is measured in the built-in font, 7 pixels
// a character.
class TextField : public vqtest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    field = qel_CreateTextField("txt", "", 100, 100, 200, 22, 0, panel);
  }
  // A frame with the button up and the mouse over the field.
  void Step() { Frame(150, 110); }
  qel_TTextField* field = nullptr;
};

TEST_F(TextField, AnEditScriptMovesTheCaretAndEnterReportsTheTextOnce) {
  Type(U"typed before");
  Frame(110, 110, true);  // the press starts input and drops what was typed before it
  EXPECT_EQ(field->gMode, qel_TTextField::INPUT_MODE);
  EXPECT_EQ(qel_Context().gActiveGadget, field);
  Step();
  EXPECT_EQ(qel_Context().gActiveGadget, field);  // released inside: it keeps the mouse
  struct Edit {
    std::u32string chars;
    int key;
    std::string text;
    int caret;
  };
  const Edit script[] = {
      {U"abc", 0, "abc", 3},
      {U"", kHome, "abc", 0},
      {U"x", 0, "xabc", 1},
      {U"", kBackspace, "abc", 0},
      {U"", kBackspace, "abc", 0},
      {U"", kDelete, "bc", 0},
      {U"", kEnd, "bc", 2},
      {U"", kRight, "bc", 2},
      {U"", kLeft, "bc", 1},
      {U"\x01\t", 0, "bc", 1},
      {U"\u00e9\u20ac", 0, "b\u00e9\u20acc", 3},
      {U"", kBackspace, "b\u00e9c", 2},
      {U"", kEscape, "b\u00e9c", 2},
  };
  for (const Edit& e : script) {
    SCOPED_TRACE(e.text);
    Type(e.chars);
    if (e.key) Hit(e.key);
    Step();
    EXPECT_EQ(field->GetText(), e.text);
    EXPECT_EQ(field->gCursor, e.caret);
  }
  EXPECT_EQ(DrainPosted(), Events{});

  // Enter reports; what was typed in the same frame still goes in, after the report.
  Hit(kEnter);
  Hit(kTab);
  Type(U"!");
  Step();
  EXPECT_EQ(DrainPosted(), Events{Report("b\u00e9c")});
  EXPECT_EQ(field->GetText(), "b\u00e9!c");
  EXPECT_EQ(field->gMode, qel_TTextField::IDLE_MODE);
  EXPECT_EQ(field->gState, qel_TGadget::IDLE_STATE);
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
  EXPECT_EQ(KeyHit(kTab), 1);  // Tab was not read: Enter had ended input
  EXPECT_EQ(field->gEndKey, kEnter);

  // Idle, the field reads nothing; Tab ends input as Enter does.
  Type(U"zz");
  Step();
  EXPECT_EQ(field->GetText(), "b\u00e9!c");
  EXPECT_EQ(GetChar(), U'z');
  FlushKeys();
  Frame(110, 110, true);
  Step();
  Hit(kTab);
  Step();
  EXPECT_EQ(DrainPosted(), Events{Report("b\u00e9!c")});
  EXPECT_EQ(field->gEndKey, kTab);  // the field tells which key ended input
  field->Deactivate();
  EXPECT_EQ(field->gEndKey, 0);
  DrainPosted();
}

// A slow frame, or a fast hand: every hit of an editing key counted within one frame acts.
TEST_F(TextField, EachHitOfAnEditingKeyActsThoughSeveralComeInOneFrame) {
  Frame(110, 110, true);
  Step();
  Type(U"abcdefgh");
  Step();
  struct Hits {
    int key, times;
    std::string text;
    int caret;
  };
  const Hits script[] = {
      {kBackspace, 3, "abcde", 5}, {kLeft, 4, "abcde", 1}, {kDelete, 2, "ade", 1},
      {kRight, 5, "ade", 3},       {kHome, 2, "ade", 0},   {kEnd, 2, "ade", 3},
  };
  for (const Hits& h : script) {
    SCOPED_TRACE(h.text + " after " + std::to_string(h.times) + " hits of " +
                 std::to_string(h.key));
    for (int i = 0; i < h.times; ++i) Hit(h.key);
    Step();
    EXPECT_EQ(field->GetText(), h.text);
    EXPECT_EQ(field->gCursor, h.caret);
  }
  EXPECT_EQ(DrainPosted(), Events{});
}

TEST_F(TextField, AFieldInInputModeHoldsTheMouseUntilAReleaseOutsideEndsItWithoutAReport) {
  qel_TButton* ok = qel_CreateButton("btn_ok", "OK", 400, 100, 80, 30, panel);
  Frame(110, 110, true);
  Step();
  Type(U"a");
  Step();
  // The first click on the button only ends the input.
  Frame(420, 110, true);
  Frame(420, 110);
  EXPECT_EQ(field->gMode, qel_TTextField::IDLE_MODE);
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
  EXPECT_EQ(DrainPosted(), Events{});
  Frame(420, 110, true);
  Frame(420, 110);
  EXPECT_EQ(DrainPosted().size(), 2u);  // the button's action and select
  (void)ok;

  // A press inside and a release outside end input too.
  Frame(110, 110, true);
  Frame(700, 500, true);
  Frame(700, 500);
  EXPECT_EQ(field->gMode, qel_TTextField::IDLE_MODE);
  EXPECT_EQ(DrainPosted(), Events{});

  // The program starts input itself: nothing is flushed and typing reaches the field at once.
  Type(U"hi");
  field->gMode = qel_TTextField::INPUT_MODE;
  qel_GUI::SetActiveGadget(field);
  Frame(700, 500);
  EXPECT_EQ(field->GetText(), "ahi");

  // Hidden in input mode, it still reads the keyboard but draws nothing.
  field->Hide();
  Type(U"!");
  ClearDrawRecords();
  Frame(700, 500);
  EXPECT_EQ(field->GetText(), "ahi!");
  for (const TDrawRecord& r : vqtest::DrawsOf(DrawOp::kText)) EXPECT_EQ(r.text, "OK");

  // Once its panel is no longer shown, the GUI lets go of it and its input ends.
  field->Show();
  qel_SetScreen(qel_CreateScreen("screen_other", ""), 0);
  Frame(700, 500);
  EXPECT_EQ(field->gMode, qel_TTextField::IDLE_MODE);
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
}

TEST_F(TextField, SettingTheTextKeepsTheCaretWithinIt) {
  field->SetText("abc");
  field->SetCursor(3);
  field->SetText("");
  EXPECT_EQ(field->gCursor, 0);
  EXPECT_EQ(field->gCX, 0);
  field->SetText("xyz");
  field->SetCursor(9);
  EXPECT_EQ(field->gCursor, 3);
  field->SetText("x");
  Frame(110, 110, true);  // the press puts the caret at the start
  Frame(700, 500, true);  // and follows the pointer while held: past the end
  EXPECT_EQ(field->gCursor, 1);
  Step();
  Type(U"q");
  Hit(kRight);
  Step();
  EXPECT_EQ(field->GetText(), "xq");
  EXPECT_EQ(field->gCursor, 2);
  field->RemoveText(-5, 1);
  EXPECT_EQ(field->GetText(), "q");
  field->RemoveText(1, 0);
  field->RemoveText(0, 99);
  EXPECT_EQ(field->GetText(), "");
  EXPECT_EQ(qel_CreateTextField("", "", 0, 0, 10, 10, 0, panel), nullptr);
}

TEST_F(TextField, ALongTextScrollsToKeepTheCaretInViewAndAClickFindsTheNearestBoundary) {
  field->SetDimensions(100, 22);
  Frame(110, 110, true);
  Step();
  Type(U"abcdefghijklmnopqrst");  // 140 pixels
  Step();
  EXPECT_EQ(field->gCX, 140);
  EXPECT_EQ(field->gTX, -45);  // the caret line 3 pixels inside the right edge
  Hit(kHome);
  Step();
  EXPECT_EQ(field->gTX, 0);
  Hit(kEnd);
  Step();
  // With the text scrolled by 45, the pointer at 159 is 101 pixels into it: between the
  // boundaries at 98 and 105, nearer 98; at 160 it lies 102 in, nearer 105.
  Frame(159, 110, true);
  EXPECT_EQ(field->gCursor, 14);
  Frame(160, 110, true);
  EXPECT_EQ(field->gCursor, 15);
  // At the field's left edge, 43 pixels into the scrolled text: the caret goes to 6 and the
  // text scrolls back to show it at the home position.
  Frame(101, 110, true);
  EXPECT_EQ(field->gCursor, 6);
  EXPECT_EQ(field->gTX, -42);
}

// A long text made shorter with Backspace from its end, and with Delete from a caret near its
// start: the caret stays in view, and no room is left after the text while some of it is
// hidden before the left edge, so the field looks empty only when it is.
TEST_F(TextField, AShorterTextScrollsBackSoTheFieldLooksEmptyOnlyWhenItIs) {
  field->SetDimensions(100, 22);  // the caret stays within 95 pixels
  Frame(110, 110, true);
  Step();
  auto hit = [&](int key, int times) {
    for (int i = 0; i < times; ++i) {
      Hit(key);
      Step();
      SCOPED_TRACE(std::to_string(key) + " hit " + std::to_string(i + 1) + " times, text " +
                   field->GetText());
      const int p = field->gCX + field->gTX;
      EXPECT_GE(p, 0);
      EXPECT_LE(p, 95);
      if (field->gTX < 0) {
        EXPECT_GE(7 * field->Length() + field->gTX, 95);
      }
    }
  };
  Type(U"abcdefghijklmnopqrst");  // 140 pixels
  Step();
  ASSERT_EQ(field->gTX, -45);
  hit(kBackspace, 20);
  EXPECT_EQ(field->GetText(), "");
  EXPECT_EQ(field->gTX, 0);

  Type(U"abcdefghijklmnopqrst");
  Step();
  hit(kLeft, 15);
  ASSERT_LT(field->gTX, 0);
  hit(kDelete, 15);
  EXPECT_EQ(field->GetText(), "abcde");
  EXPECT_EQ(field->gTX, 0);
}

TEST_F(TextField, TheCaretShowsForHalfOfEverySecondAfterAnEdit) {
  int32_t now = 10000;
  SetClockSource([&now] { return now; });
  Frame(110, 110, true);
  Step();
  Type(U"ab");
  Step();
  auto caret_shown = [&](int32_t at) {
    now = at;
    ClearDrawRecords();
    field->Render(0, 0);
    return !vqtest::DrawsOf(DrawOp::kLine).empty();
  };
  EXPECT_TRUE(caret_shown(10000));
  EXPECT_TRUE(caret_shown(10499));
  EXPECT_FALSE(caret_shown(10500));
  EXPECT_FALSE(caret_shown(10999));
  EXPECT_TRUE(caret_shown(11000));
  const TDrawRecord line = vqtest::DrawsOf(DrawOp::kLine)[0];
  EXPECT_FLOAT_EQ(line.x, 100 + 14 + 2);
  EXPECT_FLOAT_EQ(line.y, 102);
  EXPECT_FLOAT_EQ(line.y2, 118);
  EXPECT_EQ(line.state.red + line.state.green + line.state.blue, 0);
  field->gMode = qel_TTextField::IDLE_MODE;
  EXPECT_FALSE(caret_shown(11000));
  SetClockSource(nullptr);
}

TEST_F(TextField, TheSkinTextAndClipOfPlainAndSearchFields) {
  field->SetText("Hello");
  field->SetTextColour(10, 20, 30, 0, 0);
  ClearDrawRecords();
  field->Render(0, 0);
  const auto& skin = qel_TTextField::gImage().gImage;
  ASSERT_EQ(vqtest::DrawsOf(skin[0]).size(), 1u);
  EXPECT_FLOAT_EQ(vqtest::DrawsOf(skin[8])[0].x, 295);
  auto text = vqtest::DrawsOf(DrawOp::kText);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_FLOAT_EQ(text[0].x, 102);
  EXPECT_FLOAT_EQ(text[0].y, 103);
  EXPECT_EQ(text[0].state.viewport_x, 102);
  EXPECT_EQ(text[0].state.viewport_w, 196);
  EXPECT_EQ(text[0].state.viewport_h, 18);
  EXPECT_EQ(text[0].state.red, 10);

  field->gSearch = 1;
  ClearDrawRecords();
  field->Render(0, 0);
  auto icon = vqtest::DrawsOf(qel_TTextField::gSearchImage());
  ASSERT_EQ(icon.size(), 1u);
  EXPECT_FLOAT_EQ(icon[0].x, 284);
  EXPECT_FLOAT_EQ(icon[0].y, 106);
  EXPECT_EQ(vqtest::DrawsOf(DrawOp::kText)[0].state.viewport_w, 180);
}

TEST_F(TextField, AFieldAtTheFarEndOfTheScreenRangeDrawsThereWithoutWrappingRound) {
  field->SetText("Far");
  for (int search : {0, 1}) {
    field->gSearch = search;
    ClearDrawRecords();
    field->Render(2147483647.0f, 2147483647.0f);
    auto text = vqtest::DrawsOf(DrawOp::kText);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_GT(text[0].x, 2e9f);
    EXPECT_GT(text[0].y, 2e9f);
    EXPECT_EQ(text[0].state.viewport_x, 800);  // wholly right of the screen's clip
    EXPECT_EQ(text[0].state.viewport_w, 0);
  }
}

TEST_F(TextField, ASearchFieldsIconEndsInputOnReleaseWithoutMovingTheCaret) {
  field->gSearch = 1;
  field->SetText("abc");
  Frame(110, 110, true);
  Frame(110, 110);
  Hit(kEnd);
  Frame(150, 110);
  EXPECT_EQ(qel_Context().gCursorType, 3);  // the caret over the text
  Frame(290, 110);
  EXPECT_EQ(qel_Context().gCursorType, 1);  // a control over the icon (x 283..295)
  Frame(290, 110, true);
  EXPECT_EQ(field->gCursor, 3);
  EXPECT_EQ(qel_Context().gCursorType, 2);
  Frame(290, 110);
  EXPECT_EQ(DrainPosted(), Events{Report("abc")});
  EXPECT_EQ(field->gMode, qel_TTextField::IDLE_MODE);
}

// A parent that takes its field's text in place of the report.
struct Holder : qel_TGadget, qel_TSearchHolder {
  void Search(const std::string& text) override { searched.push_back(text); }
  std::vector<std::string> searched;
};

TEST_F(TextField, AParentThatSearchesTakesTheTextInPlaceOfTheReport) {
  auto* holder = qel_NewGadget<Holder>();
  holder->PopulateGadget("pan_search", 400, 300, 300, 100, panel);
  qel_TTextField* search = qel_CreateTextField("pan_search:Search", "", 50, 5, 245, 20, 1, holder);
  Frame(460, 310, true);
  Frame(460, 310);
  Type(U"ship");
  Frame(460, 310);
  Hit(kEnter);
  Frame(460, 310);
  EXPECT_EQ(holder->searched, std::vector<std::string>{"ship"});
  EXPECT_EQ(DrainPosted(), Events{});
  EXPECT_EQ(search->gMode, qel_TTextField::IDLE_MODE);
}

}  // namespace
