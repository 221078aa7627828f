// Screen messages: one waits for the one before it at the same point, how a message fades and
// grows, and when it goes.
#include "race/screen_message.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/globals.h"
#include "platform/graphics.h"
#include "support/test_support.h"

namespace {

constexpr int32_t kT = 50000;

class MessageTest : public testing::Test {
 protected:
  void SetUp() override {
    SetHeadlessDisplay(true);
    ASSERT_TRUE(Graphics(800, 600));
    SetImageFont(nullptr);
    TScreenMessage::DropList();
    gMillisecs = kT;
  }
  void TearDown() override {
    TScreenMessage::DropList();
    EndGraphics();
    SetHeadlessDisplay(false);
    gMillisecs = 0;
  }
  // Draws the frame at game time t: the texts drawn, with their opacity.
  std::vector<std::pair<std::string, float>> Frame(int32_t t) {
    gMillisecs = t;
    ClearDrawRecords();
    TScreenMessage::DrawAll();
    std::vector<std::pair<std::string, float>> out;
    for (const TDrawRecord& r : DrawRecords())
      if (r.op == DrawOp::kText) out.emplace_back(r.text, r.state.alpha);
    return out;
  }
  static std::vector<std::pair<int32_t, int32_t>> Times() {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const TScreenMessage& m : TScreenMessage::Messages())
      out.emplace_back(m.starttime, m.finishtime);
    return out;
  }
};

TEST_F(MessageTest, AMessageWaitsForTheOneJustBeforeItAtTheSamePoint) {
  TScreenMessage::Create(400, 200, "first", 1000, 1);
  TScreenMessage::Create(400, 200, "second", 750, 1);
  Frame(kT);
  EXPECT_EQ(Times(),
            (std::vector<std::pair<int32_t, int32_t>>{{kT, kT + 1000}, {kT + 1500, kT + 2250}}));

  // One at another point in between breaks the chain.
  TScreenMessage::ClearAll();
  gMillisecs = kT;
  TScreenMessage::Create(400, 200, "a", 1000, 1);
  TScreenMessage::Create(10, 20, "b", 1000, 1);
  TScreenMessage::Create(400, 200, "c", 1000, 1);
  Frame(kT);
  EXPECT_EQ(Times()[2].first, kT);

  // The countdown made in one late frame shows one number after another.
  TScreenMessage::ClearAll();
  gMillisecs = kT;
  for (const char* n : {"3", "2", "1"}) TScreenMessage::Create(400, 200, n, 750, 2);
  EXPECT_EQ(Frame(kT + 1).size(), 1u);
  EXPECT_EQ(Times(), (std::vector<std::pair<int32_t, int32_t>>{
                         {kT, kT + 750}, {kT + 1250, kT + 2000}, {kT + 2500, kT + 3250}}));
  EXPECT_EQ(Frame(kT + 1300).at(0).first, "2");
  EXPECT_EQ(Frame(kT + 2600).at(0).first, "1");
  EXPECT_EQ(TScreenMessage::Messages().size(), 1u) << "the ended ones are gone";

  // One that starts just as the one before it ends does not wait.
  TScreenMessage::ClearAll();
  gMillisecs = kT;
  TScreenMessage::Create(400, 200, "a", 1000, 1);
  gMillisecs = kT + 1000;
  TScreenMessage::Create(400, 200, "b", 500, 1);
  EXPECT_EQ(Frame(kT + 1000).size(), 2u);
  EXPECT_EQ(Times(),
            (std::vector<std::pair<int32_t, int32_t>>{{kT, kT + 1000}, {kT + 1000, kT + 1500}}));

  // An empty text draws nothing but still holds up the next one.
  TScreenMessage::ClearAll();
  gMillisecs = kT;
  TScreenMessage::Create(400, 200, "", 1000, 1);
  TScreenMessage::Create(400, 200, "after", 1000, 1);
  EXPECT_TRUE(Frame(kT).empty());
  EXPECT_TRUE(Frame(kT + 1499).empty());
  EXPECT_EQ(Frame(kT + 1500).size(), 1u);
}

TEST_F(MessageTest, AMessageFadesInAndOutAndGrows) {
  TScreenMessage::Create(400, 200, "Plasma", 1500, 0.75f);
  struct Step {
    int32_t at;
    float alpha;
    float scale;
  };
  // d = 15: the fade-in takes the first 375 ms, the fade-out the last 375.
  const Step steps[] = {
      {0, 0, 0.75f},
      {150, 0.4f, 0.8f},
      {374, 374 / 375.0f, 0.75f + 374 / 3000.0f},
      {1000, 374 / 375.0f, 0.75f + 1 / 3.0f},
      {1200, 0.8f, 1.15f},
      {1500, 0, 1.25f},
  };
  for (const Step& s : steps) {
    gMillisecs = kT + s.at;
    ClearDrawRecords();
    TScreenMessage::DrawAll();
    ASSERT_EQ(DrawRecords().size(), 1u) << s.at;
    EXPECT_NEAR(DrawRecords()[0].state.alpha, s.alpha, 1e-5) << s.at;
    EXPECT_NEAR(DrawRecords()[0].state.scale_x, s.scale, 1e-5) << s.at;
  }
  EXPECT_TRUE(Frame(kT + 1501).empty());
  EXPECT_TRUE(TScreenMessage::Messages().empty());
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(GetAlpha(), 1);

  // First drawn after its first quarter, it shows at full strength until its fade-out.
  gMillisecs = kT;
  TScreenMessage::Create(400, 200, "late", 1500, 1);
  EXPECT_EQ(Frame(kT + 800).at(0).second, 1);
  // A short one fades in over 25 ms and has no fade-out.
  TScreenMessage::ClearAll();
  gMillisecs = kT;
  TScreenMessage::Create(400, 200, "short", 50, 1);
  EXPECT_NEAR(Frame(kT + 10).at(0).second, 0.4f, 1e-6);
  EXPECT_NEAR(Frame(kT + 24).at(0).second, 0.96f, 1e-6);
  EXPECT_NEAR(Frame(kT + 50).at(0).second, 0.96f, 1e-6) << "kept to the end";
}

TEST_F(MessageTest, ClearingLogsOnceThereAreMessagesAndDropsTheWaitingOnes) {
  vqtest::LogCapture log;
  TScreenMessage::ClearAll();
  TScreenMessage::DrawAll();
  EXPECT_TRUE(log.lines().empty());
  TScreenMessage::Create(400, 200, "GO!", 750, 2);
  TScreenMessage::ClearAll();
  TScreenMessage::Create(400, 200, "Laser", 1500, 0.75f);
  EXPECT_EQ(Frame(kT).size(), 1u) << "the new one does not wait for a cleared one";
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Create message: GO!", "TScreenMessage.ClearAll",
                                                   "Create message: Laser"}));
}

}  // namespace
