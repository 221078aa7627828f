/*
 * Reads the credits text into the shared credits list once, then steps creditindex through that
 * list on the game clock. The state shared between calls is creditindex and lastcredittime, which
 * DoCredits alone advances.
 */
#include "game/credits.h"

#include "common/fatal.h"
#include "common/globals.h"
#include "game/game_globals.h"
#include "platform/log.h"
#include "platform/text.h"
#include "race/screen_message.h"

void ReadCreditLines(TStream& stream, std::vector<std::string>& lines) {
  while (!stream.Eof()) lines.push_back(Latin1ToUtf8(ReadLine(stream)));
}

int LoadCredits(const std::string& path) {
  AppLog("LoadCredits");
  StreamPtr stream = ReadStream(path);
  if (!stream) {
    FatalError("Could not open file: Credits.txt");
    return 0;
  }
  ReadCreditLines(*stream, credits);
  stream->Close();
  AppLog("CreditsLoaded");
  return 0;
}

int DoCredits() {
  if (gMillisecs <= lastcredittime + 5000) return 0;
  std::string line;
  // The bounds check covers an empty list, which leaves the line empty.
  if (creditindex >= 0 && creditindex < static_cast<int>(credits.size()))
    line = credits[static_cast<size_t>(creditindex)];
  ++creditindex;
  lastcredittime = gMillisecs;
  // The index wraps after the step. With three lines, index 2 shows the last line, then becomes 3
  // and is reset to 0. With no lines it only ever moves between 0 and 1.
  if (creditindex >= static_cast<int>(credits.size())) creditindex = 0;
  TScreenMessage::Create(screenW / 2, screenH - 78, line, 3000, 0.8f);
  return 0;
}
