// The end of a race: estimated times for the ships still racing, the points of the places, and
// the race-information screen.
#include "game/race_finish.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/text_helpers.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"
#include "race/car.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

constexpr std::array<int32_t, 8> kPlacePoints = {10, 8, 6, 5, 4, 3, 2, 1};
// A computer ship still racing at the end comes home this long after the ship before it.
constexpr int32_t kEstimateMinMs = 500;
constexpr int32_t kEstimateMaxMs = 2500;
constexpr int kIconWidth = 32;

bool Destroyed(const TCar& car) {
  return car.damage >= 100;
}

void SortByFinish() {
  TCar::sortby = TCar::kByFinish;
  TCar::SortList();
}

std::string TimeCell(const TCar& car) {
  if (car.racefinishtime > 0) return GetStringTime(car.racefinishtime, 0);
  return LocaleText(Destroyed(car) ? "Eliminated" : "Racing");
}

std::string LastCell(const TCar& car, int32_t place) {
  if (gRaceType == kRaceTournament)
    return IntToString(car.racefinishtime > 0 ? TTrack::GetPositionPoints(place) : 0);
  return IntToString(std::max(car.lapscomplete, 0));
}

}  // namespace

int32_t TTrack::GetPositionPoints(int32_t place) {
  if (place < 1 || place > static_cast<int32_t>(kPlacePoints.size())) return 0;
  return kPlacePoints[static_cast<size_t>(place - 1)];
}

void TTrack::FinishRace() {
  AppLog("Finish Race");
  TCar::UpdatePositionsAll();
  SortByFinish();

  // An estimate comes after the time already raced and after every ship home before it, so a
  // ship behind a wreck or the player's unfinished ship is never given a time near 0.
  int32_t previous = std::max(gMillisecs - racestarttime, 0);
  for (const auto& car : TCar::list) {
    AppLog(car->name + " " + IntToString(car->racefinishtime));
    if (car->racefinishtime == 0 && car->controller != 1 && !Destroyed(*car))
      car->racefinishtime = previous + Rand(kEstimateMinMs, kEstimateMaxMs);
    previous = std::max(previous, car->racefinishtime);
  }

  int32_t place = 1;
  for (const auto& car : TCar::list) {
    const int32_t points = GetPositionPoints(place);
    AppLog(car->name + ":+" + IntToString(points));
    if (car->racefinishtime > 0) car->pts += points;
    ++place;
  }
}

void FillRaceInfoTable() {
  qel_SetScreen("screen_raceinfo", 1);
  const std::string track_name = track ? track->name : "";
  SetLabelText(lbl_RaceInfo_Title,
               gRaceType == kRaceTournament
                   ? LocaleText("Race") + " " + IntToString(racenum) + " : " + track_name
                   : track_name);
  if (!tbl_RaceInfo) return;
  tbl_RaceInfo->ClearItems();
  tbl_RaceInfo->SetImageWidth(1, kIconWidth);
  int selected = 0;
  int32_t place = 1;
  for (const auto& car : TCar::list) {
    tbl_RaceInfo->AddItem(
        {IntToString(place), " " + car->name, TimeCell(*car), LastCell(*car, place)}, 0, nullptr,
        {});
    if (car->controller == 1) selected = place - 1;
    ++place;
  }
  int row = 0;
  for (const auto& car : TCar::list) tbl_RaceInfo->SetImage(row++, 1, car->img2);
  tbl_RaceInfo->SelectItem(selected);
}
