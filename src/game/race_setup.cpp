/*
 * These are the menu handlers that lead from the race type through difficulty and track or
 * tournament to the ship, then start the race. Each handler sets gRaceType or OpDifficulty and
 * switches screens. The next screen's list is rebuilt and its first row selected. The ship
 * screen's OK reads the selected row of the track list, so the track screen must have been filled
 * before a non-tournament race starts. The tables, the preview track and the database results all
 * live in globals that these handlers share.
 */
#include "game/race_setup.h"

#include <algorithm>
#include <vector>

#include "common/db_values.h"
#include "common/globals.h"
#include "game/gadgets.h"
#include "game/message_box.h"
#include "game/music.h"
#include "game/race_loop.h"
#include "game/tournament.h"
#include "game/tournament_run.h"
#include "gui/qel.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "race/car.h"
#include "track/track_file.h"
#include "track/track_globals.h"

namespace {

// The ship icon loop below covers this many rows, taking team ids 1 to 12 as rows 0 to 11.
constexpr int32_t kShips = 12;

// This empties the GUI event queue, so events that were waiting or that clearing and filling a
// table raised are never dispatched as the player's choices.
void DropEvents() {
  while (qel_PollEvent()) {
  }
}

// The result of the tournament at the current difficulty: -2 all won, -1 locked, 0 open, 1 to
// 3 a medal, more another place.
int32_t TournamentResult(const std::string& name) {
  return GetDatabaseIntByString(GetDifficultyString(), "tournaments", "name", name);
}

TImage ResultIcon(int32_t result) {
  switch (result) {
    case -2:
      return img_Super;
    case -1:
      return img_PadLock;
    case 1:
      return img_Gold;
    case 2:
      return img_Silver;
    case 3:
      return img_Bronze;
    default:
      // A tournament that is open, or placed fourth or lower, shows no icon.
      return nullptr;
  }
}

void ChooseDifficultyFor(int32_t race_type, bool leaderboards) {
  gRaceType = race_type;
  qel_SetScreen("screen_choosedifficulty", 1);
  if (leaderboards)
    ShowGadget(btn_RaceInfoLeaderboards);
  else
    HideGadget(btn_RaceInfoLeaderboards);
}

// The ship screen with its list filled, or the notice of why not.
void OnToTheShipsUnless(bool refused, const std::string& notice) {
  if (refused) {
    DoMessage(notice, kNotice);
    return;
  }
  qel_SetScreen("screen_chooseship", 1);
  UpdateChooseShipTable();
}

}  // namespace

int32_t ButtonTournament() {
  ChooseDifficultyFor(kRaceTournament, true);
  return 0;
}

int32_t ButtonEliminator() {
  ChooseDifficultyFor(kRaceEliminator, false);
  return 0;
}

int32_t ButtonSurvival() {
  ChooseDifficultyFor(kRaceSurvival, false);
  return 0;
}

int32_t ButtonChooseDifficulty(int32_t difficulty) {
  OpDifficulty = difficulty;
  if (gRaceType == kRaceTournament) {
    qel_SetScreen("screen_choosetournament", 1);
    UpdateChooseTournamentTable();
  } else {
    qel_SetScreen("screen_choosetrack", 1);
    UpdateChooseTrackTable();
  }
  return 0;
}

std::string GetDifficultyString() {
  switch (OpDifficulty) {
    case 1:
      return "easy";
    case 2:
      return "normal";
    case 3:
      return "hard";
    default:
      // Any other difficulty gives the empty string, so the database result lookup and the column
      // heading use that string as well.
      return "";
  }
}

std::vector<std::string> PlayerTrackNames() {
  static const std::string kExtension = ".trk";
  std::vector<std::string> names;
  // For example, "Canyon.trk" gives "Canyon", while "Canyon.trk.bak" and "Canyon.TRK" are skipped.
  for (const std::string& entry : ReadDir(gSaveLoc + "Tracks"))
    if (entry.size() >= kExtension.size() && entry.ends_with(kExtension)) {
      // A name that the loader refuses could never be raced, loaded or deleted.
      std::string name = entry.substr(0, entry.size() - kExtension.size());
      if (IsValidTrackName(name)) names.push_back(name);
    }
  std::sort(names.begin(), names.end());
  return names;
}

int32_t UpdateChooseTrackTable() {
  if (!tbl_ChooseTrack) return 0;
  tbl_ChooseTrack->ClearItems();
  DropEvents();
  tbl_ChooseTrack->CentreColumn(0, 1);
  std::vector<std::string> listed;
  // Tournament A with t1 and t2 and tournament B with t2 and t3 list t1, t2, t3. The linear search
  // keeps each name at its first place.
  for (const auto& tournament : TTournament::list)
    for (const std::string& name : tournament->l_tracknames)
      if (std::find(listed.begin(), listed.end(), name) == listed.end()) {
        listed.push_back(name);
        tbl_ChooseTrack->AddItem({name}, 0, nullptr, {});
      }
  for (const std::string& name : PlayerTrackNames())
    tbl_ChooseTrack->AddItem({name}, 0, nullptr, {});
  tbl_ChooseTrack->SelectItem(0);
  // The first row's track is loaded as the preview, and ButtonChooseTrack later checks track->name
  // against it.
  if (track) track->LoadTrack(tbl_ChooseTrack->GetText(-2, 0), false);
  return 0;
}

int32_t ButtonChooseTrack() {
  if (!tbl_ChooseTrack || tbl_ChooseTrack->SelectedItem() < 0) return 0;
  // The preview holds the selected row's track; a load that failed left it without a name.
  const std::string name = tbl_ChooseTrack->GetText(-2, 0);
  if (!track || track->name != name) {
    DoMessage("CMESSAGE_TRACKNOTLOADED", kNotice, name);
    return 0;
  }
  // A track with no check-point lines counts as a demo and cannot be raced.
  OnToTheShipsUnless(track->l_waylines.empty(), "CMESSAGE_DEMO_TRACK");
  return 0;
}

int32_t UpdateChooseTournamentTable() {
  // The padlock's handle is set to half its width, so it is drawn about that point in the 90-pixel
  // icon column.
  if (img_PadLock) SetImageHandle(img_PadLock, static_cast<float>(ImageWidth(img_PadLock) / 2), 0);
  if (!tbl_ChooseTournament) return 0;
  tbl_ChooseTournament->ClearItems();
  DropEvents();
  for (int column = 0; column < 3; ++column) tbl_ChooseTournament->CentreColumn(column, 1);
  tbl_ChooseTournament->SetImageWidth(2, 90);
  tbl_ChooseTournament->SetColumnHeading(2, GetDifficultyString());
  for (const auto& tournament : TTournament::list)
    tbl_ChooseTournament->AddItem(
        {tournament->name, IntToString(static_cast<int64_t>(tournament->l_tracknames.size()))}, 0,
        nullptr, {});
  // The images go in by row index after every row exists, and row order matches TTournament::list.
  int row = 0;
  for (const auto& tournament : TTournament::list)
    tbl_ChooseTournament->SetImage(row++, 2, ResultIcon(TournamentResult(tournament->name)));
  tbl_ChooseTournament->SelectItem(0);
  return 0;
}

int32_t ButtonChooseTournament() {
  if (!tbl_ChooseTournament || tbl_ChooseTournament->SelectedItem() < 0) return 0;
  OnToTheShipsUnless(TournamentResult(tbl_ChooseTournament->GetText(-2, 0)) == -1,
                     "CMESSAGE_TOURNAMENTLOCKED");
  return 0;
}

int32_t UpdateChooseShipTable() {
  // The handle is 16, half the 32-pixel icon column set below.
  if (img_PadLock) SetImageHandle(img_PadLock, 16, 0);
  if (!tbl_ChooseShip) return 0;
  tbl_ChooseShip->ClearItems();
  DropEvents();
  for (int column = 1; column <= 4; ++column) tbl_ChooseShip->CentreColumn(column, 1);
  tbl_ChooseShip->SetImageWidth(0, 32);
  TSQLStatement* query = db.PrepareQuery("SELECT * FROM team");
  while (db.StepQuery(query) == kSqlRow)
    tbl_ChooseShip->AddItem(
        {db.P(query, "name"), db.P(query, "acceleration"), db.P(query, "topspeed"),
         db.P(query, "handling"), db.P(query, "shield")},
        0, nullptr, {});
  db.FinalizeQuery(query);
  // A locked ship keeps the padlock. An unlocked id with no ship in TCar's list shows no icon.
  for (int32_t i = 0; i < kShips; ++i) {
    TImage icon = img_PadLock;
    if (GetDatabaseInt("locked", "team", i + 1) == 0) {
      TCar* ship = TCar::SelectById(i + 1);
      icon = ship ? ship->img2 : nullptr;
    }
    tbl_ChooseShip->SetImage(i, 0, icon);
  }
  tbl_ChooseShip->SelectItem(0);
  return 0;
}

int32_t ButtonChooseShip() {
  // Without a selected row there is no player's ship, so no race.
  if (!tbl_ChooseShip || tbl_ChooseShip->SelectedItem() < 0) return 0;
  // Row n holds team id n+1, the same mapping the icon loop uses.
  int32_t ship = tbl_ChooseShip->SelectedItem() + 1;
  if (GetDatabaseInt("locked", "team", ship) == 1) {
    DoMessage("CMESSAGE_SHIPLOCKED", kNotice);
    return 0;
  }
  TCar::SetHumanRacer(ship);
  TCar::ResetCarsAll(true);
  // Both calls block until the race or tournament is over. Only then do the music and the start
  // screen follow.
  if (gRaceType == kRaceTournament)
    StartTournament();
  else
    Race(tbl_ChooseTrack ? tbl_ChooseTrack->GetText(-2, 0) : "");
  LoadMusicTrack(-1);
  qel_SetScreen("screen_start", 1);
  return 0;
}
