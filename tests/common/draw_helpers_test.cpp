/*
 * Checks the drawing helpers: reading and writing hex colour texts, picking a random colour from a
 * fixed table of eight, and drawing aligned text through a headless display whose draw records
 * show the position and state of each draw. The colour tests need no display; the drawing tests
 * share the fixture, which starts and ends the graphics around each test and puts the global scale
 * and rotation back.
 */
#include "common/draw_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/graphics.h"
#include "platform/random.h"

namespace {

// A text shorter than six characters leaves all three outputs as they were; longer ones keep a
// tail whose length depends on the text's length, read as red, green and blue pairs.
TEST(ColourTexts, HexColourReadsTheLastDigitsOfEitherForm) {
  struct Case {
    const char* text;
    int red, green, blue;
  };
  const Case cases[] = {
      {"", -1, -1, -1},           // too short: untouched
      {"12345", -1, -1, -1},      //
      {"FFFFFF", 255, 255, 255},  //
      {"ffffff", 255, 255, 255},  //
      {"$FFFF0000", 255, 0, 0},   // the alpha pair goes
      {"$FF6600FF", 102, 0, 255},
      {"ABCDEF1", 222, 241, 0},     // 7 characters keep their last four
      {"ABCDEF12", 222, 241, 2},    // 8 keep five: blue is one digit
      {"$FF112233XY", 17, 34, 51},  // 10 or more: characters 4 to 9
      {"1G1G1G", 1, 1, 1},          // a pair reads up to its first non-digit
      {"G1G1G1", 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows whether HexColour wrote an output at all.
    int r = -1, g = -1, b = -1;
    HexColour(c.text, r, g, b);
    EXPECT_EQ(r, c.red) << c.text;
    EXPECT_EQ(g, c.green) << c.text;
    EXPECT_EQ(b, c.blue) << c.text;
  }
}

// A six-character-or-longer text sets the drawing colour from its pairs; "FF66" is too short and
// gives 0, 0, 0.
TEST(ColourTexts, SetHexColourSetsBlackForAShortText) {
  int r, g, b;
  SetHexColour("$FF0066FF");
  GetColor(r, g, b);
  EXPECT_EQ((std::array{r, g, b}), (std::array{0, 102, 255}));
  SetHexColour("FF66");
  GetColor(r, g, b);
  EXPECT_EQ((std::array{r, g, b}), (std::array{0, 0, 0}));
}

// Each channel keeps only its low byte, so 511 (0x1FF) writes as FF, and the prefix goes in front
// as given.
TEST(ColourTexts, ColourToHexWritesTheLowBytesInCapitals) {
  EXPECT_EQ(ColourToHex({10, 255, 511}, "$FF"), "$FF0AFFFF");
  EXPECT_EQ(ColourToHex({0, 128, 1}, ""), "008001");
}

// Saving the generator state, drawing Rand(1, 8) and restoring it lets the test predict the draw
// GetRandomColourString makes from the same state; 200 rounds from seed 12345 must reach all eight
// table entries.
TEST(ColourTexts, RandomColourFollowsOneDrawOfTheGenerator) {
  const std::string table[8] = {"$FFFF0000", "$FF00FF00", "$FF0066FF", "$FFFFFF00",
                                "$FF00FFFF", "$FFFF66FF", "$FFFF9900", "$FF6600FF"};
  std::set<std::string> seen;
  SeedRnd(12345);
  for (int i = 0; i < 200; ++i) {
    int32_t state = RndSeed();
    int draw = Rand(1, 8);
    SeedRnd(state);
    std::string colour = GetRandomColourString();
    EXPECT_EQ(colour, table[draw - 1]);
    seen.insert(colour);
  }
  EXPECT_EQ(seen.size(), 8u);
}

class DrawHelperTest : public testing::Test {
 protected:
  // The 800 by 600 headless display records draws instead of showing them; a null image font
  // selects the built-in one.
  void SetUp() override {
    SetHeadlessDisplay(true);
    ASSERT_TRUE(Graphics(800, 600));
    SetImageFont(nullptr);
    ClearDrawRecords();
  }
  // Scale and rotation are global drawing state, so they are reset here to keep one test from
  // changing the next.
  void TearDown() override {
    EndGraphics();
    SetHeadlessDisplay(false);
    SetScale(1, 1);
    SetRotation(0);
  }
};

// ResetDrawing sets colour, alpha, blend and rotation but must leave the scale of 2 by 3 in place.
TEST_F(DrawHelperTest, ResetDrawingLeavesTheScale) {
  SetScale(2, 3);
  SetRotation(45);
  ResetDrawing(10, 20, 30, 0.5f, kAlphaBlend);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ((std::array{r, g, b}), (std::array{10, 20, 30}));
  EXPECT_EQ(GetAlpha(), 0.5f);
  EXPECT_EQ(GetBlend(), kAlphaBlend);
  EXPECT_EQ(GetRotation(), 0.0f);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(sx, 2.0f);
  EXPECT_EQ(sy, 3.0f);
}

TEST_F(DrawHelperTest, DrawMyTextAlignsByHalvedWholeMeasures) {
  const std::string text = "abc";  // 21 pixels wide in the built-in font
  int w = TextWidth(text), h = TextHeight(text);
  // An odd width makes the integer half differ from the exact one: 21 / 2 is 10, so at scale 2
  // centring moves the text 20 pixels, not 21.
  ASSERT_EQ(w % 2, 1);
  struct Case {
    int horizontal, vertical;
    float x, y;
  };
  // Alignment 1 moves by the halved measure times the scale, 2 by the whole measure, and an
  // unknown value such as 7 or -1 leaves the point as given.
  const Case cases[] = {
      {0, 0, 100, 50},
      {1, 1, 100.0f - (w / 2) * 2, 50.0f - (h / 2) * 2},
      {2, 2, 100.0f - w * 2, 50.0f - h * 2},
      {7, -1, 100, 50},
  };
  SetColor(1, 2, 3);
  SetBlend(kLightBlend);
  for (const Case& c : cases) {
    ClearDrawRecords();
    SetScale(4, 4);
    SetAlpha(0.3f);
    DrawMyText(text, 100, 50, c.horizontal, c.vertical, 2, 0.5f);
    // Each call must draw exactly once, with scale 2 and alpha 0.5 in its recorded state.
    ASSERT_EQ(DrawRecords().size(), 1u);
    const TDrawRecord& r = DrawRecords()[0];
    EXPECT_EQ(r.x, c.x) << c.horizontal;
    EXPECT_EQ(r.y, c.y) << c.vertical;
    EXPECT_EQ(r.state.scale_x, 2.0f);
    EXPECT_EQ(r.state.alpha, 0.5f);
    float sx, sy;
    GetScale(sx, sy);
    // Afterwards scale and alpha are 1, not the 4 and 0.3 set before the call, while the blend
    // mode is kept.
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(GetAlpha(), 1.0f);
    EXPECT_EQ(GetBlend(), kLightBlend);
  }
}

}  // namespace
