#include "common/db_schema.h"

#include "common/db_values.h"
#include "common/globals.h"
#include "platform/database.h"
#include "platform/system.h"

namespace {
struct TableColumns {
  const char* table;
  const char* columns[14];  // ends at the first nullptr
};

// The tables of the template (data/sql/vq_template.sql) and the one the tournament list adds.
constexpr TableColumns kTables[] = {
    {"records", {"trackname", "laprecord", "lapholder"}},
    {"team", {"id", "name", "shield", "handling", "acceleration", "topspeed", "colour", "locked"}},
    {"options",
     {"id", "laps", "view", "volfx", "volmusic", "map", "bombzoom", "keyleft", "keyright", "keyup",
      "keydown", "keypause", "keyshoot"}},
    {"tournaments", {"name", "easy", "normal", "hard"}},
};
}  // namespace

std::vector<std::string> DatabaseColumns(const std::string& table) {
  std::vector<std::string> out;
  for (const auto& t : kTables) {
    if (table != t.table) continue;
    for (const char* c : t.columns) {
      if (!c) break;
      out.push_back(c);
    }
  }
  return out;
}

bool IsDatabaseColumn(const std::string& table, const std::string& column) {
  for (const std::string& c : DatabaseColumns(table))
    if (c == column) return true;
  return false;
}

namespace {
// The column v of a query's first row, with one bound text; "" when there is none.
std::string FirstValue(TSQLiter& database, const std::string& sql, const std::string& value = "") {
  TSQLStatement* statement = database.PrepareQuery(sql);
  if (!value.empty()) database.Bind(statement, 1, value);
  std::string out = database.StepQuery(statement) == kSqlRow ? database.P(statement, "v") : "";
  database.FinalizeQuery(statement);
  return out;
}

// True when the database lacks one of the template's tables, or has no row in a table that the
// template fills; also when it cannot be read. The table names come from the template's own SQL.
bool LacksTemplateData(TSQLiter& database) {
  TSQLiter model;
  if (model.Open(":memory:") != kSqlOk || model.Query(kTemplateSql) != kSqlOk) return true;
  TSQLStatement* tables = model.PrepareQuery("SELECT name FROM sqlite_master WHERE type = 'table'");
  bool lacks = false;
  while (!lacks && model.StepQuery(tables) == kSqlRow) {
    const std::string table = model.P(tables, "name");
    const std::string exists = "SELECT EXISTS (SELECT 1 FROM " + table + ") AS v";
    lacks = FirstValue(database,
                       "SELECT count(*) AS v FROM sqlite_master WHERE type = 'table' AND name = ?1",
                       table) != "1" ||
            (FirstValue(model, exists) == "1" && FirstValue(database, exists) != "1");
  }
  model.FinalizeQuery(tables);
  return lacks;
}
}  // namespace

bool RepairDatabase(TSQLiter& database) {
  if (!database.IsOpen()) return false;
  // A complete database is left as it is, not even locked for writing.
  if (!LacksTemplateData(database)) return true;
  Print("The database lacks tables or rows of the template: putting them back.");
  if (database.Query("BEGIN;") != kSqlOk) {
    ReportDatabaseError("Database could not be repaired: " + database.ErrorText());
    return false;
  }
  if (database.Query(kTemplateSql) != kSqlOk) {
    ReportDatabaseError("Database could not be repaired: " + database.ErrorText());
    database.Query("ROLLBACK;");
    return false;
  }
  if (database.Query("COMMIT;") != kSqlOk) {
    ReportDatabaseError("Database repair could not be saved: " + database.ErrorText());
    database.Query("ROLLBACK;");
    return false;
  }
  return true;
}

int OpenGameDatabase(const std::string& path) {
  int rc = db.Open(path, 0);
  if (rc == kSqlOk)
    RepairDatabase(db);
  else
    ReportDatabaseError("Database could not be opened: " + path);
  return rc;
}
