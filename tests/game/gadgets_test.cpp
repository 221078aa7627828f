// Binding the game's globals to the gadgets of the GUI files.
#include "game/gadgets.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "game/gadget_paths.h"
#include "gui/qel.h"
#include "support/front_end_support.h"
#include "support/gui_support.h"
#include "support/shipped_gui_support.h"
#include "support/test_support.h"

namespace {

using vqtest::FrontEndTest;

TEST_F(FrontEndTest, TheShippedGuiBindsEveryGlobalAndTheExitButtonIsMadeInItsPanel) {
  // (FrontEndTest binds the shipped GUI in its set-up.)
  const qel_TGadget* globals[] = {pan_ExitGame,         lbl_Title,
                                  lbl_Version,          btn_QuickRace,
                                  tbl_ChooseTournament, tbl_ChooseShip,
                                  pan_RacePaused,       btn_TournamentInfoContinue,
                                  btn_Editor_Help,      sld_Options_Music,
                                  btn_Options_OK,       lbl_Leaderboard_Time,
                                  pan_MessageBoxFore,   lbl_MessageBox_Description,
                                  txt_MessageBox_Txt};
  // Each listed global must be non-null after the fixture's binding, and the version label must
  // carry the shipped text.
  for (const qel_TGadget* g : globals) EXPECT_NE(g, nullptr);
  EXPECT_EQ(lbl_Version->GetText(), "v1.0");
  // The exit button is checked as it sits in pan_ExitGame: a 16 by 16 image button at 7, 7 with no
  // background, named btn_ExitGame.
  ASSERT_NE(btn_ExitGame, nullptr);
  EXPECT_EQ(btn_ExitGame->gParent, pan_ExitGame);
  EXPECT_EQ(btn_ExitGame->gName, "btn_ExitGame");
  EXPECT_EQ(btn_ExitGame->gX, 7);
  EXPECT_EQ(btn_ExitGame->gY, 7);
  EXPECT_EQ(btn_ExitGame->gW, 16);
  EXPECT_EQ(btn_ExitGame->gH, 16);
  EXPECT_EQ(btn_ExitGame->gBackground, 0);
  EXPECT_TRUE(btn_ExitGame->gButtonImage);
  // An upper-case path finds the same button, so the path lookup ignores letter case.
  EXPECT_EQ(GetGadgetAs<qel_TButton>("PAN_OPTIONS/BTN_OK"), btn_Options_OK);
}

class FixtureGuiTest : public vqtest::GuiTest {};

TEST_F(FixtureGuiTest, AGadgetMissingOrOfAnotherKindLeavesItsGlobalNullWithAWarning) {
  qel_TPanel* start = qel_CreatePanel("pan_start", 0, 0, 200, 200, nullptr);
  qel_CreateButton("btn_quickrace", "", 0, 0, 50, 20, start);
  qel_CreateLabel("btn_options", "", 0, 30, 50, 20, 0, 0, start);  // a label, not a button
  vqtest::LogCapture log;
  // Only pan_start exists, holding a button and a label; every other panel and gadget is absent.
  BindFirstGadgets();
  BindGadgets();
  EXPECT_NE(btn_QuickRace, nullptr);
  // A gadget of the wrong kind leaves its global null just as a missing one does, and the warning
  // names the path in lower case.
  EXPECT_EQ(btn_Options, nullptr);
  EXPECT_EQ(pan_ExitGame, nullptr);
  EXPECT_EQ(btn_ExitGame, nullptr);
  EXPECT_EQ(txt_MessageBox_Txt, nullptr);
  EXPECT_TRUE(log.Contains("WARNING! >>>>>>>>>>>> Gadget not found: pan_start/btn_options"));
  EXPECT_TRUE(log.Contains("WARNING! >>>>>>>>>>>> Gadget not found: pan_messageboxfore/txt_field"));
  // A gadget found with the right kind logs no warning.
  EXPECT_FALSE(log.Contains("pan_start/btn_quickrace"));
  // Clears the small GUI and binds again, so the globals left by this test do not reach later
  // tests.
  qel_ResetGUI();
  BindFirstGadgets();
  BindGadgets();
}

}  // namespace
