#include "common/db_schema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/db_values.h"
#include "common/globals.h"
#include "platform/database.h"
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

TEST(DatabaseRepair, AFileThatIsNoDatabaseIsReportedAndLeftAlone) {
  TemplateDb file;
  db.Close();
  const std::string junk(3000, 'x');
  vqtest::WriteFile(file.path(), junk);
  testing::internal::CaptureStdout();
  file.Reopen();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(
      out.find("ERROR! >>>>>>>>>>>>>> Database could not be repaired: file is not a database"),
      std::string::npos)
      << out;
  EXPECT_EQ(GetDatabaseString("name", "team", 1), "");
  EXPECT_EQ(vqtest::ReadFile(file.path()), junk);
}
