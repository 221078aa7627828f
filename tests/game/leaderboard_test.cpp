// The leaderboard's requests and replies, the last against a stand-in server
// (tests/support/leaderboard_server.py) that this test starts on 127.0.0.1.
#include "game/leaderboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/md5.h"
#include "support/leaderboard_support.h"
#include "support/test_support.h"

using vqtest::ClosedPort;
using vqtest::LeaderboardServer;
using vqtest::LogCapture;
using vqtest::ReadFile;
using vqtest::TempDir;
using vqtest::WriteFile;

namespace {

// The word the stand-in server checks digests with.
constexpr const char* kWord = vqtest::kLeaderboardWord;

// Tests use this for the running server's port, and also for ClosedPort(), so that settings or a
// proxy variable can name a port where nothing answers.
std::string Url(int port) {
  return vqtest::LocalUrl(port);
}

// The folders as the game sets them, the shipped data folder and an empty save folder.
class LeaderboardFolders : public testing::Test {
 protected:
  // Both folders end in a slash because the paths below are built by appending
  // "Settings/Leaderboard.ini" straight onto them.
  void SetUp() override {
    gAppLoc = vqtest::DataDir();
    gSaveLoc = dir_ / "save/";
  }
  // Clearing the globals stops a later test from reading this test's folders after dir_ has gone.
  void TearDown() override {
    gAppLoc.clear();
    gSaveLoc.clear();
  }
  // A file written here replaces the data folder's copy as a whole, as SaveFolderCopyWinsWhole
  // checks.
  void WriteSaveSettings(const std::string& text) {
    WriteFile(gSaveLoc + "Settings/Leaderboard.ini", text);
  }
  TempDir dir_;
};

// A running server that the save folder's settings point at; no line of the log ever holds the
// word.
class LeaderboardServerTest : public LeaderboardFolders {
 protected:
  // The base SetUp must run first, because WriteSaveSettings builds its path from gSaveLoc; the
  // assertion stops the test before any settings name a port that never opened.
  void SetUp() override {
    LeaderboardFolders::SetUp();
    ASSERT_GT(server_.port(), 0) << "the stand-in server did not start";
    WriteSaveSettings("url=" + Url(server_.port()) + "\nword=" + kWord + "\n");
  }
  // The log is checked before the folders are cleared. Each captured line is searched for the
  // word, whatever path wrote it.
  void TearDown() override {
    for (const auto& line : log_.lines()) EXPECT_EQ(line.find(kWord), std::string::npos) << line;
    LeaderboardFolders::TearDown();
  }
  // This is declared before server_ because members are built in declaration order and server_ is
  // built with this folder's path.
  TempDir server_dir_;
  LeaderboardServer server_{server_dir_.path()};
  LogCapture log_;
};

using Rows = std::vector<std::vector<std::string>>;

// Flattens the rows to plain strings so that EXPECT_EQ can compare whole lists and print both
// sides when they differ.
Rows Texts(const LeaderboardList& list) {
  Rows rows;
  for (const auto& r : list.rows) rows.push_back({r.position, r.driver, r.time});
  return rows;
}

}  // namespace

// A time is read as milliseconds and shown as minutes:seconds:milliseconds. For example, 61000
// gives 01:01:000, and 2147483647 gives 35791:23:647 (35791 × 60000 = 2147460000, and the
// remaining 23647 ms are 23 s 647 ms). In the long case the pairs b to g are left out and the
// positions stay consecutive. A pair with an empty time is kept and shown as --:--:--. selected is
// the index of the last row whose driver matches exactly, or -1.
TEST(LeaderboardReply, PairsBecomeRows) {
  const Rows kAnnaBob = {{"1", "anna", "01:01:000"}, {"2", "bob", "01:02:500"}};
  struct Case {
    const char* note;
    std::string reply;
    const char* select;
    Rows rows;
    int selected, result;
  } cases[] = {
      {"good list", "anna,61000,bob,62500,", "bob", kAnnaBob, 1, 1},
      {"a final line feed is too short to read on", "anna,61000,bob,62500,\n", "bob", kAnnaBob, 1,
       1},
      {"a final CR LF is not read to the end", "anna,61000,bob,62500,\r\n", "bob", kAnnaBob, -1, 0},
      {"selection is exact", "anna,61000,bob,62500,", "Bob", kAnnaBob, -1, 1},
      {"the later of two is selected",
       "bob,61000,bob,62500,",
       "bob",
       {{"1", "bob", "01:01:000"}, {"2", "bob", "01:02:500"}},
       1,
       1},
      {"an empty driver takes no position",
       ",61000,bob,62500,",
       "bob",
       {{"1", "bob", "01:02:500"}},
       0,
       1},
      {"a time of 0 has no figures", "anna,0,", "", {{"1", "anna", "--:--:--"}}, -1, 1},
      {"an empty time has no figures, other times need up to 10 digits within the int range",
       "a,,b,$1F,c,-5,d, 7,e,7x,f,2147483648,g,00000000001,h,2147483647,i,0000061000,",
       "",
       {{"1", "a", "--:--:--"}, {"2", "h", "35791:23:647"}, {"3", "i", "01:01:000"}},
       -1,
       1},
      {"an empty last time without its comma",
       "anna,61000,bob,",
       "bob",
       {{"1", "anna", "01:01:000"}, {"2", "bob", "--:--:--"}},
       1,
       1},
      {"a last time without its comma", "anna,61000,bob,62500", "bob", kAnnaBob, -1, 0},
      {"no comma", "Service unavailable", "", {}, -1, 0},
      {"empty", "", "", {}, -1, 0},
      {"names stay UTF-8, broken bytes marked",
       "Zo\xc3\xab,61000,\xff,62500,",
       "",
       {{"1", "Zo\xc3\xab", "01:01:000"}, {"2", "\xef\xbf\xbd", "01:02:500"}},
       -1,
       1},
  };
  // Every case, even an empty or comma-free reply, expects failed to stay false. A reply that
  // cannot be fully read shows as result 0 instead.
  for (const auto& c : cases) {
    LeaderboardList list = ParseLeaderboardList(c.reply, c.select);
    EXPECT_FALSE(list.failed) << c.note;
    EXPECT_EQ(Texts(list), c.rows) << c.note;
    EXPECT_EQ(list.selected, c.selected) << c.note;
    EXPECT_EQ(list.result, c.result) << c.note;
  }
}

// 1005 pairs are built, but only the first 1000 become rows. d1000 therefore sits at index 999,
// and d1001 is never selected.
TEST(LeaderboardReply, RowsStopAtOneThousand) {
  std::string reply;
  for (int i = 1; i <= 1005; ++i) reply += "d" + std::to_string(i) + "," + std::to_string(i) + ",";
  // The CR LF that gave result 0 in the table above lies past the cap here, so result stays 1.
  reply += "\r\n";  // beyond the cap, so never read
  for (auto [select, selected] : {std::pair{"d1000", 999}, std::pair{"d1001", -1}}) {
    LeaderboardList list = ParseLeaderboardList(reply, select);
    ASSERT_EQ(list.rows.size(), 1000u);
    EXPECT_EQ(list.rows.back().position, "1000");
    EXPECT_EQ(list.rows.back().driver, "d1000");
    EXPECT_EQ(list.selected, selected) << select;
    EXPECT_EQ(list.result, 1);
  }
}

// Only http and https with a non-empty host pass. A space, query, fragment, non-ASCII byte or CR
// LF rejects the address. Of the words, only one passes; the others differ in length, case, a
// digit, a space or a non-ASCII byte.
TEST(LeaderboardSettings, UsableAddressesAndWords) {
  struct Url {
    const char* url;
    bool usable;
  } urls[] = {
      {"http://127.0.0.1:8080", true},
      {"https://scores.example.org/game/", true},
      {"http://[::1]:80", true},
      {"http://user@host", true},
      {"", false},
      {"http://", false},
      {"http:///path", false},
      {"http://:80", false},
      {"https://@", false},
      {"ftp://host", false},
      {"file:///etc/passwd", false},
      {"scores.example.org", false},
      {"HTTP//host", false},
      {"http://host/a b", false},
      {"http://host?x=1", false},
      {"http://host#top", false},
      {"http://h\xc3\xb6st", false},
      {"http://host\r\n", false},
  };
  for (const auto& u : urls) EXPECT_EQ(LeaderboardUrlUsable(u.url), u.usable) << u.url;
  struct Word {
    const char* word;
    bool usable;
  } words[] = {
      {"quicksand", true},  {"", false},          {"quicksan", false},  {"quicksands", false},
      {"Quicksand", false}, {"quicks4nd", false}, {"quick and", false}, {"quicksan\xc3\xa9", false},
  };
  for (const auto& w : words) EXPECT_EQ(LeaderboardWordUsable(w.word), w.usable) << w.word;
}

// gAppLoc is moved to a temporary data folder so the test owns both copies of the file.
TEST_F(LeaderboardFolders, SaveFolderCopyWinsWhole) {
  gAppLoc = dir_ / "data/";
  WriteFile(gAppLoc + "Settings/Leaderboard.ini", "url=http://data.example\nword=datawords\n");
  LeaderboardSettings settings = LoadLeaderboardSettings();
  EXPECT_EQ(settings.url, "http://data.example");
  EXPECT_EQ(settings.word, "datawords");
  // Trimmed, and with no word of its own the save folder's copy has none.
  WriteSaveSettings("url= http://save.example \r\n");
  settings = LoadLeaderboardSettings();
  EXPECT_EQ(settings.url, "http://save.example");
  EXPECT_EQ(settings.word, "");
  // An empty word is enough to refuse the upload.
  EXPECT_FALSE(LeaderboardUploadAllowed(61000));
}

// Reserved characters, the space included, are percent-encoded, while letters, digits and -_.~ are
// kept. A trailing slash on the base does not double. The digest is the md5 of the raw driver,
// track, decimal time and word, joined with nothing between them.
TEST(LeaderboardAddress, ValuesAreEncodedAndNamesCut) {
  EXPECT_EQ(LeaderboardListAddress("http://h/", "My Track&x=1#%?+"),
            "http://h/leaderboards/vq_leaderboard.php?trackname=My%20Track%26x%3D1%23%25%3F%2B");
  EXPECT_EQ(LeaderboardSubmitAddress("http://h", "a b", "T-1_.~", 61000, kWord),
            "http://h/leaderboards/vq_submittime.php?driver=a%20b&trackname=T-1_.~"
            "&laptime=61000&mdfive=" +
                md5(std::string("a bT-1_.~61000") + kWord));
  // Names are cut to 12 characters counted as UTF-8 code points, not bytes. Thirteen é (26 bytes)
  // become twelve (24 bytes). "eleven char" plus the four-byte flag makes 12 characters, so only
  // the "!" is dropped.
  struct Name {
    const char* name;
    const char* sent;
  } names[] = {
      {"ab", "ab"},
      {"abcdefghijklmno", "abcdefghijkl"},
      {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
       "\xc3\xa9\xc3\xa9",
       "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
       "\xc3\xa9"},
      {"eleven char\xf0\x9f\x8f\x81!", "eleven char\xf0\x9f\x8f\x81"},
  };
  for (const auto& n : names) EXPECT_EQ(LeaderboardDriverName(n.name), n.sent) << n.name;
}

// The variable names a closed port, so a fetch that used it would fail. It is unset straight after
// so that later fetches see no proxy.
TEST_F(LeaderboardServerTest, GoodListGivesRowsAndSelection) {
  // A proxy named by the environment is never used.
  setenv("http_proxy", Url(ClosedPort()).c_str(), 1);
  LeaderboardList list = FetchLeaderboard("Test Track", "bob");
  unsetenv("http_proxy");
  EXPECT_FALSE(list.failed);
  EXPECT_EQ(Texts(list), (Rows{{"1", "anna", "01:01:000"}, {"2", "bob", "01:02:500"}}));
  EXPECT_EQ(list.selected, 1);
  EXPECT_EQ(list.result, 1);
  // Exactly one request is recorded, with the track name encoded.
  EXPECT_EQ(server_.Requests(),
            "line: GET /leaderboards/vq_leaderboard.php?trackname=Test%20Track HTTP/1.1\n");
}

// The server accepts only a digest that matches the values it decoded, so kSubmitted proves the
// encoding round-trips. A name cut to 12 characters arrives cut: fourteen two-byte letters arrive
// as twelve.
TEST_F(LeaderboardServerTest, SubmittedNamesArriveIntact) {
  const std::string track = "Ring & Road #2";
  struct Case {
    const char* name;
    const char* arrives;
  } cases[] = {
      {"Zo\xc3\xab & Co #1?", "Zo\xc3\xab & Co #1?"},
      {"50% off+=", "50% off+="},
      {"ab", "ab"},
      {"abcdefghijklmnop", "abcdefghijkl"},
      {"\xd0\x90\xd0\x91\xd0\x92\xd0\x93\xd0\x94\xd0\x95\xd0\x96\xd0\x97\xd0\x98\xd0\x99\xd0\x9a"
       "\xd0\x9b\xd0\x9c\xd0\x9d",
       "\xd0\x90\xd0\x91\xd0\x92\xd0\x93\xd0\x94\xd0\x95\xd0\x96\xd0\x97\xd0\x98\xd0\x99\xd0\x9a"
       "\xd0\x9b"},
  };
  std::string recorded;
  for (const auto& c : cases) {
    // The server accepts only a digest that matches the values as it decoded them.
    EXPECT_EQ(SubmitLeaderboardTime(c.name, track, 61000), LeaderboardSubmit::kSubmitted) << c.name;
    recorded +=
        std::string("  driver=") + c.arrives + "\n  trackname=" + track + "\n  laptime=61000\n";
  }
  // The first request's line holds the encoded query and the digest of the uncut 12-character
  // name.
  std::string requests = server_.Requests();
  std::string first = requests.substr(0, requests.find('\n'));
  EXPECT_EQ(first,
            "line: GET /leaderboards/vq_submittime.php?driver=Zo%C3%AB%20%26%20Co%20%231%3F"
            "&trackname=Ring%20%26%20Road%20%232&laptime=61000&mdfive=" +
                md5("Zo\xc3\xab & Co #1?" + track + "61000" + kWord) + " HTTP/1.1");
  // The server records each decoded value on its own line starting with two spaces. This loop
  // keeps those lines and drops the "line:" lines; end points just past each line's '\n'.
  std::string values;
  for (size_t at = 0; at < requests.size();) {
    size_t end = requests.find('\n', at) + 1;
    if (requests.compare(at, 2, "  ") == 0) values += requests.substr(at, end - at);
    at = end;
  }
  EXPECT_EQ(values, recorded);
}

// The length is counted in characters, so the two-byte "é" is too short, like "a".
TEST_F(LeaderboardServerTest, UploadsRefusedHereSendNothing) {
  for (const char* name : {"", "a", "\xc3\xa9"})
    EXPECT_EQ(SubmitLeaderboardTime(name, "Test Track", 61000), LeaderboardSubmit::kNameTooShort);
  EXPECT_FALSE(LeaderboardUploadAllowed(0));
  EXPECT_EQ(SubmitLeaderboardTime("anna", "Test Track", 0), LeaderboardSubmit::kNotSubmitted);
  // Without a usable word the list still comes.
  WriteSaveSettings("url=" + Url(server_.port()) + "\nword=quicksan\n");
  EXPECT_FALSE(LeaderboardUploadAllowed(61000));
  EXPECT_EQ(SubmitLeaderboardTime("anna", "Test Track", 61000), LeaderboardSubmit::kNotSubmitted);
  // This is checked before the fetch below, so it proves the refused uploads sent nothing while
  // the list still comes.
  EXPECT_EQ(server_.Requests(), "");
  EXPECT_EQ(FetchLeaderboard("Test Track", "").rows.size(), 2u);
}

TEST_F(LeaderboardServerTest, HostileRepliesFail) {
  // "refused" comes last because it rewrites the settings to a closed port.
  for (const char* mode : {"error", "huge", "garbage", "slow", "refused"}) {
    server_.SetMode(mode);
    if (std::string(mode) == "refused")
      WriteSaveSettings("url=" + Url(ClosedPort()) + "\nword=" + kWord + "\n");
    LeaderboardList list = FetchLeaderboard("Test Track", "bob");
    EXPECT_TRUE(list.failed) << mode;
    EXPECT_TRUE(list.rows.empty()) << mode;
    EXPECT_EQ(SubmitLeaderboardTime("anna", "Test Track", 61000), LeaderboardSubmit::kNotSubmitted)
        << mode;
  }
  // A failed reply is logged on one line and cut to its first 256 bytes, whatever it holds.
  EXPECT_TRUE(log_.Contains("Leaderboard: HTTP status 500"));
  // Bytes that cannot be printed are logged as \xHH. The 256 kept bytes are 49 of text, CR LF and
  // list, then 207 'x', out of a reply of 1049 bytes.
  const std::string error_reply =
      "Leaderboard reply (1049 bytes): Time submitted!\\x0D\\x0Aanna,61000,bob,62500,"
      "\\x0D\\x0AFake line" +
      std::string(207, 'x');
  EXPECT_NE(std::find(log_.lines().begin(), log_.lines().end(), error_reply), log_.lines().end());
  for (const auto& line : log_.lines()) {
    // The set is built with length 3 so that it holds the NUL, which a plain C string would end
    // on.
    EXPECT_EQ(line.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << line;
    // Each of at most 256 bytes can grow to four characters, and 40 allows for the prefix.
    EXPECT_LT(line.size(), 40u + 4 * 256) << line;
  }
}

// Without the save folder's copy, the shipped data folder's settings are read, and they hold no
// usable url.
TEST_F(LeaderboardServerTest, ShippedSettingsSendNothing) {
  std::remove((gSaveLoc + "Settings/Leaderboard.ini").c_str());
  EXPECT_TRUE(FetchLeaderboard("Test Track", "").failed);
  EXPECT_FALSE(LeaderboardUploadAllowed(61000));
  EXPECT_EQ(SubmitLeaderboardTime("anna", "Test Track", 61000), LeaderboardSubmit::kNotSubmitted);
  EXPECT_TRUE(log_.Contains("Leaderboard: no usable url in Settings/Leaderboard.ini"));
  EXPECT_EQ(server_.Requests(), "");
}
