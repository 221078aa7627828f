// Label wrapping, alignment and drawing, measured in the built-in font (7 x 13 per character).
#include "gui/widgets/label.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "platform/graphics.h"
#include "support/gui_support.h"

namespace {

using vqtest::GuiTest;
using Lines = std::vector<std::string>;
using Offsets = std::vector<int>;

// The 7 x 13 metrics are asserted first because every offset in the table is derived from them:
// for example "aaa bbb" is 7 characters, 49 pixels, so it fits a width of 49 but wraps at 48.
TEST_F(GuiTest, LabelsWrapOnSpacesAndPlaceTheirLinesByTheirAlignments) {
  SetImageFont(nullptr);
  ASSERT_EQ(TextWidth("a"), 7);
  ASSERT_EQ(TextHeight("yY"), 13);
  // Each case gives the text and the label's width, height and alignments. lines is the expected
  // wrapped text, and tx and ty are the per-line offsets the label stores. For "no width, right,
  // inset", 0 - 21 - 2 gives -23, with the 2-pixel inset that background 1 adds.
  struct Case {
    const char* what;
    const char* text;
    int w, h, xalign, yalign, background;
    Lines lines;
    Offsets tx, ty;
  } cases[] = {
      {"empty", "", 100, 40, 0, 0, 0, {""}, {0}, {0}},
      {"no width: no wrap, centred on the left edge", "a b", 0, 40, 1, 0, 0, {"a b"}, {-10}, {0}},
      {"no width, right", "a b", 0, 40, 2, 0, 0, {"a b"}, {-21}, {0}},
      {"no width, right, inset", "a b", 0, 40, 2, 0, 1, {"a b"}, {-23}, {2}},
      {"exactly as wide", "aaa bbb", 49, 40, 0, 0, 0, {"aaa bbb"}, {0}, {0}},
      {"a pixel narrower", "aaa bbb", 48, 40, 0, 0, 0, {"aaa", "bbb"}, {0, 0}, {0, 16}},
      {"a long word, centred", "abcdefghijkl", 40, 40, 1, 0, 0, {"abcdefghijkl"}, {-22}, {0}},
      {"a long word, right", "abcdefghijkl", 40, 40, 2, 0, 0, {"abcdefghijkl"}, {-44}, {0}},
      {"two spaces kept", "a  b", 100, 40, 0, 0, 0, {"a  b"}, {0}, {0}},
      {"a leading space dropped", " a", 100, 40, 0, 0, 0, {"a"}, {0}, {0}},
      {"a trailing space that no longer fits",
       "aaa bbb ",
       49,
       40,
       0,
       2,
       0,
       {"aaa bbb", ""},
       {0, 0},
       {11, 27}},
      {"no room at all", "a b c", 3, 40, 0, 0, 1, {"a", "b", "c"}, {2, 2, 2}, {2, 18, 34}},
      {"inset left and top", "ab", 100, 40, 0, 0, 1, {"ab"}, {2}, {2}},
      {"inset right and bottom", "ab", 100, 40, 2, 2, 1, {"ab"}, {84}, {25}},
      {"centres ignore the inset", "ab", 100, 40, 1, 1, 1, {"ab"}, {43}, {14}},
      {"three lines in the middle",
       "aaa bbb ccc",
       30,
       25,
       0,
       1,
       0,
       {"aaa", "bbb", "ccc"},
       {0, 0, 0},
       {-9, 7, 23}},
      {"alignments outside 0 to 2", "ab", 100, 40, 3, 7, 1, {"ab"}, {0}, {0}},
  };
  // The offsets are checked only after SetBackground, so the inset cases pass only if that call
  // lays the label out again.
  for (const Case& c : cases) {
    qel_TLabel* label = qel_CreateLabel("lbl", c.text, 0, 0, c.w, c.h, c.xalign, c.yalign, nullptr);
    label->SetBackground(c.background);
    EXPECT_EQ(label->gText, c.lines) << c.what;
    EXPECT_EQ(label->gTX, c.tx) << c.what;
    EXPECT_EQ(label->gTY, c.ty) << c.what;
    // GetText returns the text as given, so " a" reads back with its leading space although its
    // only line is "a".
    EXPECT_EQ(label->GetText(), c.text) << c.what;
  }
}

// Swaps the global font just long enough to measure, then restores the built-in font that the rest
// of the test measures in.
int WidthIn(const TImageFont& font, const std::string& text) {
  SetImageFont(font);
  int width = TextWidth(text);
  SetImageFont(nullptr);
  return width;
}

TEST_F(GuiTest, ALabelLaysItselfOutAgainWhenItsSizeOrFontChanges) {
  // The font is added as "Big", fetched as "big" and set as "BIG", so these checks also show that
  // font names match regardless of case.
  qel_AddFont("Big", "trebucbd.ttf", 30);
  TImageFont big = qel_GetFont("big");
  ASSERT_TRUE(big);
  qel_TLabel* label = qel_CreateLabel("lbl", "aaa bbb ccc", 10, 10, 30, 60, 2, 0, nullptr);
  // At width 30, each 21-pixel word fits alone but two words with a space (49) do not, so the text
  // takes three lines.
  ASSERT_EQ(label->gText.size(), 3u);
  label->SetDimensions(200, 60);
  EXPECT_EQ(label->gText, Lines{"aaa bbb ccc"});
  label->SetFont("BIG");
  EXPECT_EQ(label->gFont, big);
  // The expected count comes from measuring the TrueType font, because its widths are not fixed
  // numbers here.
  EXPECT_EQ(label->gText.size(), WidthIn(big, "aaa bbb ccc") <= 200 ? 1u : 2u);
  // With xalign 2 and no background, the first line ends exactly at the right edge, 200.
  EXPECT_EQ(label->gTX[0], 200 - WidthIn(big, label->gText[0]));
  EXPECT_EQ(label->GetText(), "aaa bbb ccc");
}

TEST_F(GuiTest, ALabelDrawsItsBackgroundThenItsLinesAndNothingWhenHidden) {
  qel_TLabel* label = qel_CreateLabel("lbl", "aaa bbb", 10, 20, 30, 40, 0, 0, nullptr);
  label->SetBackground(1);
  label->SetColour(1, 2, 3, 0, 0);
  label->SetAlpha(0.25f, 0, 0);
  label->SetTextColour(4, 5, 6, 0, 0);
  label->SetTextAlpha(0.75f, 0, 0);
  label->gX = 10.7f;
  ClearDrawRecords();
  label->Render(100.5f, 0);
  const auto& r = DrawRecords();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].op, DrawOp::kRect);
  EXPECT_EQ(r[0].x, 111);  // trunc(10.7 + 100.5)
  EXPECT_EQ(r[0].width, 30);
  EXPECT_EQ(r[0].state.blue, 3);
  EXPECT_FLOAT_EQ(r[0].state.alpha, 0.25f);
  EXPECT_EQ(r[1].text, "aaa");
  // 111 plus the 2-pixel inset from background 1; y is 20 + 2, and the second line is one 16-pixel
  // step lower, at 38.
  EXPECT_EQ(r[1].x, 113);
  EXPECT_EQ(r[1].y, 22);
  EXPECT_EQ(r[2].text, "bbb");
  EXPECT_EQ(r[2].y, 38);
  EXPECT_EQ(r[2].state.green, 5);
  EXPECT_FLOAT_EQ(r[2].state.alpha, 0.75f);

  label->Hide();
  ClearDrawRecords();
  label->Render(0, 0);
  EXPECT_TRUE(DrawRecords().empty());
}

}  // namespace
