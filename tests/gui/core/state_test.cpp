// Saved drawing states.
#include "gui/core/state.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "support/gui_support.h"

namespace {

using vqtest::GuiTest;

// Gives every state part a value derived from n, so each nesting level differs from the one it
// saves. The image font is left alone and cleared separately.
void Scramble(int n) {
  SetColor(n, n + 1, n + 2);
  SetClsColor(n + 3, n + 4, n + 5);
  SetAlpha(0.25f);
  SetOrigin(static_cast<float>(n), 3);
  SetViewport(n, n, 10, 10);
  SetBlend(kLightBlend);
  SetRotation(45);
  SetScale(2, 3);
}

TEST_F(GuiTest, NestedPushAndPopPutEveryPartOfTheStateBack) {
  SetColor(10, 20, 30);
  SetClsColor(1, 2, 3);
  SetAlpha(0.5f);
  SetOrigin(4, 5);
  SetViewport(6, 7, 300, 200);
  SetBlend(kAlphaBlend);
  // A real font is loaded so that restoring it is checked against a non-null value.
  TImageFont font = LoadImageFont("incbin::Inc/trebucbd.ttf", 12);
  SetImageFont(font);
  SetRotation(0);
  SetScale(1, 1);

  qel_State::Push();
  Scramble(40);
  SetImageFont(nullptr);
  qel_State::Push();
  Scramble(80);
  // Popping the inner save brings back the values from Scramble(40), not the starting ones.
  qel_State::Pop();
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r, 40);  // the inner pair restores the outer pair's settings
  qel_State::Pop();
  // Three pops follow two pushes; the third must leave the state and the empty list unchanged.
  qel_State::Pop();  // an empty stack does nothing

  GetColor(r, g, b);
  EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{10, 20, 30}));
  GetClsColor(r, g, b);
  EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{1, 2, 3}));
  EXPECT_FLOAT_EQ(GetAlpha(), 0.5f);
  float ox, oy, sx, sy;
  GetOrigin(ox, oy);
  EXPECT_EQ(ox, 4);
  EXPECT_EQ(oy, 5);
  int vx, vy, vw, vh;
  GetViewport(vx, vy, vw, vh);
  EXPECT_EQ((std::array<int, 4>{vx, vy, vw, vh}), (std::array<int, 4>{6, 7, 300, 200}));
  EXPECT_EQ(GetBlend(), kAlphaBlend);
  EXPECT_EQ(GetImageFont(), font);
  EXPECT_EQ(GetRotation(), 0);
  GetScale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(sy, 1);
  EXPECT_TRUE(qel_Context().qel_StateList.empty());
}

}  // namespace
