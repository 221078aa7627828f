#include "game/tournament_run.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "common/db_values.h"
#include "common/globals.h"
#include "game/dispatch.h"
#include "game/gadgets.h"
#include "game/menu_loop.h"
#include "game/message_box.h"
#include "game/race_loop.h"
#include "game/race_setup.h"
#include "game/tournament.h"
#include "gui/qel.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/text.h"
#include "race/car.h"

namespace {

// The points of a won race; every race won is a perfect score.
constexpr int32_t kWinPoints = 10;

// The three ships a win of a tournament unlocks when its `unlocks` names their group; the group
// counts as locked while its first ship is.
struct ShipGroup {
  const char* word;
  int32_t first_id;
};
constexpr ShipGroup kShipGroups[] = {{"Infra", 4}, {"Gamma", 7}, {"Super", 10}};

std::function<int32_t(const std::string&)> g_race;

int32_t RunRace(const std::string& track_name) {
  return g_race ? g_race(track_name) : Race(track_name);
}

// The name in the tournament list's selected row, or "" without a selection.
std::string SelectedTournamentName() {
  if (!tbl_ChooseTournament || tbl_ChooseTournament->SelectedItem() < 0) return "";
  return tbl_ChooseTournament->GetText(-2, 0);
}

const char* MedalMessage(int32_t place, bool perfect) {
  switch (place) {
    case 1:
      return perfect ? "CMESSAGE_CONGRATSSPECIAL" : "CMESSAGE_CONGRATSGOLD";
    case 2:
      return "CMESSAGE_CONGRATSSILVER";
    case 3:
      return "CMESSAGE_CONGRATSBRONZE";
    default:
      return "CMESSAGE_TOURNAMENTOVER";
  }
}

// Keeps the place when it beats the stored result (none yet, or a worse place), and -2 for a
// perfect score; a stored -2 is never replaced by a place. Both in one write.
void StoreBestResult(const std::string& column, const std::string& name, int32_t place,
                     bool perfect) {
  const int32_t stored = GetDatabaseIntByString(column, "tournaments", "name", name);
  const std::string set = "UPDATE tournaments SET " + column + " = ?1 WHERE name = ?2";
  std::vector<DbWriteStep> steps;
  if (stored == 0 || stored == -1 || stored > place) {
    AppLog("Tournament result: " + column + " " + IntToString(place) + " " + name);
    steps.push_back({set, {IntToString(place), name}});
  }
  if (perfect) steps.push_back({set, {"-2", name}});
  if (!steps.empty()) WriteDatabase(steps);
}

// Opens the tournament named unlocks at this difficulty when it is locked there; its message
// shows once that is stored.
void UnlockTournament(const std::string& column, const std::string& unlocks) {
  if (GetDatabaseIntByString(column, "tournaments", "name", unlocks) != -1) return;
  if (WriteDatabase({{"UPDATE tournaments SET " + column + " = 0 WHERE name = ?1", {unlocks}}}))
    DoMessage("CMESSAGE_TOURNAMENTUNLOCKED", kNotice);
}

// Unlocks the ship group that unlocks names, all three ships in one write or none of them; its
// message shows once that is stored.
void UnlockShipGroup(const std::string& unlocks) {
  for (const ShipGroup& group : kShipGroups) {
    if (unlocks != group.word) continue;
    if (GetDatabaseInt("locked", "team", group.first_id) != 1) return;
    const std::string first = IntToString(group.first_id);
    const std::string last = IntToString(group.first_id + 2);
    AppLog("UPDATE team SET locked = 0 WHERE id BETWEEN " + first + " AND " + last);
    if (WriteDatabase({{"UPDATE team SET locked = 0 WHERE id BETWEEN ?1 AND ?2", {first, last}}}))
      DoMessage("CMESSAGE_SHIPSUNLOCKED", kNotice);
    return;
  }
}

// After the last race, over its standings: the medal message, then the result and the unlocks.
// column is the difficulty's column of `tournaments`, "" when the difficulty has none.
void SettleResult(const TTournament& tournament, const std::string& column, int32_t place) {
  const TCar* player = TCar::SelectHumanCar();
  const bool perfect =
      place == 1 && player &&
      player->pts == kWinPoints * static_cast<int32_t>(tournament.l_tracknames.size());
  DoMessage(MedalMessage(place, perfect), kNotice);
  if (place < 1) return;  // no player's ship, so no result to keep
  if (column.empty()) {
    AppLog("Tournament result not kept: no difficulty " + IntToString(OpDifficulty));
  } else {
    StoreBestResult(column, tournament.name, place, perfect);
    if (place <= 3) UnlockTournament(column, tournament.unlocks);
  }
  if (place == 1) UnlockShipGroup(tournament.unlocks);
}

}  // namespace

void SetTournamentRace(std::function<int32_t(const std::string&)> race) {
  g_race = std::move(race);
}

int32_t UpdateRaceInfoTable_Tournament() {
  qel_SetScreen("screen_tournamentinfo", 1);
  SetLabelText(lbl_TournamentInfo_Title, SelectedTournamentName() + " " + LocaleText("Tournament"));
  // Ships on equal points keep their order, which after a race is its finish order.
  TCar::sortby = TCar::kByPoints;
  TCar::SortList();
  if (tbl_TournamentInfo) {
    tbl_TournamentInfo->ClearItems();
    tbl_TournamentInfo->SetImageWidth(1, 32);
  }
  int32_t place = 0;
  int32_t row = 0;
  for (const auto& car : TCar::list) {
    if (tbl_TournamentInfo) {
      tbl_TournamentInfo->AddItem({IntToString(row + 1), car->name, IntToString(car->pts)}, 0,
                                  nullptr, {});
      tbl_TournamentInfo->SetImage(row, 1, car->img2);
    }
    ++row;
    if (place == 0 && car->controller == 1) place = row;
  }
  if (tbl_TournamentInfo) tbl_TournamentInfo->SelectItem(place - 1);
  return place;
}

int32_t StartTournament() {
  TCar::ResetPointsAll();
  if (!tbl_ChooseTournament || tbl_ChooseTournament->SelectedItem() < 0) return 0;
  const std::string name = SelectedTournamentName();
  const std::string column = GetDifficultyString();
  auto found = std::find_if(TTournament::list.begin(), TTournament::list.end(),
                            [&](const auto& t) { return t->name == name; });
  if (found == TTournament::list.end()) return 0;
  const std::shared_ptr<TTournament> tournament = *found;
  const size_t races = tournament->l_tracknames.size();

  // A race quit from the pause menu, or one that could not be run, leaves gRaceType 0: the
  // tracks after it are passed over and nothing is kept.
  racenum = 1;
  for (const std::string& track_name : tournament->l_tracknames) {
    // A close request stops the tournament as a quit race does; a race that ended before it
    // keeps its standings and, the last one, the tournament's result.
    if (QuitRequested()) break;
    if (gRaceType == kRaceTournament) RunRace(track_name);
    if (gRaceType == kRaceTournament) {
      const int32_t place = UpdateRaceInfoTable_Tournament();
      const bool last = static_cast<size_t>(racenum) == races;
      if (last) SettleResult(*tournament, column, place);
      do {
        DoDisplay(last && place == 1 ? 1 : 0, 1, 0, "");
      } while (CheckQelInput() == 0 && !QuitRequested());
    }
    ++racenum;
  }
  return 0;
}
