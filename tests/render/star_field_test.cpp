// The star field: its eight layers, where a star stands for the scroll offsets, how it wraps at
// the screen's edges and how fast each layer moves.
#include "render/star_field.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/random.h"

namespace {

class StarFieldTest : public testing::Test {
 protected:
  void SetUp() override {
    SetHeadlessDisplay(true);
    ASSERT_TRUE(Graphics(800, 600));
    ClearDrawRecords();
    // The picture's pixels do not matter: only how it would be drawn.
    Star::img_Star = CreateImage(8, 8);
  }
  void TearDown() override {
    Star::img_Star.reset();
    EndGraphics();
    SetHeadlessDisplay(false);
  }

  // Where the star was drawn, as a point or as the picture.
  static std::pair<float, float> DrawnAt(const Star& s, float ox, float oy) {
    ClearDrawRecords();
    s.render(ox, oy);
    EXPECT_EQ(DrawRecords().size(), 1u);
    if (DrawRecords().empty()) return {-1, -1};
    return {DrawRecords().back().x, DrawRecords().back().y};
  }
};

TEST_F(StarFieldTest, EightLayersDeeperAndBrighterInTurn) {
  SeedRnd(7);
  auto field = StarField::Create(8);
  ASSERT_EQ(field->starList.size(), 64u);
  for (size_t n = 0; n < field->starList.size(); ++n) {
    const Star& s = field->starList[n];
    const double layer = static_cast<double>(n / 8 + 1);
    EXPECT_EQ(s.intensity, 32 * layer - 1) << n;
    EXPECT_GE(s.z, 8 * layer - 4) << n;
    EXPECT_LT(s.z, 8 * layer + 4) << n;
    EXPECT_GE(s.x, 0);
    EXPECT_LT(s.x, 800);
    EXPECT_GE(s.y, 0);
    EXPECT_LT(s.y, 600);
  }
}

TEST_F(StarFieldTest, FarLayersArePointsAndNearOnesThePictureAtTheirBrightness) {
  struct Case {
    double intensity;
    DrawOp op;
    int grey;
    float scale;
  };
  const Case cases[] = {
      {127, DrawOp::kPlot, 127, 1},
      {159, DrawOp::kImage, 255, 159.0f / 512},
      {255, DrawOp::kImage, 255, 255.0f / 512},
  };
  for (const Case& c : cases) {
    Star s = Star::Create(100, 50, 10, c.intensity);
    SetScale(1, 1);
    ClearDrawRecords();
    s.render(10000, 10000);
    ASSERT_EQ(DrawRecords().size(), 1u) << c.intensity;
    const TDrawRecord& r = DrawRecords()[0];
    EXPECT_EQ(r.op, c.op) << c.intensity;
    EXPECT_EQ(r.state.red, c.grey) << c.intensity;
    EXPECT_NEAR(r.state.alpha, c.intensity / 255, 1e-6) << c.intensity;
    EXPECT_FLOAT_EQ(r.state.scale_x, c.scale) << c.intensity;
  }
}

TEST_F(StarFieldTest, AStarMovesByItsDepthAndComesBackAtTheFarEdge) {
  const Star s = Star::Create(100, 50, 10, 31);
  // 100100 leaves 100 over 800: the star stands 100 from the right edge.
  EXPECT_EQ(DrawnAt(s, 10000, 10000), std::make_pair(700.0f, 150.0f));
  // One more unit of offset moves it left and up by its depth.
  EXPECT_EQ(DrawnAt(s, 10001, 10001), std::make_pair(690.0f, 140.0f));
  // A whole number of screen widths puts it on the right edge, never at 0.
  EXPECT_EQ(DrawnAt(s, 10070, 10015), std::make_pair(800.0f, 600.0f));
  // Past the left edge it comes back at the right.
  EXPECT_EQ(DrawnAt(s, 10071, 10016), std::make_pair(790.0f, 590.0f));
}

TEST_F(StarFieldTest, NearLayersMoveFasterThanFarOnesByTheScrollFactor) {
  SeedRnd(3);
  auto field = StarField::Create(4);
  ClearDrawRecords();
  field->draw(-200, 0, -0.01);
  std::vector<float> before;
  for (const TDrawRecord& r : DrawRecords()) before.push_back(r.x);
  ClearDrawRecords();
  // The camera moves 10 pixels right: every star follows by a hundredth of its depth per pixel,
  // from offsets taken in single precision.
  field->draw(-190, 0, -0.01);
  const double offset = static_cast<double>(static_cast<float>(10000 + 200 * 0.01)) -
                        static_cast<double>(static_cast<float>(10000 + 190 * 0.01));
  ASSERT_EQ(DrawRecords().size(), before.size());
  for (size_t n = 0; n < before.size(); ++n) {
    const Star& s = field->starList[n];
    float moved = DrawRecords()[n].x - before[n];
    if (moved < -400) moved += 800;  // wrapped at the right edge
    EXPECT_NEAR(moved, offset * s.z, 1e-3) << n;
  }
}

}  // namespace
