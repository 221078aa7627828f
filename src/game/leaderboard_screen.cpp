#include "game/leaderboard_screen.h"

#include "common/text_helpers.h"
#include "game/dispatch.h"
#include "game/gadgets.h"
#include "game/menu_loop.h"
#include "game/message_box.h"
#include "gui/qel.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "race/car.h"
#include "track/track_globals.h"

int32_t ButtonLeaderboards() {
  if (track) track->Quit();
  SetUpScreen_Leaderboards();
  return 1;
}

int32_t SetUpScreen_Leaderboards() {
  AppLog("SetUpScreen_Leaderboards");
  qel_SetScreen("screen_leaderboards", 1);
  RetrieveLeaderboard(track ? track->name : "");
  TCar* player = TCar::SelectHumanCar();
  SetLabelText(lbl_Leaderboard_Time,
               LocaleText("Your Time") + ": " + GetStringTime(player ? player->bestlaptime : 0, 0));
  do {
    DoDisplay(0, 1, 0, "");
  } while (CheckQelInput() == 0);
  return 0;
}

// The online list and the upload come with the leaderboard's connection; until then the list
// says it cannot connect and an upload that it was not sent.

int32_t RetrieveLeaderboard(const std::string&) {
  if (!tbl_Leaderboard) return 0;
  tbl_Leaderboard->ClearItems();
  tbl_Leaderboard->AddItem({"", LocaleText("CMESSAGE_CANNOTCONNECT"), ""}, 0, nullptr, {});
  return 0;
}

void SubmitLaptime() {
  DoMessage("CMESSAGE_LEADERBOARDNOTSUBMITTED", kNotice);
}
