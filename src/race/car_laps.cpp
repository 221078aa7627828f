// Check-point lines and laps: the lines are passed in id order, and line 1 after the last one
// completes a lap. Lap times, the best lap, the track's record, the finish and the rules of the
// eliminator and survival races follow from the laps.
#include "common/geometry.h"
#include "common/globals.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "race/screen_message.h"
#include "track/track_globals.h"

namespace {

// A line whose second end is not placed yet is no line to cross.
bool IsOpen(const TWayLine& line) {
  return line.x2 < 0 || line.y2 < 0;
}

int32_t LiveShips() {
  int32_t live = 0;
  for (const auto& car : TCar::list)
    if (car->damage < 100) ++live;
  return live;
}

}  // namespace

void TCar::CheckWayLines() {
  if (!track) return;
  TTrack& t = *track;
  int32_t n = 0;
  for (const auto& line : t.l_waylines)
    if (!IsOpen(*line)) ++n;

  const float ax = static_cast<float>(oldx), ay = static_cast<float>(oldy);
  const float bx = static_cast<float>(x), by = static_cast<float>(y);
  for (const auto& item : t.l_waylines) {
    const TWayLine& line = *item;
    if (IsOpen(line)) continue;
    if (!Lines_Intersect(ax, ay, bx, by, static_cast<float>(line.x1), static_cast<float>(line.y1),
                         static_cast<float>(line.x2), static_cast<float>(line.y2))
             .intercept)
      continue;

    if (line.id == lastwayline + 1) {
      lastwayline = line.id;
      if (line.id == 1) {
        lapstarttime = gMillisecs;
        lapscomplete = 0;
      }
      continue;
    }
    if (line.id != 1) continue;

    if (lastwayline == n) {
      lastwayline = 1;
      if (lapscomplete < t.totallaps) {
        ++lapscomplete;
        GetNewRacingLine();
        lastlaptime = gMillisecs - lapstarttime;
        l_laptimes.push_back(IntToString(lastlaptime));
        t.UpdateRaceInfoTable();
        if (lastlaptime < bestlaptime || bestlaptime == 0) bestlaptime = lastlaptime;
        if (bestlaptime < t.laprecord || t.laprecord == 0) {
          t.laprecord = bestlaptime;
          t.lapholder = name;
          radioqueue.push_back(snd_newrecord);
        }
        if (gRaceType == kRaceEliminator) {
          int32_t live = LiveShips();
          if (position == live - 1) {
            const List ships = list;
            for (const auto& car : ships)
              if (car->position == live) car->AddDamage(100, true);
            if (live == 2) t.totallaps = lapscomplete;
          }
        } else if (gRaceType == kRaceSurvival) {
          if (damage < 100) {
            damage -= 5;
            if (damage < 0) damage = 0;
          }
          if (LiveShips() == 1) t.totallaps = lapscomplete;
        }
        if (lapscomplete == t.totallaps - 1 && controller == 1) {
          radioqueue.push_back(snd_finallap);
          TScreenMessage::Create(screenW / 2, screenH - 150, LocaleText("Final Lap"), 1500, 1.0f);
        }
      }
      if (lapscomplete == t.totallaps && racefinishtime == 0) {
        racefinishtime = gMillisecs - t.racestarttime;
        AppLog(name + ": " + IntToString(racefinishtime));
      }
    }
    lapstarttime = gMillisecs;
  }
}
