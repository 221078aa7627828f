#include "game/leaderboard_screen.h"

#include <string>
#include <vector>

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

namespace {

// The table's rows as they stand, to be put back after a wait that brought no new list.
struct TableRows {
  struct Row {
    std::vector<std::string> texts;
    int data = 0;
    qel_TObjectRef extra;
    std::vector<TImage> images;
  };
  std::vector<Row> rows;
  int selected = -1;
};

TableRows KeepRows() {
  TableRows kept;
  if (!tbl_Leaderboard) return kept;
  for (int row = 0; row < tbl_Leaderboard->CountItems(); ++row)
    kept.rows.push_back({tbl_Leaderboard->GetAllText(row), tbl_Leaderboard->GetData(row),
                         tbl_Leaderboard->GetExtra(row), tbl_Leaderboard->GetAllImages(row)});
  kept.selected = tbl_Leaderboard->SelectedItem();
  return kept;
}

void PutBack(const TableRows& kept) {
  if (!tbl_Leaderboard) return;
  tbl_Leaderboard->ClearItems();
  for (const TableRows::Row& row : kept.rows)
    tbl_Leaderboard->AddItem(row.texts, row.data, row.extra, row.images);
  tbl_Leaderboard->SelectItem(kept.selected);
}

// The table holds only the row that says a reply is awaited.
void ShowWaitingRow() {
  if (!tbl_Leaderboard) return;
  tbl_Leaderboard->ClearItems();
  tbl_Leaderboard->AddItem({"", LocaleText("Waiting for server..."), ""}, 0, nullptr, {});
}

// One frame while a request runs. Every click on the screen meanwhile is dropped, so nothing
// acts until the reply or the time-out.
void WaitingFrame() {
  DoDisplay(0, 1, 0, "");
  while (qel_PollEvent() != 0) {
  }
}

}  // namespace

int32_t ButtonLeaderboards() {
  if (track) track->Quit();
  SetUpScreen_Leaderboards();
  return 1;
}

int32_t SetUpScreen_Leaderboards() {
  AppLog("SetUpScreen_Leaderboards");
  qel_SetScreen("screen_leaderboards", 1);
  // The player's time is shown from the first frame of the wait, not the last race's.
  TCar* player = TCar::SelectHumanCar();
  SetLabelText(lbl_Leaderboard_Time,
               LocaleText("Your Time") + ": " + GetStringTime(player ? player->bestlaptime : 0, 0));
  RetrieveLeaderboard(track ? track->name : "");
  do {
    DoDisplay(0, 1, 0, "");
  } while (CheckQelInput() == 0 && !QuitRequested());
  return 0;
}

int32_t RetrieveLeaderboard(const std::string& name_to_select) {
  ShowWaitingRow();
  LeaderboardList list = FetchLeaderboard(track ? track->name : "", name_to_select, WaitingFrame);
  if (!tbl_Leaderboard) return list.result;
  tbl_Leaderboard->ClearItems();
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
  // The list shown before the upload comes back when no new one replaces it.
  const TableRows before = KeepRows();
  bool waited = false;
  auto waiting = [&waited] {
    if (!waited) ShowWaitingRow();
    waited = true;
    WaitingFrame();
  };
  switch (SubmitLeaderboardTime(name, track ? track->name : "", best_lap, waiting)) {
    case LeaderboardSubmit::kNameTooShort:
      DoMessage("CMESSAGE_NAMETOOSHORT", kNotice);
      break;
    case LeaderboardSubmit::kSubmitted:
      // The time is in even when the list that follows fails; the table then says so.
      if (!QuitRequested()) RetrieveLeaderboard(LeaderboardDriverName(name));
      DoMessage("CMESSAGE_LEADERBOARDSUBMITTED", kNotice);
      break;
    case LeaderboardSubmit::kNotSubmitted:
      if (waited) PutBack(before);
      DoMessage("CMESSAGE_LEADERBOARDNOTSUBMITTED", kNotice);
      break;
  }
  return 0;
}
