#include "common/db_schema.h"

#include <algorithm>
#include <ctime>

#include "common/db_values.h"
#include "common/globals.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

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

// The named columns of every row of a query, with its values bound in order to ?1, ?2 ...;
// code receives kSqlOk or SQLite's result code of the failure (the rows read before it stay).
std::vector<std::vector<std::string>> Rows(TSQLiter& database, const std::string& sql,
                                           const std::vector<std::string>& values,
                                           const std::vector<std::string>& columns, int& code) {
  std::vector<std::vector<std::string>> rows;
  code = kSqlOk;
  TSQLStatement* statement = database.PrepareQuery(sql);
  if (!statement) {
    code = database.ErrorCode();
    return rows;
  }
  for (size_t i = 0; i < values.size() && code == kSqlOk; ++i)
    code = database.Bind(statement, static_cast<int>(i + 1), values[i]);
  int rc = kSqlRow;
  while (code == kSqlOk && (rc = database.StepQuery(statement)) == kSqlRow) {
    std::vector<std::string>& row = rows.emplace_back();
    for (const std::string& column : columns) row.push_back(database.P(statement, column));
  }
  if (code == kSqlOk && rc != kSqlDone) code = rc & 0xFF;
  database.FinalizeQuery(statement);
  return rows;
}

// One column v of every row.
std::vector<std::string> Values(TSQLiter& database, const std::string& sql,
                                const std::vector<std::string>& values, int& code) {
  std::vector<std::string> out;
  for (auto& row : Rows(database, sql, values, {"v"}, code)) out.push_back(row[0]);
  return out;
}

std::string Quoted(const std::string& name) {
  return "\"" + ReplaceAll(name, "\"", "\"\"") + "\"";
}

// What a failure's code says about the file: SQLite cannot read what is in it, or its tables
// will not take the template's statements (it is set aside); anything else (busy, locked,
// read-only, full disk, I/O) is the system's passing trouble and leaves the file as it is.
TDbRepair VerdictOf(int code) {
  switch (code) {
    case kSqlCorrupt:
    case kSqlNotADb:
    case kSqlError:
    case kSqlConstraint:
    case kSqlMismatch:
      return TDbRepair::kUnfixable;
    default:
      return TDbRepair::kUnavailable;
  }
}

TDbRepair Fail(TDbRepair verdict, const std::string& text, std::string* why) {
  if (why) *why = text;
  return verdict;
}

// Reads every page once: kUnfixable when SQLite finds the file damaged.
TDbRepair CheckIntegrity(TSQLiter& database, std::string* why) {
  int code = kSqlOk;
  // The pragma names its one column after itself.
  auto answer = Rows(database, "PRAGMA integrity_check(1)", {}, {"integrity_check"}, code);
  if (code != kSqlOk) return Fail(VerdictOf(code), database.ErrorText(), why);
  if (answer.empty()) return Fail(TDbRepair::kUnfixable, "no integrity check", why);
  if (answer[0][0] != "ok") return Fail(TDbRepair::kUnfixable, answer[0][0], why);
  return TDbRepair::kSound;
}

// The template's rows of a table as the rowid and the named columns' texts.
std::vector<std::vector<std::string>> ModelRows(TSQLiter& model, const std::string& table,
                                                const std::vector<std::string>& columns) {
  std::string sql = "SELECT rowid AS vq_rowid";
  for (const std::string& c : columns) sql += ", " + Quoted(c);
  int code = kSqlOk;
  std::vector<std::string> named = {"vq_rowid"};
  named.insert(named.end(), columns.begin(), columns.end());
  return Rows(model, sql + " FROM " + Quoted(table) + " ORDER BY rowid", {}, named, code);
}

}  // namespace

TDbRepair RepairDatabase(TSQLiter& database, std::string* why) {
  if (!database.IsOpen()) return Fail(TDbRepair::kUnavailable, "not open", why);
  TSQLiter model;
  if (model.Open(":memory:") != kSqlOk || model.Query(kTemplateSql) != kSqlOk)
    return Fail(TDbRepair::kUnavailable, "the template: " + model.ErrorText(), why);

  // What is missing, table by table; the names come from the template's own SQL.
  std::vector<std::string> alter;
  std::vector<DbWriteStep> fill;
  bool lacking = false;
  int code = kSqlOk;
  for (const std::string& table :
       Values(model, "SELECT name AS v FROM sqlite_master WHERE type = 'table' ORDER BY rowid", {},
              code)) {
    // Tables, views and indexes share one name space; triggers have their own.
    std::vector<std::string> kinds = Values(database,
                                            "SELECT type AS v FROM sqlite_master WHERE name = ?1 "
                                            "COLLATE NOCASE AND type != 'trigger'",
                                            {table}, code);
    if (code != kSqlOk) return Fail(VerdictOf(code), database.ErrorText(), why);
    if (kinds.empty()) {
      lacking = true;
      continue;
    }
    if (kinds[0] != "table")
      return Fail(TDbRepair::kUnfixable, "'" + table + "' is a " + kinds[0], why);

    std::vector<std::string> have =
        Values(database, "SELECT name AS v FROM pragma_table_info(?1)", {table}, code);
    if (code != kSqlOk) return Fail(VerdictOf(code), database.ErrorText(), why);
    std::vector<std::string> added;
    for (const auto& column :
         Rows(model, "SELECT name, type, pk FROM pragma_table_info(?1) ORDER BY cid", {table},
              {"name", "type", "pk"}, code)) {
      bool present = std::any_of(have.begin(), have.end(), [&](const std::string& name) {
        return EqualsNoCase(name, column[0]);
      });
      if (present) continue;
      // SQLite adds no key column to a table that has rows.
      if (column[2] != "0")
        return Fail(TDbRepair::kUnfixable, table + " lacks its key column " + column[0], why);
      alter.push_back("ALTER TABLE " + Quoted(table) + " ADD COLUMN " + Quoted(column[0]) + " " +
                      column[1] + ";");
      added.push_back(column[0]);
    }
    lacking = lacking || !added.empty();

    for (const auto& row : ModelRows(model, table, added)) {
      std::vector<std::string> exists = Values(
          database, "SELECT EXISTS (SELECT 1 FROM " + Quoted(table) + " WHERE rowid = ?1) AS v",
          {row[0]}, code);
      if (code != kSqlOk) return Fail(VerdictOf(code), database.ErrorText(), why);
      lacking = lacking || exists != std::vector<std::string>{"1"};
      // The rows that were there get the template's value in each column added to them.
      for (size_t i = 0; i < added.size(); ++i)
        fill.push_back({"UPDATE " + Quoted(table) + " SET " + Quoted(added[i]) +
                            " = ?1 WHERE rowid = ?2 AND " + Quoted(added[i]) + " IS NULL",
                        {row[i + 1], row[0]}});
    }
  }
  if (!lacking) return TDbRepair::kSound;

  Print("The database lacks tables, columns or rows of the template: putting them back.");
  auto fail = [&](const std::string& what, int failure) {
    std::string text = what + ": " + database.ErrorText();
    if (database.InTransaction()) database.Query("ROLLBACK;");
    return Fail(VerdictOf(failure), text, why);
  };
  if (int rc = database.Query("BEGIN;"); rc != kSqlOk) return fail("BEGIN", rc);
  for (const std::string& statement : alter)
    if (int rc = database.Query(statement); rc != kSqlOk) return fail(statement, rc);
  if (int rc = database.Query(kTemplateSql); rc != kSqlOk)
    return fail("the template's statements", rc);
  for (const DbWriteStep& step : fill) {
    TSQLStatement* statement = database.PrepareQuery(step.sql);
    int rc = statement ? kSqlOk : database.ErrorCode();
    for (size_t i = 0; i < step.values.size() && rc == kSqlOk; ++i)
      rc = database.Bind(statement, static_cast<int>(i + 1), step.values[i]);
    if (rc == kSqlOk && (rc = database.StepQuery(statement)) == kSqlDone) rc = kSqlOk;
    database.FinalizeQuery(statement);
    if (rc != kSqlOk) return fail(step.sql, rc & 0xFF);
  }
  if (int rc = database.Query("COMMIT;"); rc != kSqlOk) return fail("COMMIT", rc);
  return TDbRepair::kSound;
}

namespace {

// A name beside the file that nothing has yet: "<file>.broken-<date>-<time>", with "-2", "-3" ...
// after it when that is taken; "" when every one is.
std::string AsideName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  char stamp[32] = "unknown";
  if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".broken-" + stamp;
  for (int n = 1; n <= 999; ++n) {
    std::string name = n == 1 ? base : base + "-" + IntToString(n);
    if (FileType(name) == 0) return name;
  }
  return "";
}

// Renames the damaged file aside with the journal SQLite may have left beside it (which belongs
// to that file and must never be played back into the new one), puts the template in its place
// and opens that; SQLite's result code of the opening.
int SetAside(const std::string& path, const std::string& why) {
  db.Close();
  const std::string aside = AsideName(path);
  if (aside.empty() || !RenameFile(path, aside)) {
    ReportDatabaseError("Database is damaged (" + why + ") and could not be moved aside: " + path);
    return db.Open(path, 1);
  }
  for (const char* companion : {"-journal", "-wal", "-shm"})
    if (FileType(path + companion) == 1 && !RenameFile(path + companion, aside + companion))
      DeleteFile(path + companion);
  // Without the embedded template the new empty file gets the template's statements.
  CopyFile("incbin::Inc/VQ.db", path);
  int rc = db.Open(path, 1);
  if (rc == kSqlOk) RepairDatabase(db);
  ReportDatabaseError("Database is damaged (" + why + "): kept aside as " + aside +
                      ", a new one made from the template");
  Notify(
      "The game's database could not be read and has been replaced by a new one.\n"
      "Your old records were kept in:\n" +
          aside,
      true);
  return rc;
}

}  // namespace

int OpenGameDatabase(const std::string& path) {
  int rc = db.Open(path, 0);
  if (rc != kSqlOk) {
    // Nothing of the run can be kept: said once now, not first when a lap record is lost.
    ReportDatabaseError("Database could not be opened (" + db.ErrorText() + "): " + path);
    Notify("The game's database could not be opened:\n" + path +
               "\nRecords and options will not be saved in this run.",
           true);
    return rc;
  }
  std::string why;
  TDbRepair verdict = CheckIntegrity(db, &why);
  if (verdict == TDbRepair::kSound) verdict = RepairDatabase(db, &why);
  if (verdict == TDbRepair::kUnfixable) return SetAside(path, why);
  if (verdict == TDbRepair::kUnavailable)
    ReportDatabaseError("Database could not be checked or repaired, left as it is (" + why +
                        "): " + path);
  return rc;
}
