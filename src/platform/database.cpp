#include "platform/database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>

#include "platform/files.h"
#include "platform/system.h"

struct TSQLStatement {
  sqlite3_stmt* stmt = nullptr;  // nullptr once its connection has closed
  TSQLiter* owner = nullptr;
};

namespace {
sqlite3* Conn(void* db) {
  return static_cast<sqlite3*>(db);
}

// How long a statement waits for a lock that another connection holds (another copy of the game
// on the same save folder) before it fails. The game's transactions are short, so a wait this
// long means the other side is stuck; the window pauses for that moment only.
constexpr int kBusyWaitMs = 1000;
}  // namespace

void StartDatabase() {
  static bool started = false;
  if (started) return;
  started = true;
  sqlite3_initialize();
}

TSQLiter::~TSQLiter() {
  Close();
}

int TSQLiter::Open(const std::string& path, uint8_t flag) {
  StartDatabase();
  Close();
  std::string file = path == ":memory:" ? path : NormalisePath(path);
  if (file != ":memory:") {
    // SQLite would read a pipe (the file's or a side file's) until someone writes to it, a
    // folder or a device is no database either, and it keeps its side files beside the end of
    // the file's links, where it refuses a link: a database is opened only where the save
    // folder's rule lets every one of its files be written.
    std::string why;
    const std::string target = SaveFileTarget(file, &why);
    const bool usable = !target.empty() && SideFileUsable(target + "-journal", &why) &&
                        SideFileUsable(target + "-wal", &why) &&
                        SideFileUsable(target + "-shm", &why);
    if (!usable) {
      open_error_ = why;
      return SQLITE_CANTOPEN;
    }
    // A link is a file found, also one whose target is not there yet.
    struct stat st;
    if (flag == 0 && FileType(file) == 0 && lstat(file.c_str(), &st) != 0)
      Notify("no database file found:\n" + file, false);
  }
  sqlite3* conn = nullptr;
  int rc =
      sqlite3_open_v2(file.c_str(), &conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    open_error_ = conn ? sqlite3_errmsg(conn) : sqlite3_errstr(rc);
    sqlite3_close(conn);
    return rc;
  }
  sqlite3_busy_timeout(conn, kBusyWaitMs);
  db_ = conn;
  return rc;
}

int TSQLiter::Query(const std::string& sql, int /*flag*/) {
  if (!db_) return kSqlMisuse;
  return sqlite3_exec(Conn(db_), sql.c_str(), nullptr, nullptr, nullptr);
}

TSQLStatement* TSQLiter::PrepareQuery(const std::string& sql) {
  if (!db_) return nullptr;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(Conn(db_), sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) !=
          SQLITE_OK ||
      !stmt) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  auto* statement = new TSQLStatement{stmt, this};
  statements_.insert(statement);
  return statement;
}

int TSQLiter::Bind(TSQLStatement* statement, int index, const std::string& text) {
  if (!statement || !statement->stmt) return kSqlMisuse;
  return sqlite3_bind_text(statement->stmt, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT);
}

int TSQLiter::StepQuery(TSQLStatement* statement) {
  if (!statement || !statement->stmt) return kSqlMisuse;
  return sqlite3_step(statement->stmt);
}

std::string TSQLiter::P(TSQLStatement* statement, const std::string& column) {
  if (!statement || !statement->stmt) return "";
  sqlite3_stmt* stmt = statement->stmt;
  // Only a statement that stands on a row has values to read.
  if (sqlite3_data_count(stmt) == 0) return "";
  int n = sqlite3_column_count(stmt);
  for (int i = 0; i < n; ++i) {
    const char* name = sqlite3_column_name(stmt, i);
    if (!name || column != name) continue;
    // A real number reads as at most 15 significant digits without trailing zeros or point:
    // a stored 4.0 reads "4", 3.5 "3.5".
    if (sqlite3_column_type(stmt, i) == SQLITE_FLOAT) {
      char number[32];
      std::snprintf(number, sizeof number, "%.15g", sqlite3_column_double(stmt, i));
      return number;
    }
    const unsigned char* text = sqlite3_column_text(stmt, i);
    if (!text) return "";
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt, i)));
  }
  return "";
}

void TSQLiter::FinalizeQuery(TSQLStatement* statement) {
  if (!statement) return;
  if (statement->owner) statement->owner->statements_.erase(statement);
  sqlite3_finalize(statement->stmt);
  delete statement;
}

void TSQLiter::Close() {
  for (TSQLStatement* statement : statements_) {
    sqlite3_finalize(statement->stmt);
    statement->stmt = nullptr;
    statement->owner = nullptr;
  }
  statements_.clear();
  if (db_) sqlite3_close(Conn(db_));
  db_ = nullptr;
  open_error_.clear();
}

bool TSQLiter::InTransaction() const {
  return db_ && sqlite3_get_autocommit(Conn(db_)) == 0;
}

int TSQLiter::Changes() const {
  return db_ ? sqlite3_changes(Conn(db_)) : 0;
}

std::string TSQLiter::ErrorText() const {
  if (!db_) return open_error_.empty() ? "not open" : open_error_;
  return sqlite3_errmsg(Conn(db_));
}

int TSQLiter::ErrorCode() const {
  if (!db_) return kSqlMisuse;
  return sqlite3_errcode(Conn(db_)) & 0xFF;
}
