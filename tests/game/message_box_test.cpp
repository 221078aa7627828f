// The message box: how one pass weighs Enter, Escape and the buttons, the text field, the
// message's item and a box without its gadgets.
#include "game/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "support/front_end_support.h"

namespace {

using vqtest::FrontEndTest;
using vqtest::PressKey;

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kTab = 9;

class MessageBoxTest : public FrontEndTest {
 protected:
  // The pointer moves onto the gadget in one frame and presses in the next.
  void Press(const qel_TGadget* g) {
    Then([g] {
      auto [x, y] = vqtest::ScreenMiddle(g);
      InjectMouseMove(x, y);
    });
    Then([] { InjectMouseButton(1, true); });
  }
  void Release() { InjectMouseButton(1, false); }
};

TEST_F(MessageBoxTest, WithinOnePassEscapeOutweighsEnterAndAButtonOutweighsBoth) {
  // Enter and Escape in one pass: No.
  InjectMouseMove(5, 5);
  PressKey(kEnter);  // from before the box: flushed
  Then([] {
    PressKey(kEnter);
    PressKey(kEscape);
  });
  EXPECT_EQ(DoMessage("CMESSAGE_QUITRACE", kQuestion), 0);
  EXPECT_EQ(frames_, 1);

  // Escape in the pass that releases Yes: Yes.
  Press(btn_MessageBox_Yes);
  Then([this] { Release(); });
  Then([] { PressKey(kEscape); });
  int frames = frames_;
  EXPECT_EQ(DoMessage("CMESSAGE_QUITRACE", kQuestion, "", "Go", "Stay"), 1);
  EXPECT_EQ(frames_ - frames, 4);
  EXPECT_EQ(btn_MessageBox_Yes->gLabel->GetText(), "Go");
  EXPECT_EQ(btn_MessageBox_No->gLabel->GetText(), "Stay");

  // Afterwards the pop-ups are closed and nothing is left on the queue.
  EXPECT_TRUE(qel_Context().gPopUps.empty());
  EXPECT_EQ(qel_EventQueueSize(), 0);
}

TEST_F(MessageBoxTest, TheEnterThatEndsTypingAnswersAndEscapeWhileTypingStillSaysNo) {
  txt_MessageBox_Txt->SetText("");
  InjectChar('Z');  // typed before the box: not in the field
  Then([] {
    InjectChar('A');
    InjectChar('l');
  });
  Then([] { PressKey(kEnter); });
  int frames = frames_;
  EXPECT_EQ(DoMessage("CMESSAGE_NEWRECORD", kNotice, "", "", "", 1), 1);
  EXPECT_EQ(frames_ - frames, 3);  // the Enter is read in the third
  EXPECT_EQ(txt_MessageBox_Txt->GetText(), "Al");
  EXPECT_EQ(txt_MessageBox_Txt->gMode, qel_TTextField::IDLE_MODE);

  // Escape while typing is read once the field is idle; the text stays for the next box.
  Then([] {
    InjectChar('x');
    PressKey(kEscape);
  });
  Then([] { PressKey(kEnter); });
  EXPECT_EQ(DoMessage("CMESSAGE_NEWRECORD", kQuestion, "", "", "", 1), 0);
  EXPECT_EQ(txt_MessageBox_Txt->GetText(), "Alx");
}

// Keys one a frame from the box's first frame on, while the field takes the typing. A key comes
// in as its frame is shown and is read by the next pass. A box that still waits a few frames
// after the last key is answered with its No button.
TEST_F(MessageBoxTest, TheReturnThatEndsTypingAnswersWhereATabOnlyEndsTheTyping) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    int32_t answer;
    int frames;  // drawn until the answer
  };
  const Case cases[] = {
      {"Return", {kEnter}, 1, 2},
      {"Tab, then Return", {kTab, kEnter}, 1, 2},  // the field takes the Tab, the box the Return
      {"Tab, then Escape", {kTab, kEscape}, 0, 2},
      {"Tab alone", {kTab}, 0, 6},
  };
  int give_up = -1;
  EveryFrame([this, &give_up] {
    if (frames_ == give_up) qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_MessageBox_No, 0, 0, 0);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    txt_MessageBox_Txt->SetText("Ace");
    for (int key : c.keys) Then([key] { PressKey(key); });
    const int start = frames_;
    give_up = start + 6;
    EXPECT_EQ(DoMessage("CMESSAGE_NEWRECORD", kNotice, "", "", "", 1), c.answer);
    EXPECT_EQ(frames_ - start, c.frames);
    EXPECT_EQ(txt_MessageBox_Txt->GetText(), "Ace");
    EXPECT_EQ(txt_MessageBox_Txt->gMode, qel_TTextField::IDLE_MODE);
  }
}

// A box answered with the mouse leaves its OK button's caption pressed until the button is next
// updated, in the next box. That box's field still takes every key at once, shown as typed,
// with the pointer anywhere.
TEST_F(MessageBoxTest, AFieldAfterABoxAnsweredByAClickShowsEveryKeyAsItIsTyped) {
  Press(btn_MessageBox_Yes);
  Then([this] { Release(); });
  EXPECT_EQ(DoMessage("CMESSAGE_NAMETOOSHORT", kNotice), 1);

  txt_MessageBox_Txt->SetText("");
  std::vector<std::string> shown;
  auto field_text = [] {
    for (const TDrawRecord& r : DrawRecords())
      if (r.op == DrawOp::kText && r.x > txt_MessageBox_Txt->gX + pan_MessageBoxFore->gX &&
          r.y > txt_MessageBox_Txt->gY + pan_MessageBoxFore->gY &&
          r.y < txt_MessageBox_Txt->gY + pan_MessageBoxFore->gY + txt_MessageBox_Txt->gH)
        return r.text;
    return std::string("none");
  };
  // A frame draws the field before it takes the keys: what it took shows a frame later.
  Then([] { InjectMouseMove(5, 5); });  // off the box
  Then([] {
    for (char c : std::string("Ace")) InjectChar(static_cast<uint32_t>(c));
  });
  Then([] {});
  Then([&] {
    shown.push_back(field_text());
    PressKey(kBackspace);
  });
  Then([] {});
  Then([&] {
    shown.push_back(field_text());
    PressKey(kEnter);
  });
  // A box deaf to the keys is answered by its button, so that the test goes on.
  const int give_up = frames_ + 30;
  EveryFrame([this, give_up] {
    if (frames_ == give_up) qel_CreateEvent(qel_TEvent::GADGETSELECT, btn_MessageBox_Yes, 0, 0, 0);
  });
  EXPECT_EQ(DoMessage("CMESSAGE_NEWRECORD", kNotice, "", "", "", 1), 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"Ace", "Ac"}));
  EXPECT_EQ(txt_MessageBox_Txt->GetText(), "Ac");
}

TEST_F(MessageBoxTest, ANoticeShowsOneCentredOkAndItsItem) {
  Then([this] {
    EXPECT_EQ(lbl_MessageBox_Description->GetText(),
              ReplaceItem(LocaleText("CMESSAGE_DELETE"), "Oval"));
    EXPECT_NE(lbl_MessageBox_Description->GetText().find("Oval"), std::string::npos);
    EXPECT_EQ(btn_MessageBox_Yes->gLabel->GetText(), LocaleText("OK"));
    EXPECT_EQ(btn_MessageBox_Yes->gX,
              static_cast<int>(pan_MessageBoxFore->gW / 2 - btn_MessageBox_Yes->gW / 2));
    EXPECT_NE(btn_MessageBox_No->gHidden, 0);
    EXPECT_NE(txt_MessageBox_Txt->gHidden, 0);
    // The box is centred on the screen and the veil covers it.
    EXPECT_EQ(pan_MessageBoxFore->gX, static_cast<int>(400 - pan_MessageBoxFore->gW / 2));
    EXPECT_EQ(pan_MessageBoxBack->gX, -10);
    EXPECT_EQ(pan_MessageBoxBack->gW, 820);
    PressKey(kEnter);
  });
  EXPECT_EQ(DoMessage("CMESSAGE_DELETE", kNotice, "Oval", "Ignored"), 1);
}

TEST_F(MessageBoxTest, AnItemTakesEveryMarkAndIsNotReadAgain) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"Delete $item?", "Oval", "Delete Oval?"},
      {"$item and $item", "A", "A and A"},
      {"No mark", "A", "No mark"},
      {"Gone: $item.", "", "Gone: ."},
      {"$item", "$item!", "$item!"},
      {"$ite$itemm", "x", "$itexm"},
  };
  for (const auto& [text, item, out] : cases) EXPECT_EQ(ReplaceItem(text, item), out) << text;
}

TEST_F(MessageBoxTest, APressHeldOnTheBoxIsLetGoWhenEnterAnswers) {
  Press(btn_MessageBox_Yes);
  Then([] { PressKey(kEnter); });
  EXPECT_EQ(DoMessage("CMESSAGE_QUITRACE", kQuestion), 1);
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
  Release();
  qel_Refresh();
  EXPECT_EQ(qel_EventQueueSize(), 0);  // no late Yes
}

TEST_F(MessageBoxTest, WithoutItsGadgetsTheBoxStillAnswersToTheKeys) {
  pan_MessageBoxBack = pan_MessageBoxFore = nullptr;
  lbl_MessageBox_Description = nullptr;
  btn_MessageBox_Yes = btn_MessageBox_No = nullptr;
  txt_MessageBox_Txt = nullptr;
  Then([] { PressKey(kEscape); });
  EXPECT_EQ(DoMessage("CMESSAGE_QUITRACE", kQuestion, "", "", "", 1), 0);
  Then([] { PressKey(kEnter); });
  EXPECT_EQ(DoMessage("CMESSAGE_SHIPLOCKED", kNotice), 1);
}

}  // namespace
