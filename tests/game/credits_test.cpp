#include "game/credits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/embedded_files.h"
#include "common/globals.h"
#include "game/game_globals.h"
#include "platform/system.h"
#include "race/screen_message.h"

namespace {

TEST(Credits, LinesOfEightBitText) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},            // CR LF, and no empty line after the last end
      {"a\rb\n", {"ab"}},                    // a lone CR is dropped
      {std::string("a\0b", 3), {"a", "b"}},  // a zero byte ends a line
      {"a\nb", {"a", "b"}},                  // the last line needs no end
      {"\r\n\nx", {"", "", "x"}},            // empty lines stay
      {"Caf\xE9", {"Caf\xC3\xA9"}},          // byte 0xE9 is U+00E9
      {"", {}},
  };
  for (const Case& c : cases) {
    StreamPtr s = MemoryStream(c.bytes.data(), c.bytes.size());
    std::vector<std::string> lines;
    ReadCreditLines(*s, lines);
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
}

TEST(Credits, TheEmbeddedTextOrTheEndOfTheProgram) {
  RegisterEmbeddedFiles();
  credits.clear();
  EXPECT_EQ(LoadCredits(), 0);
  ASSERT_EQ(credits.size(), 19u);
  EXPECT_EQ(credits[0], "");
  credits.clear();

  std::string notice;
  int ended = -1;
  SetNotifyHook([&](const std::string& text, bool critical) {
    if (critical) notice = text;
  });
  SetEndProgramHook([&](int status) { ended = status; });
  testing::internal::CaptureStderr();
  LoadCredits("incbin::Inc/NoCredits.txt");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not open file: Credits.txt\n");
  SetNotifyHook(nullptr);
  SetEndProgramHook(nullptr);
  EXPECT_EQ(notice, "Could not open file: Credits.txt");
  EXPECT_EQ(ended, 255);
  EXPECT_TRUE(credits.empty());
}

class CreditsRoll : public testing::Test {
 protected:
  void SetUp() override {
    TScreenMessage::DropList();
    lastcredittime = creditindex = 0;
    screenW = 800;
    screenH = 600;
  }
  void TearDown() override {
    TScreenMessage::DropList();
    credits.clear();
    lastcredittime = creditindex = 0;
  }
  // The texts of the messages made so far.
  static std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const TScreenMessage& m : TScreenMessage::Messages()) texts.push_back(m.message);
    return texts;
  }
};

TEST_F(CreditsRoll, ALineOnceMoreThanFiveSecondsHavePassedThenFromTheTopAgain) {
  credits = {"", "one", "two"};
  struct Step {
    int now;
    std::vector<std::string> shown;
  } steps[] = {
      {5000, {}},    // exactly 5000 ms: not yet
      {5001, {""}},  // the empty first line takes its turn
      {10001, {""}},
      {10002, {"", "one"}},
      {15003, {"", "one", "two"}},
      {20004, {"", "one", "two", ""}},  // after the last line, the first again
  };
  for (const Step& s : steps) {
    gMillisecs = s.now;
    EXPECT_EQ(DoCredits(), 0);
    EXPECT_EQ(Shown(), s.shown) << s.now;
  }
  const TScreenMessage& m = TScreenMessage::Messages()[1];
  EXPECT_EQ(m.x, 400);
  EXPECT_EQ(m.y, 522);
  EXPECT_EQ(m.delaytime, 3000);
  EXPECT_FLOAT_EQ(m.scl, 0.8f);
  // An odd width loses its half pixel.
  screenW = 1025;
  gMillisecs = 30000;
  DoCredits();
  EXPECT_EQ(TScreenMessage::Messages().back().x, 512);
  EXPECT_EQ(TScreenMessage::Messages().back().message, "one");
}

TEST_F(CreditsRoll, AnEmptyListShowsEmptyMessagesAndReadsNothingOutside) {
  for (int now : {5001, 10002}) {
    gMillisecs = now;
    DoCredits();
    EXPECT_EQ(creditindex, 0);
    EXPECT_EQ(lastcredittime, now);
  }
  EXPECT_EQ(Shown(), (std::vector<std::string>{"", ""}));
}

}  // namespace
