// Canvases: the drawing state the program's function gets and what is restored after it, and the
// mouse reports.
#include "gui/widgets/canvas.h"

#include <gtest/gtest.h>

#include "gui/core/context.h"
#include "gui/core/panel.h"
#include "gui/widgets/label.h"
#include "platform/graphics.h"
#include "support/gui_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::Frame;
using vqtest::Posted;
using vqtest::WidgetTest;
using Events = std::vector<Posted>;

TEST_F(WidgetTest, TheDrawFunctionRunsClippedAndMovedToTheCanvasAndChangesNothingOutsideIt) {
  qel_TPanel* parent = qel_CreatePanel("pan_parent", 100, 50, 300, 200, panel);
  qel_TCanvas* canvas = qel_CreateCanvas("cnv", 10, 20, 120, 80, parent);
  canvas->SetColour(255, 0, 0, 0, 0);
  canvas->SetAlpha(0.5f, 0, 0);
  qel_CreateLabel("lbl_on", "over", 0, 0, 50, 20, 0, 0, canvas);
  int calls = 0;
  TDrawState seen;
  canvas->SetDraw([&] {
    ++calls;
    Plot(0, 0);
    SetColor(0, 0, 255);
    SetOrigin(500, 500);
    SetViewport(0, 0, 1, 1);
    return 1;
  });
  SetColor(1, 2, 3);
  ClearDrawRecords();
  Frame(0, 0);
  EXPECT_EQ(calls, 1);
  auto cls = vqtest::DrawsOf(DrawOp::kCls);
  ASSERT_EQ(cls.size(), 1u);
  EXPECT_EQ(cls[0].state.viewport_x, 110);
  EXPECT_EQ(cls[0].state.viewport_y, 70);
  EXPECT_EQ(cls[0].state.viewport_w, 120);
  EXPECT_EQ(cls[0].state.viewport_h, 80);
  auto plot = vqtest::DrawsOf(DrawOp::kPlot);
  ASSERT_EQ(plot.size(), 1u);
  seen = plot[0].state;
  EXPECT_FLOAT_EQ(seen.origin_x + plot[0].x, 110);  // (0, 0) is the canvas's corner
  EXPECT_FLOAT_EQ(seen.origin_y + plot[0].y, 70);
  EXPECT_FLOAT_EQ(seen.alpha, 0.5f);
  // The children are drawn after the function, with the state as it was before the canvas.
  auto text = vqtest::DrawsOf(DrawOp::kText);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_FLOAT_EQ(text[0].state.origin_x, 0);
  EXPECT_EQ(text[0].state.viewport_w, 116);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 6);

  // Without background nothing is cleared; without a function only the background; hidden,
  // not even the function runs.
  canvas->SetBackground(0);
  canvas->SetDraw(nullptr);
  ClearDrawRecords();
  Frame(0, 0);
  EXPECT_TRUE(vqtest::DrawsOf(DrawOp::kCls).empty());
  EXPECT_EQ(vqtest::DrawsOf(DrawOp::kText).size(), 1u);
  canvas->SetDraw([&] { return ++calls; });
  canvas->Hide();
  Frame(0, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(qel_CreateCanvas("", 0, 0, 1, 1, panel), nullptr);
}

TEST_F(WidgetTest, ACanvasWithEventsReportsEveryHeldFrameAndTheReleaseRelativeToItself) {
  qel_TCanvas* canvas = qel_CreateCanvas("cnv", 100, 50, 120, 80, panel);
  Frame(110, 60, true);
  Frame(110, 60, true);
  Frame(300, 40);
  EXPECT_EQ(DrainPosted(), Events{});  // events off: no reports
  EXPECT_EQ(qel_Context().gCursorType, 0);

  canvas->SetEvents(1);
  Frame(110, 60);
  EXPECT_EQ(qel_Context().gCursorType, 1);
  Frame(110, 60, true);
  EXPECT_EQ(qel_Context().gCursorType, 2);
  Frame(115, 70, true);
  Frame(400, 40, true);  // dragged off: still the canvas's
  Frame(400, 30);
  EXPECT_EQ(DrainPosted(), (Events{{qel_TEvent::GADGETACTION, "cnv", 0, 10, 10, ""},
                                   {qel_TEvent::GADGETACTION, "cnv", 0, 15, 20, ""},
                                   {qel_TEvent::GADGETACTION, "cnv", 0, 300, -10, ""},
                                   {qel_TEvent::GADGETSELECT, "cnv", 0, 300, -20, ""}}));
  EXPECT_EQ(qel_Context().gActiveGadget, nullptr);
}

}  // namespace
