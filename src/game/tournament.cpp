#include "game/tournament.h"

#include "common/db_values.h"
#include "common/globals.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

std::vector<std::shared_ptr<TTournament>> TTournament::list;

namespace {

// The next line with every occurrence of its key removed; past the end of the file, "".
std::string ReadValue(TStream& stream, const std::string& key) {
  return ReplaceAll(ReadLine(stream), key, "");
}

}  // namespace

int32_t TTournament::LoadTournaments() {
  StreamPtr file = ReadStream(gAppLoc + "Settings/Tournaments.ini");
  if (!file) {
    AppLog("Could not open file: Tournaments.ini");
    return 0;
  }
  // Each block is placed by its lines' order alone: name, unlocks, the track count, the tracks.
  while (!file->Eof()) {
    auto tournament = std::make_shared<TTournament>();
    tournament->name = ReadValue(*file, "name=");
    tournament->unlocks = ReadValue(*file, "unlocks=");
    int32_t count = StringToInt(ReadValue(*file, "tracks="));
    // A count beyond the end of the file takes the lines there are and no more.
    for (int32_t i = 0; i < count && !file->Eof(); ++i)
      tournament->l_tracknames.push_back(ReadLine(*file));
    list.push_back(tournament);
  }
  file->Close();

  // A tournament that some tournament unlocks starts locked at every difficulty. A name already
  // in the table keeps its row, and with it the player's results.
  std::vector<DbWriteStep> steps = {
      {"CREATE TABLE IF NOT EXISTS tournaments (name TEXT UNIQUE, easy INTEGER, normal INTEGER, "
       "hard INTEGER)",
       {}}};
  for (const auto& tournament : list) {
    bool locked = false;
    for (const auto& other : list) locked = locked || other->unlocks == tournament->name;
    steps.push_back(
        {"INSERT OR IGNORE INTO tournaments (name, easy, normal, hard) "
         "VALUES (?1, ?2, ?2, ?2)",
         {tournament->name, locked ? "-1" : "0"}});
  }
  WriteDatabase(steps);
  return 0;
}
