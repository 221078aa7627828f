// The end of a race or an editor run: the result, the lap record's holder and row, the verdict,
// and the race's state cleared.
#include <string>

#include "common/db_values.h"
#include "common/globals.h"
#include "game/gadgets.h"
#include "game/message_box.h"
#include "gui/qel.h"
#include "platform/log.h"
#include "platform/text.h"
#include "race/car.h"
#include "race/race_globals.h"
#include "race/screen_message.h"
#include "race/weapon.h"
#include "track/track.h"

namespace {

constexpr int kNameMin = 2;
constexpr int kNameMax = 12;

// Asks until the record holder's name has at least kNameMin characters, cutting a longer one to
// kNameMax. Without the box's text field nothing can be typed: the ship's name stays. A close
// request ends the asking with the name in the field, cut alike; one too short for a record then
// leaves the ship's name, since no prompt may follow.
void AskRecordHolder(TTrack& t) {
  for (;;) {
    DoMessage("CMESSAGE_NEWRECORD", kNotice, "", "", "", 1);
    if (!txt_MessageBox_Txt) return;
    const std::string typed = txt_MessageBox_Txt->GetText();
    const int length = Utf8Length(typed);
    if (length < kNameMin) {
      if (QuitRequested()) return;
      DoMessage("CMESSAGE_NAMETOOSHORT", kNotice);
      // A close during that notice asks no more.
      if (QuitRequested()) return;
      continue;
    }
    t.lapholder = length > kNameMax ? Utf8Encode(Utf8Decode(typed).substr(0, kNameMax)) : typed;
    return;
  }
}

// Stores the track's record and holder in its row of records; true when the row holds them. A
// refused write (a full disk, an unusable database, another program's trigger) keeps the row as
// it was and is logged.
bool StoreRecord(const TTrack& t) {
  if (t.name.empty()) {
    AppLog("No record row for a track without a name");
    return true;
  }
  int changed = 0;
  const bool written =
      WriteDatabase({{"INSERT INTO records (trackname, laprecord, lapholder) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT(trackname) DO UPDATE SET laprecord = excluded.laprecord, "
                      "lapholder = excluded.lapholder",
                      {t.name, IntToString(t.laprecord), t.lapholder}}},
                    &changed);
  if (written && changed > 0) return true;
  if (written) ReportDatabaseError("The lap record was not saved: " + t.name);
  return false;
}

// The verdict's message key of an eliminator or survival race, else "".
std::string VerdictKey(const TCar& player) {
  if (gRaceType == kRaceEliminator)
    return player.position == 1 ? "CMESSAGE_ELIMINATOR_WIN" : "CMESSAGE_ELIMINATOR_LOSE";
  if (gRaceType == kRaceSurvival)
    return player.position == 1 && player.damage < 100 ? "CMESSAGE_SURVIVAL_WIN"
                                                       : "CMESSAGE_SURVIVAL_LOSE";
  return "";
}

}  // namespace

void TTrack::Quit() {
  // A run that a close request ends keeps nothing: no result, no record row, no verdict.
  if (!QuitRequested()) {
    FinishRace();
    const TCar* player = TCar::SelectHumanCar();
    const int stored = GetDatabaseIntByString("laprecord", "records", "trackname", name);
    if (player && stored != laprecord && lapholder == player->name) AskRecordHolder(*this);
    // What the row held before, so that only a record or holder this race set is told lost.
    const bool news =
        stored != laprecord ||
        GetDatabaseStringByString("lapholder", "records", "trackname", name) != lapholder;
    if (!StoreRecord(*this) && news && !QuitRequested())
      DoMessage("CMESSAGE_RECORDNOTSAVED", kNotice);
    if (player) {
      const std::string verdict = VerdictKey(*player);
      if (!verdict.empty()) DoMessage(verdict, kNotice);
    }
  }
  mode = kEnded;
  radioqueue.clear();
  TCar::ResetChannelsAll();
  TScreenMessage::ClearAll();
  TWeapon::ClearAll();
}
