/*
 * Exercises the game's database accessors against a fresh template copy in each test. It covers
 * typed reads by id or text key with their fallbacks, clamping of stored numbers, writes to one
 * row or all rows, the log, name checks and failed writes. WriteDatabase takes statements with
 * bound parameters and applies them together or not at all.
 */
#include "common/db_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/database.h"
#include "platform/text.h"
#include "support/db_support.h"
#include "support/test_support.h"

using vqtest::LogCapture;
using vqtest::QueryColumn;
using vqtest::TemplateDb;

namespace {
using Strings = std::vector<std::string>;

// Reads are compared as FloatToString or IntToString text, so int, float and string lookups share
// one case table.
std::string F(float v) {
  return FloatToString(v);
}
std::string I(int v) {
  return IntToString(v);
}
}  // namespace

TEST(DatabaseValues, ReadsByIdAndByKeyWithTheirDefaults) {
  TemplateDb file;
  struct Case {
    const char* what;
    std::function<std::string()> read;
    std::string want;
  } cases[] = {
      {"int", [] { return I(GetDatabaseInt("laps", "options", 1)); }, "5"},
      {"int from text", [] { return I(GetDatabaseInt("keypause", "options", 1)); }, "27"},
      {"int id 0", [] { return I(GetDatabaseInt("laps", "options", 0)); }, "0"},
      {"int ship", [] { return I(GetDatabaseInt("locked", "team", 4)); }, "1"},
      {"int no row", [] { return I(GetDatabaseInt("locked", "team", 13)); }, "0"},
      {"int no column", [] { return I(GetDatabaseInt("keyinfo", "options", 1)); }, "0"},
      {"float int column", [] { return F(GetDatabaseFloat("volfx", "options", 1)); }, F(1)},
      {"float", [] { return F(GetDatabaseFloat("topspeed", "team", 6)); }, F(5)},
      {"float id -1", [] { return F(GetDatabaseFloat("shield", "team", -1)); }, F(0)},
      {"string", [] { return GetDatabaseString("name", "team", 12); }, "Geo"},
      {"string colour", [] { return GetDatabaseString("colour", "team", 4); }, "ce67e9"},
      {"string no row", [] { return GetDatabaseString("name", "team", 13); }, ""},
      {"string id -3", [] { return GetDatabaseString("name", "team", -3); }, ""},
      {"key no row",
       [] { return I(GetDatabaseIntByString("laprecord", "records", "trackname", "Vedo")); }, "0"},
      {"key text no row",
       [] { return GetDatabaseStringByString("lapholder", "records", "trackname", "Vedo"); }, ""},
      {"key on team", [] { return I(GetDatabaseIntByString("id", "team", "name", "Krait")); }, "9"},
      {"key is exact", [] { return I(GetDatabaseIntByString("id", "team", "name", "krait")); },
       "0"},
  };
  // A missing row or column, or an id of 0 or below, gives 0 or the empty string. Key lookups
  // match text exactly, so Krait finds id 9 and krait finds nothing.
  for (const Case& c : cases) EXPECT_EQ(c.read(), c.want) << c.what;
}

// Whatever another program stored, a number reads as a finite value within its column's range.
TEST(DatabaseValues, NumbersReadAsBoundedValues) {
  TemplateDb file;
  // The value is pasted into the SQL as written and no WHERE is given, so every row gets the
  // literal and quoted entries are stored as text.
  auto store = [](const std::string& table, const std::string& column, const std::string& sql) {
    return db.Query("UPDATE " + table + " SET " + column + " = " + sql) == kSqlOk;
  };
  // Ship ratings clamp to kShipStatMin..kShipStatMax, and anything not finite, even the text 'nan'
  // or 'inf', reads as the minimum. Volumes clamp to 0..1, so 7 reads as 1 and -2 as 0.
  struct FloatCase {
    const char* table;
    const char* column;
    const char* stored;  // an SQL value
    float want;
  } floats[] = {
      {"team", "topspeed", "-1e308", kShipStatMin},
      {"team", "topspeed", "1e308", kShipStatMax},
      {"team", "shield", "9e999", kShipStatMin},  // infinity: 0, then the range
      {"team", "handling", "-9e999", kShipStatMin},
      {"team", "acceleration", "'nan'", kShipStatMin},
      {"team", "acceleration", "'inf'", kShipStatMin},
      {"team", "acceleration", "'1e999'", kShipStatMin},
      {"team", "shield", "-0.5", kShipStatMin},
      {"team", "shield", "10.5", kShipStatMax},
      {"team", "handling", "3.25", 3.25f},
      {"options", "volfx", "'nan'", 0},
      {"options", "volfx", "7", 1},
      {"options", "volmusic", "-2", 0},
      {"options", "volmusic", "0.5", 0.5f},
      // A float read of a column without a range of its own.
      {"options", "laps", "1e300", std::numeric_limits<float>::max()},
      {"options", "laps", "-1e300", std::numeric_limits<float>::lowest()},
  };
  for (const FloatCase& c : floats) {
    ASSERT_TRUE(store(c.table, c.column, c.stored)) << c.stored;
    EXPECT_EQ(GetDatabaseFloat(c.column, c.table, 1), c.want)
        << c.table << "." << c.column << " = " << c.stored;
  }

  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Integers saturate at the int32_t limits instead of wrapping: 4294967297 would wrap to 1 in 32
  // bits but reads as kMax. 3.7 truncates to 3, and the text '$FE' reads as hexadecimal 254.
  struct IntCase {
    const char* stored;
    int32_t want;
  } ints[] = {{"99999999999999", kMax}, {"-99999999999999", kMin},
              {"4294967297", kMax},     {"2147483647", kMax},
              {"-2147483648", kMin},    {"1e300", kMax},
              {"-1e300", kMin},         {"3.7", 3},
              {"'$FE'", 254},           {"-7", -7}};
  for (const IntCase& c : ints) {
    ASSERT_TRUE(store("team", "locked", c.stored)) << c.stored;
    EXPECT_EQ(GetDatabaseInt("locked", "team", 1), c.want) << c.stored;
  }
  // A lap record far beyond any race reads as the longest one, not as a wrapped short one.
  ASSERT_TRUE(WriteDatabase(
      {{"INSERT INTO records VALUES (?1, ?2, ?3)", {"Vedo", "99999999999999", "Krait"}}}));
  // Bound as text through WriteDatabase, the oversized record still reads saturated at kMax.
  EXPECT_EQ(GetDatabaseIntByString("laprecord", "records", "trackname", "Vedo"), kMax);
}

TEST(DatabaseValues, WritesByIdAndToAllRows) {
  TemplateDb file;
  // Floats are bound as their 9-digit text; the column's type decides the stored form.
  EXPECT_TRUE(UpdateDatabaseFloat("options", "volfx", 0.8f, 1));
  // 0.8f survives the round trip, since its 9-digit text 0.800000012 converts back to the same
  // float.
  EXPECT_EQ(GetDatabaseFloat("volfx", "options", 1), 0.8f);
  EXPECT_TRUE(UpdateDatabaseFloat("options", "volmusic", 1.0f, 1));
  // volfx keeps 0.800000012 as a real, while 1.0 fits volmusic's integer column without loss and
  // is stored as an integer.
  EXPECT_EQ(QueryColumn(db, "SELECT typeof(volfx) || typeof(volmusic) AS t FROM options", "t"),
            Strings{"realinteger"});
  EXPECT_TRUE(UpdateDatabaseFloat("team", "shield", 2.5f, 3));
  EXPECT_EQ(GetDatabaseFloat("shield", "team", 3), 2.5f);

  EXPECT_TRUE(UpdateDatabaseInt("team", "locked", 0, kAllRows));
  EXPECT_EQ(QueryColumn(db, "SELECT group_concat(locked, '') AS l FROM team", "l"),
            Strings{std::string(12, '0')});
  EXPECT_TRUE(UpdateDatabaseString("team", "name", "O'Neil", 2));
  EXPECT_EQ(GetDatabaseString("name", "team", 2), "O'Neil");
  EXPECT_EQ(GetDatabaseString("name", "team", 1), "Ranger");

  // A row that is not there takes nothing, and says so.
  EXPECT_FALSE(UpdateDatabaseInt("team", "locked", 1, 13));
  // The count stays 12 because an update of a missing id adds no row.
  EXPECT_EQ(QueryColumn(db, "SELECT count(*) AS n FROM team", "n"), Strings{"12"});
}

TEST(DatabaseValues, LogsTheStatementsThatCarryValues) {
  TemplateDb file;
  LogCapture log;
  // None of these four calls logs anything: two are integer reads and two use an id below 1.
  GetDatabaseInt("laps", "options", 1);
  GetDatabaseIntByString("laprecord", "records", "trackname", "Vedo");
  GetDatabaseString("name", "team", -1);
  GetDatabaseFloat("volfx", "options", 0);
  EXPECT_EQ(log.lines(), Strings{});
  GetDatabaseFloat("volfx", "options", 1);
  GetDatabaseString("name", "team", 12);
  UpdateDatabaseFloat("options", "volfx", 0.8f, 1);
  UpdateDatabaseInt("team", "locked", 0, kAllRows);
  UpdateDatabaseString("team", "name", "O'Neil", 2);
  // Logged statements show their values inline: the float as 9-digit text, the string quoted with
  // its quote doubled, and kAllRows as a statement without WHERE.
  EXPECT_EQ(
      log.lines(),
      (Strings{"SELECT volfx FROM options WHERE id = 1", "SELECT name FROM team WHERE id = 12",
               "UPDATE options SET volfx = 0.800000012 WHERE id = 1", "UPDATE team SET locked = 0",
               "UPDATE team SET name = 'O''Neil' WHERE id = 2"}));
}

TEST(DatabaseValues, KeysWithQuotesAreValuesLikeAnyOther) {
  TemplateDb file;
  // The lap record write of a race's end: the old row goes, the new one comes, as one.
  const std::string track = "Pilot's 'Run'; DROP TABLE team; --";
  // Two passes leave one row because each deletes the old record before inserting, so 59000 is
  // what reads back.
  for (int record : {61000, 59000}) {
    ASSERT_TRUE(WriteDatabase(
        {{"DELETE FROM records WHERE trackname = ?1", {track}},
         {"INSERT INTO records VALUES (?1, ?2, ?3)", {track, IntToString(record), "Zoë"}}}));
  }
  EXPECT_EQ(GetDatabaseIntByString("laprecord", "records", "trackname", track), 59000);
  EXPECT_EQ(GetDatabaseStringByString("lapholder", "records", "trackname", track), "Zoë");
  EXPECT_EQ(GetDatabaseIntByString("laprecord", "records", "trackname", "Pilot's"), 0);
  EXPECT_EQ(QueryColumn(db, "SELECT count(*) AS n FROM records", "n"), Strings{"1"});
  EXPECT_EQ(GetDatabaseString("name", "team", 1), "Ranger");
}

TEST(DatabaseValues, NamesOutsideTheGamesTablesAreRefused) {
  TemplateDb file;
  LogCapture log;
  // keyinfo is no column of options; "" is what a difficulty lookup gives for a bad level.
  EXPECT_FALSE(UpdateDatabaseInt("options", "keyinfo", 5, 1));
  EXPECT_EQ(GetDatabaseIntByString("", "tournaments", "name", "Opener"), 0);
  // A table name carrying extra SQL, or a column name hiding a second assignment, fails the name
  // check, so the call returns 0 or false without running anything.
  EXPECT_EQ(GetDatabaseInt("laps", "options; DROP TABLE team", 1), 0);
  EXPECT_FALSE(UpdateDatabaseInt("team", "locked = 0, name", 0, kAllRows));
  EXPECT_EQ(GetDatabaseString("name", "records", 1), "");  // records has no id
  EXPECT_TRUE(
      log.Contains("ERROR! >>>>>>>>>>>>>> Not a column of the game's database: "
                   "options.keyinfo"));
  // Nothing reached the file, and the next call works as always.
  EXPECT_EQ(GetDatabaseString("name", "team", 1), "Ranger");
  EXPECT_TRUE(UpdateDatabaseInt("options", "laps", 4, 1));
  EXPECT_EQ(GetDatabaseInt("laps", "options", 1), 4);
}

TEST(DatabaseValues, AFailedWriteChangesNothingAndIsLogged) {
  TemplateDb file;
  LogCapture log;
  // A broken later statement takes the earlier one back with it.
  EXPECT_FALSE(WriteDatabase(
      {{"UPDATE options SET laps = ?1", {"2"}}, {"INSERT INTO nowhere VALUES (?1)", {"1"}}}));
  // The log names the failing statement. laps still reading 5 shows the earlier UPDATE was undone,
  // and no transaction is left open.
  EXPECT_TRUE(log.Contains("Database write failed, nothing changed: INSERT INTO nowhere"));
  EXPECT_EQ(GetDatabaseInt("laps", "options", 1), 5);
  EXPECT_FALSE(db.InTransaction());

  // Another program holding the file locked.
  TSQLiter other;
  ASSERT_EQ(other.Open(file.path()), kSqlOk);
  ASSERT_EQ(other.Query("BEGIN EXCLUSIVE;"), kSqlOk);
  log.clear();
  // With another connection holding the file exclusively, the write fails, is logged and leaves no
  // transaction behind.
  EXPECT_FALSE(UpdateDatabaseInt("options", "laps", 2, 1));
  EXPECT_TRUE(log.Contains("ERROR! >>>>>>>>>>>>>> Database write failed, nothing changed"));
  EXPECT_FALSE(db.InTransaction());
  other.Query("ROLLBACK;");
  EXPECT_EQ(GetDatabaseInt("laps", "options", 1), 5);

  // Inside a caller's transaction a failure undoes only its own statements.
  ASSERT_EQ(db.Query("BEGIN;"), kSqlOk);
  EXPECT_TRUE(UpdateDatabaseInt("options", "view", 1, 1));
  // The failed WriteDatabase undoes only its own UPDATE of laps and keeps the caller's transaction
  // open, so the earlier view change still commits.
  EXPECT_FALSE(WriteDatabase({{"UPDATE options SET laps = 2", {}}, {"broken", {}}}));
  EXPECT_TRUE(db.InTransaction());
  ASSERT_EQ(db.Query("COMMIT;"), kSqlOk);
  // Reopening reads back from the file, so view 1 and laps 5 reflect what was committed.
  file.Reopen();
  EXPECT_EQ(GetDatabaseInt("view", "options", 1), 1);
  EXPECT_EQ(GetDatabaseInt("laps", "options", 1), 5);
}
