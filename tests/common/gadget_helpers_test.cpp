// Loading a slider without the change reaching the game, and colouring a progress bar's fill.
#include "common/gadget_helpers.h"

#include <gtest/gtest.h>

#include "gui/core/event.h"
#include "gui/core/panel.h"
#include "gui/widgets/progress_bar.h"
#include "gui/widgets/slider.h"
#include "support/gui_support.h"
#include "support/widget_support.h"

namespace {

using vqtest::DrainPosted;
using vqtest::GuiTest;
using vqtest::Posted;
using Events = std::vector<Posted>;

// Creating the sliders posts events, which DrainPosted clears; SetUpSlider must then post nothing
// for its own slider while the other slider's waiting event survives.
TEST_F(GuiTest, ASliderIsSetUpWithoutItsEventsButOtherWaitingEventsStay) {
  qel_TPanel* panel = qel_CreatePanel("pan", 0, 0, 400, 300, nullptr);
  qel_TSlider* laps = qel_CreateSlider("sld_laps", 10, 10, 114, 1, 0, 1, 1, panel);
  qel_TSlider* view = qel_CreateSlider("sld_view", 10, 40, 114, 1, 0, 1, 1, panel);
  DrainPosted();
  view->SetValue(1);  // the player's change, not yet seen by the game
  // A value of 9 above the maximum of 5 is clamped to the end it is nearer.
  SetUpSlider(laps, 1, 5, 9, 1);
  EXPECT_EQ(laps->GetValue(), 5);  // the nearer end
  EXPECT_EQ(laps->gStartVal, 1);
  EXPECT_EQ(laps->gInc, 1);
  SetUpSlider(laps, 4, 2, 3, -1);  // a maximum below the minimum: the minimum alone
  EXPECT_EQ(laps->GetValue(), 4);
  EXPECT_EQ(laps->gEndVal, 4);
  // Only the change made to sld_view remains queued.
  EXPECT_EQ(DrainPosted(), (Events{{qel_TEvent::GADGETACTION, "sld_view", 1, 0, 0, ""}}));
  // A null slider is passed to check that the call accepts it.
  SetUpSlider(nullptr, 0, 1, 0, 1);
}

// The expected greens rise with the value, for example 50 gives 127 and 90 gives 229, with red
// fixed at 255 and no blue.
TEST_F(GuiTest, AProgressFillRunsFromRedTowardsYellowAndTurnsGreenAbove90) {
  qel_TProgressBar* bar = qel_CreateProgressBar("prg", "", 0, 0, 100, 20, nullptr);
  const std::pair<int, int> greens[] = {{0, 0},    {20, 50},  {40, 101},
                                        {50, 127}, {80, 203}, {90, 229}};
  for (const auto& [value, green] : greens) {
    bar->SetValue(value);
    SetProgressColour(bar);
    EXPECT_EQ(bar->gColour[1], (std::array<int, 3>{255, green, 0})) << value;
  }
  // Above 90 the fill switches to pure green.
  for (int value : {91, 100}) {
    bar->SetValue(value);
    SetProgressColour(bar);
    EXPECT_EQ(bar->gColour[1], (std::array<int, 3>{0, 255, 0})) << value;
  }
  // The colour at index 0 stays white; only index 1 is changed.
  EXPECT_EQ(bar->gColour[0], (std::array<int, 3>{255, 255, 255}));
  SetProgressColour(nullptr);
}

}  // namespace
