#include "common/db_schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/db_values.h"
#include "common/globals.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/db_support.h"
#include "support/test_support.h"

using vqtest::QueryColumn;
using vqtest::TemplateDb;

namespace {

using Strings = std::vector<std::string>;

// Every table's creation text and every row (rowid first, values quoted), in name order.
std::string Dump(TSQLiter& database) {
  std::string out;
  for (const std::string& table : QueryColumn(
           database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", "name")) {
    out += QueryColumn(database, "SELECT sql FROM sqlite_master WHERE name = '" + table + "'",
                       "sql")[0] +
           "\n";
    std::string row = "quote(rowid)";
    for (const std::string& c : QueryColumn(database, "PRAGMA table_info(" + table + ")", "name"))
      row += " || ',' || quote(" + c + ")";
    for (const std::string& r :
         QueryColumn(database, "SELECT " + row + " AS r FROM " + table + " ORDER BY rowid", "r"))
      out += "  " + r + "\n";
  }
  return out;
}

const Strings kShips = {"Ranger", "Sting", "Gecko", "Neon", "Ty",   "Roza",
                        "Fedz",   "Vio",   "Krait", "Octo", "Hutt", "Geo"};

}  // namespace

TEST(DatabaseTemplate, HoldsTheThreeTablesAndTheirRows) {
  TemplateDb file;
  EXPECT_EQ(QueryColumn(db, "PRAGMA page_size", "page_size"), Strings{"1024"});
  EXPECT_EQ(QueryColumn(db, "PRAGMA encoding", "encoding"), Strings{"UTF-8"});
  EXPECT_EQ(
      QueryColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", "name"),
      (Strings{"options", "records", "team"}));

  // Columns in order with their declared types and keys; they are the helpers' fixed names.
  struct Table {
    const char* name;
    Strings columns, types;
    std::string key;
  } tables[] = {
      {"records",
       {"trackname", "laprecord", "lapholder"},
       {"TEXT", "INTEGER", "TEXT"},
       "trackname"},
      {"team",
       {"id", "name", "shield", "handling", "acceleration", "topspeed", "colour", "locked"},
       {"INTEGER", "TEXT", "FLOAT", "FLOAT", "FLOAT", "FLOAT", "TEXT", "INTEGER"},
       ""},
      {"options",
       {"id", "laps", "view", "volfx", "volmusic", "map", "bombzoom", "keyleft", "keyright",
        "keyup", "keydown", "keypause", "keyshoot"},
       Strings(13, "INTEGER"),
       "id"},
  };
  for (const Table& t : tables) {
    std::string info = std::string("PRAGMA table_info(") + t.name + ")";
    EXPECT_EQ(QueryColumn(db, info, "name"), t.columns) << t.name;
    EXPECT_EQ(QueryColumn(db, info, "type"), t.types) << t.name;
    std::string key =
        std::string("SELECT name FROM pragma_table_info('") + t.name + "') WHERE pk > 0";
    EXPECT_EQ(QueryColumn(db, key, "name"), t.key.empty() ? Strings{} : Strings{t.key}) << t.name;
    EXPECT_EQ(DatabaseColumns(t.name), t.columns) << t.name;
  }

  // The ships in table order, each row's rowid its id, ratings stored as real numbers.
  EXPECT_EQ(QueryColumn(db, "SELECT * FROM team", "name"), kShips);
  EXPECT_EQ(QueryColumn(db,
                        "SELECT group_concat(rowid = id AND typeof(shield) = 'real' AND "
                        "typeof(topspeed) = 'real', '') AS ok FROM team",
                        "ok"),
            Strings{std::string(12, '1')});
  EXPECT_EQ(QueryColumn(db,
                        "SELECT id || ' ' || shield || ' ' || handling || ' ' || "
                        "acceleration || ' ' || topspeed || ' ' || colour || ' ' || locked "
                        "AS r FROM team WHERE id IN (1, 7, 12)",
                        "r"),
            (Strings{"1 4.0 5.0 3.0 3.0 ff6600 0", "7 1.0 4.0 4.0 5.0 0080ff 1",
                     "12 2.0 4.0 4.0 4.0 ffffff 1"}));
  EXPECT_EQ(QueryColumn(db, "SELECT group_concat(colour, ' ') AS c FROM team", "c"),
            Strings{"ff6600 0080ff 00ffff ce67e9 ffff00 ff7091 0080ff 8000ff 00f900 d40000 "
                    "3fa971 ffffff"});
  EXPECT_EQ(QueryColumn(db, "SELECT group_concat(locked, '') AS l FROM team", "l"),
            Strings{"000111111111"});
  EXPECT_EQ(QueryColumn(db,
                        "SELECT id || ',' || laps || ',' || view || ',' || volfx || ',' || "
                        "volmusic || ',' || map || ',' || bombzoom || ',' || keyleft || ',' || "
                        "keyright || ',' || keyup || ',' || keydown || ',' || keypause || ',' || "
                        "keyshoot AS r FROM options",
                        "r"),
            Strings{"1,5,3,1,1,1,0,37,39,38,40,27,88"});
  EXPECT_EQ(QueryColumn(db, "SELECT count(*) AS n FROM records", "n"), Strings{"0"});
}

TEST(DatabaseTemplate, IsWhatTheCompiledInSqlMakes) {
  TemplateDb file;
  TSQLiter fresh;
  ASSERT_EQ(fresh.Open(":memory:"), kSqlOk);
  ASSERT_EQ(fresh.Query(kTemplateSql), kSqlOk);
  EXPECT_EQ(Dump(fresh), Dump(db));
}

TEST(DatabaseRepair, PutsBackWhatADamagedFileLacks) {
  struct Case {
    const char* damage;  // SQL run on the file, or "" to empty the file
  } cases[] = {{""},
               {"DELETE FROM team;"},
               {"DELETE FROM team WHERE id > 6; DELETE FROM options;"},
               {"DROP TABLE options;"},
               {"DROP TABLE records; DROP TABLE team;"}};
  for (const Case& c : cases) {
    TemplateDb file;
    const std::string want = Dump(db);
    if (*c.damage) {
      ASSERT_EQ(db.Query(c.damage), kSqlOk) << c.damage;
    } else {
      db.Close();
      vqtest::WriteFile(file.path(), "");
    }
    file.Reopen();
    EXPECT_EQ(Dump(db), want) << c.damage;
    EXPECT_EQ(GetDatabaseFloat("shield", "team", 2), 5.0f) << c.damage;
    EXPECT_TRUE(UpdateDatabaseInt("options", "laps", 2, 1)) << c.damage;
  }
}

TEST(DatabaseRepair, KeepsThePlayersProgress) {
  TemplateDb file;
  ASSERT_EQ(db.Query("UPDATE team SET locked = 0 WHERE id = 4; UPDATE options SET laps = 3; "
                     "INSERT INTO records VALUES ('Vedo', 61000, 'Zoë');"
                     "CREATE TABLE tournaments (name TEXT UNIQUE, easy INTEGER, normal INTEGER, "
                     "hard INTEGER); INSERT INTO tournaments VALUES ('Opener', 1, 0, -1);"),
            kSqlOk);
  const std::string before = Dump(db);
  // A complete database is only read: another program's pending write does not get in the way.
  TSQLiter other;
  ASSERT_EQ(other.Open(file.path()), kSqlOk);
  ASSERT_EQ(other.Query("BEGIN IMMEDIATE;"), kSqlOk);
  testing::internal::CaptureStdout();
  file.Reopen();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  other.Close();
  EXPECT_EQ(Dump(db), before);
}

// The notices shown and what went to standard output while a database is opened.
class DatabaseDamage : public testing::Test {
 protected:
  void SetUp() override {
    SetNotifyHook([this](const std::string& text, bool critical) {
      notices_.push_back(text);
      critical_ = critical_ && critical;
    });
  }
  void TearDown() override { SetNotifyHook(nullptr); }
  // Opens the file again as the game does, with its standard output kept in out_.
  void Reopen(TemplateDb& file) {
    testing::internal::CaptureStdout();
    file.Reopen();
    out_ = testing::internal::GetCapturedStdout();
  }
  // The names of the files kept aside beside the database, in name order.
  static Strings Aside(const TemplateDb& file) {
    Strings names;
    for (const std::string& name : ReadDir(ExtractDir(file.path())))
      if (name.rfind("VQ.db.broken-", 0) == 0) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
  }
  bool Reported(const std::string& text) const {
    return out_.find("ERROR! >>>>>>>>>>>>>> " + text) != std::string::npos;
  }

  Strings notices_;
  bool critical_ = true;
  std::string out_;
};

TEST_F(DatabaseDamage, AFileSQLiteCannotUseIsKeptAsideAndReplacedByTheTemplate) {
  const std::string stock = vqtest::ReadFile(TemplateDb().path());
  std::string torn = stock;
  torn.replace(3 * 1024 + 8, 200, std::string(200, '\xab'));  // a table's page
  struct Case {
    const char* what;
    std::string bytes;  // the file's bytes, or the template's when sql is given
    const char* sql;
  } cases[] = {
      {"not a database", std::string(3000, 'x'), nullptr},
      {"cut short", stock.substr(0, 3072), nullptr},
      {"a page overwritten", torn, nullptr},
      {"team is a view", "",
       "ALTER TABLE team RENAME TO ships; CREATE VIEW team AS SELECT * FROM ships;"},
      {"records without its key column", "",
       "DROP TABLE records; CREATE TABLE records (laprecord INTEGER, lapholder TEXT);"
       "INSERT INTO records VALUES (61000, 'Zoe');"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notices_.clear();
    TemplateDb file;
    if (c.sql) {
      ASSERT_EQ(db.Query(c.sql), kSqlOk);
    }
    db.Close();
    if (!c.sql) vqtest::WriteFile(file.path(), c.bytes);
    const std::string damaged = vqtest::ReadFile(file.path());
    Reopen(file);

    // The old file lies beside the new one, byte for byte as it was.
    Strings aside = Aside(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(vqtest::ReadFile(ExtractDir(file.path()) + aside[0]) == damaged);
    EXPECT_TRUE(Reported("Database is damaged")) << out_;
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_TRUE(critical_);
    EXPECT_NE(notices_[0].find(aside[0]), std::string::npos) << notices_[0];

    // The game goes on with the template's ships and can store its records again.
    EXPECT_EQ(GetDatabaseString("name", "team", 1), "Ranger");
    EXPECT_EQ(GetDatabaseFloat("topspeed", "team", 6), 5.0f);
    EXPECT_TRUE(WriteDatabase({{"INSERT INTO records VALUES (?1, ?2, ?3)", {"Vedo", "1", "a"}}}));
  }
}

TEST_F(DatabaseDamage, AnEarlierCopyKeptAsideIsNeverOverwritten) {
  TemplateDb file;
  const std::string junk[] = {std::string(2000, 'a'), std::string(2000, 'b')};
  for (const std::string& bytes : junk) {
    db.Close();
    vqtest::WriteFile(file.path(), bytes);
    vqtest::WriteFile(file.path() + "-journal", "stale");
    Reopen(file);
  }
  Strings aside = Aside(file);
  ASSERT_EQ(aside.size(), 2u);
  std::string kept[2];
  for (int i = 0; i < 2; ++i) kept[i] = vqtest::ReadFile(ExtractDir(file.path()) + aside[i]);
  EXPECT_TRUE((kept[0] == junk[0] && kept[1] == junk[1]) ||
              (kept[0] == junk[1] && kept[1] == junk[0]));
  // No journal of an old file is left to be played back into the new one.
  EXPECT_EQ(FileType(file.path() + "-journal"), 0);
  EXPECT_EQ(notices_.size(), 2u);
  EXPECT_EQ(GetDatabaseString("name", "team", 12), "Geo");
}

// The rollback journal beside a damaged database belongs to it: it goes aside with it under the
// copy's name, and is not left for the new file to pick up.
TEST_F(DatabaseDamage, TheJournalGoesAsideWithTheDamagedFile) {
  TemplateDb file;
  db.Close();
  vqtest::WriteFile(file.path(), std::string(3000, 'x'));
  // A journal whose first byte is 0 is one that SQLite neither plays back nor removes.
  const std::string journal = std::string(1, '\0') + "journal";
  vqtest::WriteFile(file.path() + "-journal", journal);
  Reopen(file);

  Strings aside = Aside(file);
  ASSERT_EQ(aside.size(), 2u);
  ASSERT_EQ(aside[1], aside[0] + "-journal");
  EXPECT_EQ(vqtest::ReadFile(ExtractDir(file.path()) + aside[1]), journal);
  EXPECT_EQ(FileType(file.path() + "-journal"), 0);
  EXPECT_EQ(GetDatabaseString("name", "team", 1), "Ranger");
}

TEST_F(DatabaseDamage, TablesMissingColumnsAreHealedInPlaceWithTheirRows) {
  TemplateDb file;
  // Ships without top speed and colour, one unlocked and renamed by the player; options without
  // the bomb zoom; a lap record; a column of the player's own.
  ASSERT_EQ(db.Query("CREATE TABLE t AS SELECT id, name, shield, handling, acceleration, locked "
                     "FROM team; DROP TABLE team; ALTER TABLE t RENAME TO team;"
                     "UPDATE team SET locked = 0, name = 'Neo' WHERE id = 4;"
                     "ALTER TABLE team ADD COLUMN notes TEXT; UPDATE team SET notes = 'mine';"
                     "ALTER TABLE options DROP COLUMN bombzoom; UPDATE options SET laps = 3;"
                     "INSERT INTO records VALUES ('Vedo', 61000, 'Neo');"),
            kSqlOk);
  Reopen(file);
  EXPECT_TRUE(Aside(file).empty());
  EXPECT_TRUE(notices_.empty());
  EXPECT_FALSE(Reported("")) << out_;
  EXPECT_EQ(QueryColumn(db, "SELECT name FROM pragma_table_info('team')", "name"),
            (Strings{"id", "name", "shield", "handling", "acceleration", "locked", "notes",
                     "topspeed", "colour"}));
  EXPECT_EQ(QueryColumn(db, "SELECT group_concat(name, ' ') AS v FROM team", "v"),
            Strings{"Ranger Sting Gecko Neo Ty Roza Fedz Vio Krait Octo Hutt Geo"});
  EXPECT_EQ(QueryColumn(db,
                        "SELECT group_concat(locked || topspeed || colour, ' ') AS v FROM team "
                        "WHERE id IN (4, 6)",
                        "v"),
            Strings{"03.0ce67e9 15.0ff7091"});
  EXPECT_EQ(QueryColumn(db, "SELECT count(*) AS v FROM team WHERE notes = 'mine'", "v"),
            Strings{"12"});
  EXPECT_EQ(GetDatabaseInt("bombzoom", "options", 1), 0);
  EXPECT_EQ(GetDatabaseInt("laps", "options", 1), 3);
  EXPECT_EQ(GetDatabaseIntByString("laprecord", "records", "trackname", "Vedo"), 61000);
  EXPECT_TRUE(UpdateDatabaseInt("options", "bombzoom", 1, 1));
}

TEST_F(DatabaseDamage, ABusyOrReadOnlyFileIsLeftAsItIs) {
  struct Case {
    const char* what;
    bool read_only;  // else another program holds it locked
  } cases[] = {{"locked", false}, {"read-only", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemplateDb file;
    // The file lacks its options row, so it needs a write to be repaired.
    ASSERT_EQ(db.Query("DELETE FROM options;"), kSqlOk);
    db.Close();
    TSQLiter other;
    if (c.read_only) {
      // A file format newer than this SQLite writes: it reads the file but never writes it.
      std::string bytes = vqtest::ReadFile(file.path());
      bytes[18] = 3;
      vqtest::WriteFile(file.path(), bytes);
    } else {
      ASSERT_EQ(other.Open(file.path()), kSqlOk);
      ASSERT_EQ(other.Query("BEGIN EXCLUSIVE;"), kSqlOk);
    }
    const std::string before = vqtest::ReadFile(file.path());
    Reopen(file);
    EXPECT_TRUE(Reported("Database could not be checked or repaired, left as it is")) << out_;
    EXPECT_TRUE(vqtest::ReadFile(file.path()) == before);
    EXPECT_TRUE(Aside(file).empty());
    EXPECT_TRUE(notices_.empty());
    other.Close();
    // Reads work once nothing holds the file; writes fail and say so.
    EXPECT_EQ(GetDatabaseString("name", "team", 2), "Sting");
    if (c.read_only) {
      testing::internal::CaptureStdout();
      EXPECT_FALSE(UpdateDatabaseInt("team", "locked", 0, 5));
      EXPECT_NE(testing::internal::GetCapturedStdout().find("ERROR!"), std::string::npos);
      EXPECT_TRUE(vqtest::ReadFile(file.path()) == before);
    }
  }
}
