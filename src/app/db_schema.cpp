/*
 * Lists the columns of each game table and repairs the open database by running the template SQL
 * inside one transaction. OpenGameDatabase opens the shared db and repairs it only when the open
 * succeeds. It returns the open's code either way, so a failed repair still leaves the database
 * open.
 */
#include "app/db_schema.h"

#include "app/db_values.h"
#include "app/globals.h"
#include "platform/database.h"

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
    // A table not in kTables gives an empty list, so IsDatabaseColumn is false for every column of
    // it.
    for (const char* c : t.columns) {
      // The first nullptr ends a list; a table filling all 14 slots is read to the array's end.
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

bool RepairDatabase(TSQLiter& database) {
  if (!database.IsOpen()) return false;
  if (database.Query("BEGIN;") != kSqlOk) {
    ReportDatabaseError("Database could not be checked: " + database.ErrorText());
    return false;
  }
  if (database.Query(kTemplateSql) != kSqlOk) {
    ReportDatabaseError("Database could not be repaired: " + database.ErrorText());
    // Every failure after BEGIN rolls back, so a half-applied template never stays in the file.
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
