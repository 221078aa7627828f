#include "platform/database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"
#include "support/test_support.h"

using vqtest::TempDir;

namespace {

class DatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    SetNotifyHook([this](const std::string& text, bool) { notices_.push_back(text); });
  }
  void TearDown() override { SetNotifyHook(nullptr); }

  // Every row's value of one column of a query.
  std::vector<std::string> Column(TSQLiter& db, const std::string& sql, const std::string& name) {
    std::vector<std::string> out;
    TSQLStatement* s = db.PrepareQuery(sql);
    while (db.StepQuery(s) == kSqlRow) out.push_back(db.P(s, name));
    db.FinalizeQuery(s);
    return out;
  }

  TempDir dir_;
  std::vector<std::string> notices_;
};

}  // namespace

TEST_F(DatabaseTest, OpeningAMissingFileAnnouncesItAndCreatesIt) {
  TSQLiter db;
  const std::string path = dir_ / "new.db";
  EXPECT_EQ(db.Open(path), kSqlOk);
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0], "no database file found:\n" + path);
  EXPECT_EQ(db.Query("CREATE TABLE t (a TEXT);"), kSqlOk);
  db.Close();
  EXPECT_EQ(FileType(path), 1);

  // An existing file and a memory database are opened without a word.
  EXPECT_EQ(db.Open(path), kSqlOk);
  TSQLiter memory;
  EXPECT_EQ(memory.Open(":memory:"), kSqlOk);
  EXPECT_EQ(notices_.size(), 1u);
}

// A pipe would hold SQLite's first read (of the file or of a journal it finds) for ever, and a
// folder is no database: neither is opened, the reason names the path, and nothing is announced
// as missing.
TEST_F(DatabaseTest, OnlyRegularFilesAreOpened) {
  ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0644), 0);
  CreateDir(dir_ / "folder.db");
  ASSERT_EQ(symlink((dir_ / "pipe").c_str(), (dir_ / "to_pipe.db").c_str()), 0);
  ASSERT_EQ(symlink((dir_ / "folder.db").c_str(), (dir_ / "to_folder.db").c_str()), 0);
  {
    TSQLiter db;
    ASSERT_EQ(db.Open(dir_ / "sound.db"), kSqlOk);
    ASSERT_EQ(db.Query("CREATE TABLE t (a);"), kSqlOk);
  }
  notices_.clear();
  struct Case {
    const char* file;
    const char* named;
  } cases[] = {{"pipe", "pipe"},
               {"to_pipe.db", "to_pipe.db"},
               {"folder.db", "folder.db"},
               {"to_folder.db", "to_folder.db"}};
  for (const Case& c : cases) {
    TSQLiter db;
    EXPECT_EQ(db.Open(dir_ / c.file), kSqlCantOpen) << c.file;
    EXPECT_FALSE(db.IsOpen()) << c.file;
    EXPECT_EQ(db.ErrorText(), "not a regular file: " + (dir_ / c.named)) << c.file;
  }
  EXPECT_TRUE(notices_.empty());
  struct stat st;
  ASSERT_EQ(stat((dir_ / "pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  // A link whose target cannot be made is a file found that cannot be opened.
  ASSERT_EQ(symlink((dir_ / "none/x.db").c_str(), (dir_ / "dangling.db").c_str()), 0);
  TSQLiter db;
  EXPECT_NE(db.Open(dir_ / "dangling.db"), kSqlOk);
  EXPECT_NE(db.ErrorText(), "not open");
  EXPECT_TRUE(notices_.empty());
}

// SQLite keeps a database's side files beside the end of its links, and refuses one that is a
// link: a database whose side file cannot be used is not opened (a pipe there would hold its
// first read for ever, a link would fail every write), the reason names the side file, and
// nothing at the end of the links is touched.
TEST_F(DatabaseTest, ADatabaseWhoseSideFilesCannotBeUsedIsNotOpened) {
  CreateDir(dir_ / "elsewhere");
  const std::string real = dir_ / "elsewhere/real.db";
  {
    TSQLiter db;
    ASSERT_EQ(db.Open(real), kSqlOk);
    ASSERT_EQ(db.Query("CREATE TABLE t (a); INSERT INTO t VALUES (1);"), kSqlOk);
  }
  notices_.clear();
  ASSERT_EQ(symlink(real.c_str(), (dir_ / "VQ.db").c_str()), 0);
  vqtest::WriteFile(dir_ / "empty", "");
  enum class Made { kPipe, kFolder, kDanglingLink, kLinkToAFile };
  struct Case {
    const char* side;
    Made made;
    bool through_link;  // opened through VQ.db, else at its target
    const char* why;
  } cases[] = {
      {"-journal", Made::kPipe, true, "not a regular file: "},
      {"-wal", Made::kPipe, true, "not a regular file: "},
      {"-wal", Made::kFolder, false, "not a regular file: "},
      {"-shm", Made::kFolder, true, "not a regular file: "},
      {"-journal", Made::kDanglingLink, true, "a link: "},
      {"-journal", Made::kLinkToAFile, false, "a link: "},
      {"-wal", Made::kLinkToAFile, true, "a link: "},
  };
  // Should the refusal break, a pipe would hold the test for ever: end it instead.
  alarm(120);
  for (const Case& c : cases) {
    const std::string side = real + c.side;
    SCOPED_TRACE(side + (c.through_link ? " through the link" : ""));
    switch (c.made) {
      case Made::kPipe:
        ASSERT_EQ(mkfifo(side.c_str(), 0644), 0);
        break;
      case Made::kFolder:
        ASSERT_TRUE(CreateDir(side));
        break;
      case Made::kDanglingLink:
        ASSERT_EQ(symlink((dir_ / "none").c_str(), side.c_str()), 0);
        break;
      case Made::kLinkToAFile:
        ASSERT_EQ(symlink((dir_ / "empty").c_str(), side.c_str()), 0);
        break;
    }
    struct stat before, after;
    ASSERT_EQ(lstat(side.c_str(), &before), 0);
    TSQLiter db;
    EXPECT_EQ(db.Open(c.through_link ? dir_ / "VQ.db" : real), kSqlCantOpen);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.ErrorText(), c.why + side);
    ASSERT_EQ(lstat(side.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (c.made == Made::kFolder)
      rmdir(side.c_str());
    else
      unlink(side.c_str());
  }
  alarm(0);
  EXPECT_EQ(vqtest::ReadFile(dir_ / "empty"), "");
  EXPECT_EQ(FileType(dir_ / "none"), 0);
  // Side files beside the link itself are none of SQLite's; without any at the target the
  // database opens through the link with its row.
  ASSERT_EQ(mkfifo((dir_ / "VQ.db-journal").c_str(), 0644), 0);
  TSQLiter db;
  ASSERT_EQ(db.Open(dir_ / "VQ.db"), kSqlOk);
  EXPECT_EQ(Column(db, "SELECT a FROM t", "a"), std::vector<std::string>{"1"});
  EXPECT_TRUE(notices_.empty());
}

// Another copy of the game on the same save folder: a statement that meets its lock waits for
// it, and fails only when the lock outlasts the wait, changing nothing.
TEST_F(DatabaseTest, AStatementWaitsAMomentForAnotherConnectionsLock) {
  const std::string path = dir_ / "shared.db";
  TSQLiter holder, waiter;
  ASSERT_EQ(holder.Open(path), kSqlOk);
  ASSERT_EQ(holder.Query("CREATE TABLE t (v);"), kSqlOk);
  ASSERT_EQ(waiter.Open(path), kSqlOk);
  ASSERT_EQ(holder.Query("BEGIN EXCLUSIVE;"), kSqlOk);
  std::thread release([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the lock held a while
    holder.Query("COMMIT;");
  });
  EXPECT_EQ(waiter.Query("INSERT INTO t VALUES (1);"), kSqlOk);
  release.join();

  ASSERT_EQ(holder.Query("BEGIN EXCLUSIVE;"), kSqlOk);
  EXPECT_EQ(waiter.Query("INSERT INTO t VALUES (2);"), kSqlBusy);
  EXPECT_EQ(holder.Query("ROLLBACK;"), kSqlOk);
  EXPECT_EQ(Column(waiter, "SELECT v FROM t", "v"), std::vector<std::string>{"1"});
}

TEST_F(DatabaseTest, BoundTextsAndColumnsByName) {
  TSQLiter db;
  ASSERT_EQ(db.Open(":memory:"), kSqlOk);
  ASSERT_EQ(db.Query("CREATE TABLE t (id INTEGER, name TEXT, rating FLOAT, note TEXT);"), kSqlOk);
  TSQLStatement* ins = db.PrepareQuery("INSERT INTO t (id, name, rating) VALUES (?1, ?2, ?3)");
  ASSERT_NE(ins, nullptr);
  // Quotes and non-ASCII letters are values like any other.
  EXPECT_EQ(db.Bind(ins, 1, "7"), kSqlOk);
  EXPECT_EQ(db.Bind(ins, 2, "O'Brien – Zoë"), kSqlOk);
  EXPECT_EQ(db.Bind(ins, 3, "0.800000012"), kSqlOk);
  EXPECT_EQ(db.StepQuery(ins), kSqlDone);
  EXPECT_EQ(db.Changes(), 1);
  db.FinalizeQuery(ins);

  TSQLStatement* sel = db.PrepareQuery("SELECT * FROM t WHERE name = ?1");
  db.Bind(sel, 1, "O'Brien – Zoë");
  // No row yet: nothing to read.
  EXPECT_EQ(db.P(sel, "name"), "");
  ASSERT_EQ(db.StepQuery(sel), kSqlRow);
  EXPECT_EQ(db.P(sel, "id"), "7");
  EXPECT_EQ(db.P(sel, "name"), "O'Brien – Zoë");
  EXPECT_EQ(db.P(sel, "rating"), "0.800000012");
  EXPECT_EQ(db.P(sel, "note"), "");     // NULL
  EXPECT_EQ(db.P(sel, "Name"), "");     // names match exactly
  EXPECT_EQ(db.P(sel, "missing"), "");  // no such column
  EXPECT_EQ(db.StepQuery(sel), kSqlDone);
  db.FinalizeQuery(sel);
}

TEST_F(DatabaseTest, RealNumbersReadWithoutTrailingZerosInFifteenDigits) {
  TSQLiter db;
  ASSERT_EQ(db.Open(":memory:"), kSqlOk);
  ASSERT_EQ(db.Query("CREATE TABLE t (v FLOAT, n INTEGER);"), kSqlOk);
  // What SQLite itself writes as "4.0", "3.5", "0.1" ... and an INTEGER column given a fraction.
  ASSERT_EQ(db.Query("INSERT INTO t VALUES (4.0, 2), (3.5, '0.699999988'), (0.1, 1.0), "
                     "(-2.0, 7), (1234567890.123456789, 0), (1e20, 0);"),
            kSqlOk);
  EXPECT_EQ(Column(db, "SELECT v FROM t", "v"),
            (std::vector<std::string>{"4", "3.5", "0.1", "-2", "1234567890.12346", "1e+20"}));
  EXPECT_EQ(Column(db, "SELECT n FROM t", "n"),
            (std::vector<std::string>{"2", "0.699999988", "1", "7", "0", "0"}));
}

TEST_F(DatabaseTest, FailuresGiveCodesAndNoStatement) {
  TSQLiter db;
  // Nothing open yet.
  EXPECT_FALSE(db.IsOpen());
  EXPECT_NE(db.Query("SELECT 1;"), kSqlOk);
  EXPECT_EQ(db.PrepareQuery("SELECT 1"), nullptr);
  EXPECT_NE(db.StepQuery(nullptr), kSqlRow);
  EXPECT_EQ(db.P(nullptr, "a"), "");
  EXPECT_NE(db.Bind(nullptr, 1, "x"), kSqlOk);
  db.FinalizeQuery(nullptr);

  ASSERT_EQ(db.Open(":memory:"), kSqlOk);
  EXPECT_EQ(db.PrepareQuery("SELEC nonsense"), nullptr);
  EXPECT_NE(db.Query("INSERT INTO nowhere VALUES (1);"), kSqlOk);
  EXPECT_NE(db.ErrorText().find("no such table"), std::string::npos);

  // A statement still prepared when the connection closes gives no rows and is released safely.
  ASSERT_EQ(db.Query("CREATE TABLE t (a); INSERT INTO t VALUES (1); INSERT INTO t VALUES (2);"),
            kSqlOk);
  TSQLStatement* s = db.PrepareQuery("SELECT a FROM t");
  ASSERT_EQ(db.StepQuery(s), kSqlRow);
  db.Close();
  EXPECT_NE(db.StepQuery(s), kSqlRow);
  EXPECT_EQ(db.P(s, "a"), "");
  db.FinalizeQuery(s);
  EXPECT_NE(db.Query("SELECT 1;"), kSqlOk);
  EXPECT_EQ(db.ErrorText(), "not open");
}

TEST_F(DatabaseTest, TransactionsAreSeenAndKeptAcrossOpenings) {
  const std::string path = dir_ / "t.db";
  {
    TSQLiter db;
    db.Open(path);
    db.Query("CREATE TABLE t (a INTEGER);");
    EXPECT_FALSE(db.InTransaction());
    db.Query("BEGIN;");
    EXPECT_TRUE(db.InTransaction());
    db.Query("INSERT INTO t VALUES (1);");
    db.Query("COMMIT;");
    db.Query("BEGIN;");
    db.Query("INSERT INTO t VALUES (2);");
    db.Query("ROLLBACK;");
    EXPECT_FALSE(db.InTransaction());
  }
  TSQLiter db;
  db.Open(path);
  EXPECT_EQ(Column(db, "SELECT a FROM t", "a"), std::vector<std::string>{"1"});
}
