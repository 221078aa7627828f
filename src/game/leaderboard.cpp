/*
 * Builds, sends and reads the online leaderboard's two requests. The settings are loaded afresh
 * for each fetch or submission. The url is checked before every request, and the word is also
 * checked before a submission. Addresses are the trimmed base, a fixed path and percent-encoded
 * query values, sent by HttpGet with a reply cap, and every reply is logged through ReplyForLog.
 * ParseLeaderboardList turns a list reply into table rows, and a submission counts only when the
 * reply contains kAccepted.
 */
#include "game/leaderboard.h"

#include <cstdint>
#include <limits>

#include "common/globals.h"
#include "common/md5.h"
#include "common/settings_file.h"
#include "common/text_helpers.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {

constexpr const char* kSettingsFile = "Settings/Leaderboard.ini";
constexpr const char* kListPath = "/leaderboards/vq_leaderboard.php";
constexpr const char* kSubmitPath = "/leaderboards/vq_submittime.php";
constexpr const char* kAccepted = "Time submitted!";
// The most bytes of a reply that go into the log.
constexpr size_t kLoggedReply = 256;

std::string_view WithoutFinalSlashes(std::string_view base) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  return base;
}

// The lap time of a list pair: 0 (no time) for an empty field, else the value of 1 to 10 decimal
// digits within the int range, or -1 for anything else.
int64_t ReadLapTime(std::string_view text) {
  // The length test comes first, and it also keeps the loop within int64_t: ten digits are at most
  // 9999999999. An empty field stays 0, which is no time. "83456" gives 83456, while "2147483648"
  // has ten digits but exceeds the int range and gives -1.
  if (text.size() > 10) return -1;
  int64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    value = value * 10 + (ch - '0');
  }
  return value <= std::numeric_limits<int32_t>::max() ? value : -1;
}

// A reply as log text: at most its first 256 bytes, each byte outside printable ASCII (and the
// backslash) as "\xHH", so that a reply can never break or forge a line of the log.
std::string ReplyForLog(std::string_view reply) {
  static const char kDigits[] = "0123456789ABCDEF";
  // The size given is the whole reply's, even when only 256 bytes follow.
  std::string out =
      "Leaderboard reply (" + IntToString(static_cast<int64_t>(reply.size())) + " bytes): ";
  for (char ch : reply.substr(0, kLoggedReply)) {
    unsigned char b = static_cast<unsigned char>(ch);
    // The backslash is escaped too, so a literal "\x41" in a reply cannot pass for an escape. A
    // newline (0x0A) becomes "\x0A", with the high digit b >> 4 = 0 and the low digit b & 15 = 10
    // ('A').
    if (b >= 0x20 && b < 0x7f && b != '\\') {
      out += ch;
    } else {
      out += "\\x";
      out += kDigits[b >> 4];
      out += kDigits[b & 15];
    }
  }
  return out;
}

void LogFailure(const HttpReply& reply) {
  AppLog("Leaderboard: " + reply.error);
  AppLog(ReplyForLog(reply.body));
}

bool UrlUsableOrLogged(const LeaderboardSettings& settings) {
  if (LeaderboardUrlUsable(settings.url)) return true;
  AppLog(std::string("Leaderboard: no usable url in ") + kSettingsFile);
  return false;
}

// The checks run in this order, so a lap of 0 or below is logged as the reason even when the url
// or word is also unusable.
bool UploadAllowed(int best_lap, const LeaderboardSettings& settings) {
  if (best_lap <= 0) {
    AppLog("Leaderboard: no lap time to submit");
    return false;
  }
  if (!UrlUsableOrLogged(settings)) return false;
  if (!LeaderboardWordUsable(settings.word)) {
    AppLog(std::string("Leaderboard: no usable word in ") + kSettingsFile);
    return false;
  }
  return true;
}

}  // namespace

LeaderboardSettings LoadLeaderboardSettings() {
  std::string file = gSaveLoc + kSettingsFile;
  // The fallback takes the whole data-folder file, so url and word always come from the same file.
  if (FileType(file) != 1) file = gAppLoc + kSettingsFile;
  return {Trim(LoadVariableText(file, "url")), Trim(LoadVariableText(file, "word"))};
}

bool LeaderboardUrlUsable(std::string_view url) {
  std::string_view rest;
  if (StartsWith(url, "http://")) {
    rest = url.substr(7);
  } else if (StartsWith(url, "https://")) {
    rest = url.substr(8);
  } else {
    return false;
  }
  // Checks the whole url as unsigned bytes: blanks, control bytes, DEL and every byte above 0x7e
  // fail. So do "?" and "#", since the address builders append their own "?" query.
  for (unsigned char ch : url)
    if (ch <= ' ' || ch > '~' || ch == '?' || ch == '#') return false;
  // The host: what stands between any "user@" and any ":port" of the part before the path.
  std::string_view authority = rest.substr(0, rest.find('/'));
  size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host =
      authority.substr(0, StartsWith(authority, "[") ? authority.find(']') : authority.find(':'));
  return !host.empty() && host != "[";
}

bool LeaderboardWordUsable(std::string_view word) {
  if (word.size() != 9) return false;
  for (char ch : word)
    if (ch < 'a' || ch > 'z') return false;
  return true;
}

std::string LeaderboardDriverName(std::string_view name) {
  // Cuts by code points, not bytes: a 14-character name keeps 12 characters whatever their byte
  // lengths.
  std::u32string points = Utf8Decode(name);
  if (points.size() > static_cast<size_t>(kLeaderboardMaxName)) points.resize(kLeaderboardMaxName);
  return Utf8Encode(points);
}

std::string LeaderboardListAddress(std::string_view base, std::string_view track) {
  return std::string(WithoutFinalSlashes(base)) + kListPath + "?trackname=" + PercentEncode(track);
}

std::string LeaderboardSubmitAddress(std::string_view base, std::string_view driver,
                                     std::string_view track, int laptime, std::string_view word) {
  std::string lap = IntToString(laptime);
  // The digest runs over the raw values joined without separators, before any percent-encoding,
  // with the lap as decimal text. The word enters only the digest and is never sent.
  std::string digest = md5(std::string(driver) + std::string(track) + lap + std::string(word));
  return std::string(WithoutFinalSlashes(base)) + kSubmitPath + "?driver=" + PercentEncode(driver) +
         "&trackname=" + PercentEncode(track) + "&laptime=" + PercentEncode(lap) +
         "&mdfive=" + PercentEncode(digest);
}

// For "Ann,83456,Bob,," the pairs are Ann with 83456 and Bob with an empty time, so rows 1 and 2,
// the second "--:--:--", and result 1. For "Ann,83456" the time has no comma after it: the row is
// added, rest stays "83456", and the next pass finds no comma and returns with result 0.
LeaderboardList ParseLeaderboardList(std::string_view reply, std::string_view select) {
  LeaderboardList list;
  std::string_view rest = reply;
  int marked = -1;
  do {
    size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return list;  // not read to its end: no selection
    std::string_view driver = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    comma = rest.find(',');
    int64_t time = ReadLapTime(rest.substr(0, comma));
    if (comma != std::string_view::npos) rest.remove_prefix(comma + 1);
    // In a do-while, continue jumps to the condition, so a skipped pair still ends the loop when
    // under 2 bytes remain. Positions count only kept rows.
    if (driver.empty() || time < 0) continue;
    // A later match overwrites an earlier one, so the last row with the select name wins.
    if (driver == select) marked = static_cast<int>(list.rows.size());
    list.rows.push_back({IntToString(static_cast<int64_t>(list.rows.size()) + 1),
                         Utf8Encode(Utf8Decode(driver)),
                         GetStringTime(static_cast<int32_t>(time), 0)});
    // Stopping at the cap still counts as read to the end: result 1 and any selection are kept.
    if (list.rows.size() == kLeaderboardMaxRows) break;
  } while (rest.size() >= 2);
  list.selected = marked;
  list.result = 1;
  return list;
}

LeaderboardList FetchLeaderboard(const std::string& track, std::string_view select,
                                 const std::function<void()>& while_waiting) {
  AppLog("RetrieveLeaderboard:" + track);
  LeaderboardList failed;
  failed.failed = true;
  LeaderboardSettings settings = LoadLeaderboardSettings();
  // Only the url is needed to fetch; the word is not checked here.
  if (!UrlUsableOrLogged(settings)) return failed;
  HttpReply reply =
      HttpGet(LeaderboardListAddress(settings.url, track), kLeaderboardMaxReply, while_waiting);
  if (!reply.ok) {
    LogFailure(reply);
    return failed;
  }
  AppLog(ReplyForLog(reply.body));
  return ParseLeaderboardList(reply.body, select);
}

bool LeaderboardUploadAllowed(int best_lap) {
  return UploadAllowed(best_lap, LoadLeaderboardSettings());
}

LeaderboardSubmit SubmitLeaderboardTime(std::string_view name, const std::string& track,
                                        int best_lap, const std::function<void()>& while_waiting) {
  // The name is counted in characters and tested before the settings are read. A one-character
  // name therefore gives kNameTooShort even when no upload would be allowed.
  if (Utf8Length(name) < kLeaderboardMinName) return LeaderboardSubmit::kNameTooShort;
  LeaderboardSettings settings = LoadLeaderboardSettings();
  if (!UploadAllowed(best_lap, settings)) return LeaderboardSubmit::kNotSubmitted;
  std::string address = LeaderboardSubmitAddress(settings.url, LeaderboardDriverName(name), track,
                                                 best_lap, settings.word);
  // The logged address holds the percent-encoded digest but not the word.
  AppLog("SubmitLaptime: " + address);
  HttpReply reply = HttpGet(address, kLeaderboardMaxReply, while_waiting);
  // The acceptance text may stand anywhere in the body.
  if (reply.ok && reply.body.find(kAccepted) != std::string::npos)
    return LeaderboardSubmit::kSubmitted;
  // Gives the log a reason when the server answered but did not accept the time.
  if (reply.ok) reply.error = "not accepted";
  LogFailure(reply);
  return LeaderboardSubmit::kNotSubmitted;
}
