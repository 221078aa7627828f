#include "game/leaderboard_screen.h"

#include "common/globals.h"
#include "common/text_helpers.h"
#include "game/dispatch.h"
#include "game/gadgets.h"
#include "game/leaderboard.h"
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
  } while (CheckQelInput() == 0 && !QuitRequested());
  return 0;
}

int32_t RetrieveLeaderboard(const std::string& name_to_select) {
  if (tbl_Leaderboard) tbl_Leaderboard->ClearItems();
  LeaderboardList list = FetchLeaderboard(track ? track->name : "", name_to_select);
  if (!tbl_Leaderboard) return list.result;
  if (list.failed) {
    tbl_Leaderboard->AddItem({"", LocaleText("CMESSAGE_CANNOTCONNECT"), ""}, 0, nullptr, {});
    return 0;
  }
  for (const LeaderboardRow& row : list.rows)
    tbl_Leaderboard->AddItem({row.position, row.driver, row.time}, 0, nullptr, {});
  if (list.selected >= 0) tbl_Leaderboard->SelectItem(list.selected);
  return list.result;
}

int32_t SubmitLaptime() {
  const TCar* player = TCar::SelectHumanCar();
  const int32_t best_lap = player ? player->bestlaptime : 0;
  // Nothing to send, or nowhere to send it: said before the player types a name.
  if (!LeaderboardUploadAllowed(best_lap)) {
    DoMessage("CMESSAGE_LEADERBOARDNOTSUBMITTED", kNotice);
    return 0;
  }
  DoMessage("CMESSAGE_UPLOADNAME", kNotice, "", "", "", 1);
  if (QuitRequested()) return 0;  // the name prompt was cut short: nothing is sent
  const std::string name = txt_MessageBox_Txt ? txt_MessageBox_Txt->GetText() : "";
  switch (SubmitLeaderboardTime(name, track ? track->name : "", best_lap)) {
    case LeaderboardSubmit::kNameTooShort:
      DoMessage("CMESSAGE_NAMETOOSHORT", kNotice);
      break;
    case LeaderboardSubmit::kSubmitted:
      // A list that does not come back leaves its failure row, and no word of success.
      if (RetrieveLeaderboard(LeaderboardDriverName(name)) != 0)
        DoMessage("CMESSAGE_LEADERBOARDSUBMITTED", kNotice);
      break;
    case LeaderboardSubmit::kNotSubmitted:
      DoMessage("CMESSAGE_LEADERBOARDNOTSUBMITTED", kNotice);
      break;
  }
  return 0;
}
