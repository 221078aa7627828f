#include "common/db_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/db_schema.h"
#include "common/globals.h"
#include "platform/database.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text.h"

void ReportDatabaseError(const std::string& text) {
  std::string line = "ERROR! >>>>>>>>>>>>>> " + text;
  if (AppLogIsOn())
    AppLog(line);
  else
    Print(line);
}

namespace {

// True when both names are fixed names of the same game table; reports the ones that are not.
bool CheckNames(const std::string& table, const std::string& column,
                const std::string& key_column) {
  for (const std::string* name : {&column, &key_column}) {
    if (IsDatabaseColumn(table, *name)) continue;
    ReportDatabaseError("Not a column of the game's database: " + table + "." + *name);
    return false;
  }
  return true;
}

// The column's text in the first row whose key column equals key; "" when there is none.
std::string ReadValue(const std::string& column, const std::string& table,
                      const std::string& key_column, const std::string& key) {
  if (!CheckNames(table, column, key_column)) return "";
  TSQLStatement* statement =
      db.PrepareQuery("SELECT " + column + " FROM " + table + " WHERE " + key_column + " = ?1");
  std::string value;
  if (db.Bind(statement, 1, key) == kSqlOk && db.StepQuery(statement) == kSqlRow)
    value = db.P(statement, column);
  db.FinalizeQuery(statement);
  return value;
}

std::string ReadById(const std::string& column, const std::string& table, int id, bool log) {
  if (id < 1) return "";
  if (log) AppLog("SELECT " + column + " FROM " + table + " WHERE id = " + IntToString(id));
  return ReadValue(column, table, "id", IntToString(id));
}

// Stores the value as bound text; shown is how the log line writes it.
bool UpdateValue(const std::string& table, const std::string& column, const std::string& value,
                 const std::string& shown, int id) {
  if (!CheckNames(table, column, "id")) return false;
  std::string sql = "UPDATE " + table + " SET " + column + " = ?1";
  std::string logged = "UPDATE " + table + " SET " + column + " = " + shown;
  DbWriteStep step{sql, {value}};
  if (id != kAllRows) {
    step.sql += " WHERE id = ?2";
    step.values.push_back(IntToString(id));
    logged += " WHERE id = " + IntToString(id);
  }
  AppLog(logged);
  int changed = 0;
  return WriteDatabase({step}, &changed) && changed > 0;
}

// A stored integer held within the 32-bit range. SQLite gives a real number (one too large for
// an integer column among them) as a decimal text with a point or an exponent, which is read as
// that number, not as its digits before the point.
int IntOf(const std::string& text) {
  const bool real = text.find_first_of(".eE") != std::string::npos &&
                    text.find_first_of("$%") == std::string::npos;
  if (real) return TruncToInt(StringToDouble(text));
  return StringToSaturatedInt(text);
}

// The range of a float column of the game's database; the float range for any other column.
void DatabaseFloatRange(const std::string& table, const std::string& column, float& low,
                        float& high) {
  struct Range {
    const char* table;
    const char* column;
    float low, high;
  };
  static constexpr Range kRanges[] = {
      {"team", "shield", kShipStatMin, kShipStatMax},
      {"team", "handling", kShipStatMin, kShipStatMax},
      {"team", "acceleration", kShipStatMin, kShipStatMax},
      {"team", "topspeed", kShipStatMin, kShipStatMax},
      {"options", "volfx", 0.0f, 1.0f},
      {"options", "volmusic", 0.0f, 1.0f},
  };
  low = std::numeric_limits<float>::lowest();
  high = std::numeric_limits<float>::max();
  for (const Range& r : kRanges)
    if (table == r.table && column == r.column) {
      low = r.low;
      high = r.high;
    }
}

}  // namespace

int GetDatabaseInt(const std::string& column, const std::string& table, int id) {
  return IntOf(ReadById(column, table, id, false));
}

int GetDatabaseIntByString(const std::string& column, const std::string& table,
                           const std::string& key_column, const std::string& key) {
  return IntOf(ReadValue(column, table, key_column, key));
}

float GetDatabaseFloat(const std::string& column, const std::string& table, int id) {
  // Held in double precision first, so a huge value never overflows the float.
  double value = StringToDouble(ReadById(column, table, id, true));
  if (!std::isfinite(value)) value = 0.0;
  float low = 0.0f, high = 0.0f;
  DatabaseFloatRange(table, column, low, high);
  return static_cast<float>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

std::string GetDatabaseString(const std::string& column, const std::string& table, int id) {
  return ReadById(column, table, id, true);
}

std::string GetDatabaseStringByString(const std::string& column, const std::string& table,
                                      const std::string& key_column, const std::string& key) {
  return ReadValue(column, table, key_column, key);
}

bool UpdateDatabaseInt(const std::string& table, const std::string& column, int value, int id) {
  std::string text = IntToString(value);
  return UpdateValue(table, column, text, text, id);
}

bool UpdateDatabaseFloat(const std::string& table, const std::string& column, float value, int id) {
  std::string text = FloatToString(value);
  return UpdateValue(table, column, text, text, id);
}

bool UpdateDatabaseString(const std::string& table, const std::string& column,
                          const std::string& value, int id) {
  return UpdateValue(table, column, value, "'" + ReplaceAll(value, "'", "''") + "'", id);
}

bool WriteDatabase(const std::vector<DbWriteStep>& steps, int* changed) {
  if (changed) *changed = 0;
  if (!db.IsOpen()) {
    ReportDatabaseError("Database write failed, the database is not open");
    return false;
  }
  // Inside a caller's transaction a savepoint keeps a failure from ending it.
  const bool nested = db.InTransaction();
  const char* begin = nested ? "SAVEPOINT vq_write;" : "BEGIN;";
  const char* commit = nested ? "RELEASE vq_write;" : "COMMIT;";
  const char* undo = nested ? "ROLLBACK TO vq_write; RELEASE vq_write;" : "ROLLBACK;";

  auto fail = [&](const std::string& what, bool roll_back, std::string error = "") {
    if (error.empty()) error = db.ErrorText();
    ReportDatabaseError("Database write failed, nothing changed: " + what + ": " + error);
    if (roll_back) db.Query(undo);
    if (changed) *changed = 0;
    return false;
  };

  if (db.Query(begin) != kSqlOk) return fail(begin, false);
  int rows = 0;
  for (const DbWriteStep& step : steps) {
    TSQLStatement* statement = db.PrepareQuery(step.sql);
    if (!statement) return fail(step.sql, true);
    bool bound = true;
    for (size_t i = 0; i < step.values.size() && bound; ++i)
      bound = db.Bind(statement, static_cast<int>(i + 1), step.values[i]) == kSqlOk;
    int rc = bound ? db.StepQuery(statement) : kSqlError;
    std::string error = rc == kSqlDone ? "" : db.ErrorText();
    db.FinalizeQuery(statement);
    if (rc != kSqlDone) return fail(step.sql, true, error);
    rows += db.Changes();
  }
  if (db.Query(commit) != kSqlOk) return fail(commit, true);
  if (changed) *changed = rows;
  return true;
}
