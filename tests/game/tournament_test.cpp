// The tournament list read from small files into the list and the database, and the list the
// game ships read with the same reader.
#include "game/tournament.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/globals.h"
#include "platform/database.h"
#include "platform/files.h"
#include "support/db_support.h"
#include "support/race_support.h"
#include "support/test_support.h"
#include "track/track.h"
#include "track/track_globals.h"

namespace {

using Strings = std::vector<std::string>;

// One tournament as "name|unlocks|" and its tracks each in brackets.
std::string Describe(const TTournament& t) {
  std::string text = t.name + "|" + t.unlocks + "|";
  for (const std::string& track : t.l_tracknames) text += "[" + track + "]";
  return text;
}

Strings List() {
  Strings out;
  for (const auto& t : TTournament::list) out.push_back(Describe(*t));
  return out;
}

// The rows of `tournaments` as "name easy normal hard", in the order they were made.
Strings Rows() {
  return vqtest::QueryColumn(
      db, "SELECT name || ' ' || easy || ' ' || normal || ' ' || hard AS r FROM tournaments", "r");
}

bool HasTable() {
  return vqtest::QueryColumn(db,
                             "SELECT count(*) AS n FROM sqlite_master WHERE name = 'tournaments'",
                             "n") == Strings{"1"};
}

// A data folder of its own with a template database.
class TournamentFile : public testing::Test {
 protected:
  void SetUp() override {
    gAppLoc = data_.path();
    TTournament::list.clear();
  }
  void TearDown() override {
    TTournament::list.clear();
    gAppLoc.clear();
  }
  void Write(const std::string& bytes) {
    vqtest::WriteFile(data_ / "Settings/Tournaments.ini", bytes);
  }
  // Runs the reader as a new start of the game does.
  void Start() {
    TTournament::list.clear();
    EXPECT_EQ(TTournament::LoadTournaments(), 0);
  }

  vqtest::TempDir data_;
  vqtest::TemplateDb file_;
};

TEST_F(TournamentFile, ReadsBlocksByThePlaceOfTheirLines) {
  struct Case {
    const char* what;
    std::string file;
    Strings list;
    Strings rows;
  };
  const Case cases[] = {
      {"empty", "", {}, {}},
      // One more tournament, nameless, and named by every empty unlocks line.
      {"a trailing empty line",
       "name=A\nunlocks=\ntracks=1\nVedo\n\n",
       {"A||[Vedo]", "||"},
       {"A 0 0 0", " -1 -1 -1"}},
      {"keys in other letter case, a space, a key twice",
       "Name=A\nunlocks= B\ntracks=1\nname=Vedo\nname=Big name=Cup\nUNLOCKS=\ntracks=0",
       {"Name=A| B|[name=Vedo]", "Big Cup|UNLOCKS=|"},
       {"Name=A 0 0 0", "Big Cup 0 0 0"}},
      {"counts of 0, negative, not a number",
       "name=A\nunlocks=\ntracks=0\nname=B\nunlocks=\ntracks=-2\nname=C\nunlocks=\n"
       "tracks=many\nname=D\nunlocks=\ntracks= +2x\nVedo\nRurodu\n",
       {"A||", "B||", "C||", "D||[Vedo][Rurodu]"},
       {"A 0 0 0", "B 0 0 0", "C 0 0 0", "D 0 0 0"}},
      {"a count beyond the end of the file",
       "name=A\nunlocks=\ntracks=1000000000\nVedo\nDevuze",
       {"A||[Vedo][Devuze]"},
       {"A 0 0 0"}},
      {"the file ends inside a block", "name=A\nunlocks=B", {"A|B|"}, {"A 0 0 0"}},
      {"CR line ends",
       "name=A\r\nunlocks=B\r\ntracks=1\r\nVedo\r\nname=B\r\nunlocks=\r\ntracks=0\r\n",
       {"A|B|[Vedo]", "B||"},
       {"A 0 0 0", "B -1 -1 -1"}},
      {"two tournaments of one name",
       "name=A\nunlocks=\ntracks=1\nVedo\nname=A\nunlocks=A\ntracks=1\nRurodu\n",
       {"A||[Vedo]", "A|A|[Rurodu]"},
       {"A -1 -1 -1"}},
      {"locked when some tournament names it, exactly",
       "name=A\nunlocks=B\ntracks=0\nname=B\nunlocks=c\ntracks=0\nname=C\nunlocks=Infra\n"
       "tracks=0\nname=D\nunlocks=D\ntracks=0\nname=Infra\nunlocks=\ntracks=0\n",
       {"A|B|", "B|c|", "C|Infra|", "D|D|", "Infra||"},
       {"A 0 0 0", "B -1 -1 -1", "C 0 0 0", "D -1 -1 -1", "Infra -1 -1 -1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(db.Query("DROP TABLE IF EXISTS tournaments") == kSqlOk);
    Write(c.file);
    Start();
    EXPECT_EQ(List(), c.list);
    EXPECT_TRUE(HasTable());
    EXPECT_EQ(Rows(), c.rows);
  }
}

TEST_F(TournamentFile, AMissingFileLeavesTheListEmptyAndTheDatabaseUntouched) {
  const std::string before = vqtest::ReadFile(file_.path());
  vqtest::LogCapture log;
  Start();
  EXPECT_TRUE(TTournament::list.empty());
  EXPECT_TRUE(log.Contains("Could not open file: Tournaments.ini"));
  EXPECT_FALSE(HasTable());
  EXPECT_EQ(vqtest::ReadFile(file_.path()), before);
}

TEST_F(TournamentFile, ALaterStartKeepsTheResultsAndAddsNewTournaments) {
  Write("name=A\nunlocks=B\ntracks=1\nVedo\nname=B\nunlocks=\ntracks=1\nVedo\n");
  Start();
  ASSERT_EQ(Rows(), (Strings{"A 0 0 0", "B -1 -1 -1"}));
  // Results of the player: a gold and a perfect score, and B opened at easy.
  ASSERT_EQ(db.Query("UPDATE tournaments SET easy = 1, hard = -2 WHERE name = 'A';"
                     "UPDATE tournaments SET easy = 0 WHERE name = 'B'"),
            kSqlOk);
  // The file gains a tournament that unlocks A, and B is renamed.
  Write(
      "name=Z\nunlocks=A\ntracks=1\nVedo\nname=A\nunlocks=Bee\ntracks=1\nVedo\n"
      "name=Bee\nunlocks=\ntracks=1\nVedo\n");
  Start();
  EXPECT_EQ(Rows(), (Strings{"A 1 0 -2", "B 0 -1 -1", "Z 0 0 0", "Bee -1 -1 -1"}));
  EXPECT_EQ(TTournament::list.size(), 3u);
}

TEST_F(TournamentFile, ADatabaseThatCannotBeWrittenIsLoggedAndTheListStillRead) {
  Write("name=A\nunlocks=\ntracks=1\nVedo\n");
  db.Close();
  vqtest::LogCapture log;
  Start();
  EXPECT_EQ(List(), Strings{"A||[Vedo]"});
  EXPECT_TRUE(log.Contains("ERROR! >>>>>>>>>>>>>> Database write failed"));
}

// The shipped list, read from the data folder beside the game.
TEST(ShippedTournaments, FormAnUnlockChainOverTheBuiltInTracks) {
  vqtest::HeadlessRace world;  // the data folder, an empty save folder, the template database
  TTournament::list.clear();
  TTournament::LoadTournaments();
  const auto& list = TTournament::list;
  ASSERT_GE(list.size(), 4u);

  const std::set<std::string> groups = {"Infra", "Gamma", "Super"};
  std::map<std::string, const TTournament*> by_name;
  std::set<std::string> named;  // every tournament some tournament unlocks
  std::map<std::string, int> group_uses;
  for (const auto& t : list) {
    SCOPED_TRACE(t->name);
    EXPECT_FALSE(t->name.empty());
    EXPECT_LE(t->name.size(), 12u);  // fits the chooser's first column
    EXPECT_TRUE(by_name.emplace(t->name, t.get()).second) << "named twice";
    EXPECT_GE(t->l_tracknames.size(), 3u);
    EXPECT_LE(t->l_tracknames.size(), 5u);
    for (const std::string& name : t->l_tracknames) {
      // A built-in track, not the save folder's copy of the test track.
      EXPECT_NE(name, "Test_Track");
      EXPECT_NE(IncbinPtr("Inc/Tracks/" + name + ".trk"), nullptr) << name;
      track->LoadTrack(name, false);
      EXPECT_EQ(track->name, name);
    }
    EXPECT_NE(t->unlocks, t->name);
    if (groups.count(t->unlocks)) ++group_uses[t->unlocks];
    if (!t->unlocks.empty()) named.insert(t->unlocks);
  }
  for (const std::string& unlocks : named)
    EXPECT_TRUE(by_name.count(unlocks) || groups.count(unlocks)) << unlocks;
  EXPECT_EQ(group_uses, (std::map<std::string, int>{{"Infra", 1}, {"Gamma", 1}, {"Super", 1}}));

  // From the open tournaments every tournament and every ship group can be reached.
  std::set<std::string> reached;
  std::vector<std::string> open;
  for (const auto& t : list)
    if (!named.count(t->name)) open.push_back(t->name);
  EXPECT_FALSE(open.empty());
  while (!open.empty()) {
    std::string name = open.back();
    open.pop_back();
    if (!reached.insert(name).second || !by_name.count(name)) continue;
    const std::string& next = by_name[name]->unlocks;
    if (!next.empty()) open.push_back(next);
  }
  std::set<std::string> groups_reached;
  for (const auto& t : list) {
    EXPECT_TRUE(reached.count(t->name)) << t->name << " is never opened";
    if (reached.count(t->name) && groups.count(t->unlocks)) groups_reached.insert(t->unlocks);
  }
  EXPECT_EQ(groups_reached, groups);

  // Locked at every difficulty exactly when unlocked by another; results outlive a new start.
  Strings expected;
  for (const auto& t : list)
    expected.push_back(t->name + (named.count(t->name) ? " -1 -1 -1" : " 0 0 0"));
  EXPECT_EQ(Rows(), expected);
  ASSERT_EQ(db.Query("UPDATE tournaments SET easy = 2, normal = -2, hard = 7"), kSqlOk);
  const Strings played = Rows();
  TTournament::list.clear();
  TTournament::LoadTournaments();
  EXPECT_EQ(Rows(), played);
  TTournament::list.clear();
}

}  // namespace
