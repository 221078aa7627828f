// The online leaderboard's requests and replies: the list of a track's best laps and the
// submission of the player's best lap, signed with an MD5 digest over the values and a word
// agreed with the server. Where the server is and the word are settings
// ("Settings/Leaderboard.ini", keys "url" and "word"); the game never writes them and never
// logs the word. The leaderboard screen shows what these functions give.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The largest reply read; a longer one is a failure.
inline constexpr size_t kLeaderboardMaxReply = 64 * 1024;
// The most rows taken from a list; the rest of the reply is ignored.
inline constexpr size_t kLeaderboardMaxRows = 1000;
// The driver names sent have 2 to 12 characters.
inline constexpr int kLeaderboardMinName = 2;
inline constexpr int kLeaderboardMaxName = 12;

struct LeaderboardSettings {
  std::string url;   // the server's base address
  std::string word;  // the word the submissions are signed with
};

// The settings of the save folder's "Settings/Leaderboard.ini" when that file exists (both
// values from it), else of the data folder's; each value trimmed.
LeaderboardSettings LoadLeaderboardSettings();

// True for a base address that starts with "http://" or "https://", names a host and is
// printable ASCII without blanks, "?" or "#".
bool LeaderboardUrlUsable(std::string_view url);

// True for exactly nine letters a to z.
bool LeaderboardWordUsable(std::string_view word);

// The name as sent: its first 12 characters, never cut inside a UTF-8 sequence.
std::string LeaderboardDriverName(std::string_view name);

// The list request's address for the track (base address without its final "/").
std::string LeaderboardListAddress(std::string_view base, std::string_view track);

// The submit request's address: the values percent-encoded, the digest over them as they are.
std::string LeaderboardSubmitAddress(std::string_view base, std::string_view driver,
                                     std::string_view track, int laptime, std::string_view word);

// One row of the list as the table shows it.
struct LeaderboardRow {
  std::string position;  // "1" for the first row of the reply
  std::string driver;    // as received, as UTF-8
  std::string time;      // the lap time as "mm:ss:ttt", or "--:--:--" for 0
};

struct LeaderboardList {
  bool failed = false;  // no list came (no usable address, a failed request): the failure row
  std::vector<LeaderboardRow> rows;
  int selected = -1;  // the row to select, -1 for none
  int result = 0;     // 1 when the reply was read to its end, else 0
};

// Reads a list reply: pairs of a driver and a lap time, each followed by a comma. An empty time
// is no time ("--:--:--"). A pair with an empty driver, or a time that is not up to 10 decimal
// digits within the int range, gives no row. The last row whose driver equals select is selected
// when the reply is read to its end.
LeaderboardList ParseLeaderboardList(std::string_view reply, std::string_view select);

// Fetches the track's list and reads it; failed when no usable address is set or the request
// fails (no answer, a status other than 2xx, a reply over the limit). while_waiting is called
// on this thread again and again while the request runs.
LeaderboardList FetchLeaderboard(const std::string& track, std::string_view select,
                                 const std::function<void()>& while_waiting = {});

// True when a best lap may be submitted: a lap time above 0, and a usable address and word.
// Asked before the player is asked for a name; logs why not.
bool LeaderboardUploadAllowed(int best_lap);

enum class LeaderboardSubmit { kSubmitted, kNotSubmitted, kNameTooShort };

// Submits the best lap under the name (cut to 12 characters): kSubmitted when the server
// answers with "Time submitted!", kNameTooShort for a name of fewer than 2 characters (nothing
// sent), else kNotSubmitted (nothing is sent when the upload is not allowed). while_waiting is
// called on this thread again and again while the request runs.
LeaderboardSubmit SubmitLeaderboardTime(std::string_view name, const std::string& track,
                                        int best_lap,
                                        const std::function<void()>& while_waiting = {});
