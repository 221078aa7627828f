// The database access layer: one SQLite 3 connection behind TSQLiter. Texts cross it as UTF-8.
// Every operation on a connection that is not open, and on an empty statement, fails without
// effect.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

// A prepared statement of a TSQLiter; empty (nullptr) when the text did not compile.
struct TSQLStatement;

// SQLite's result codes that callers compare with.
inline constexpr int kSqlOk = 0;
inline constexpr int kSqlError = 1;
inline constexpr int kSqlBusy = 5;
inline constexpr int kSqlReadOnly = 8;
inline constexpr int kSqlCorrupt = 11;
inline constexpr int kSqlCantOpen = 14;
inline constexpr int kSqlConstraint = 19;
inline constexpr int kSqlMismatch = 20;
inline constexpr int kSqlMisuse = 21;
inline constexpr int kSqlNotADb = 26;
inline constexpr int kSqlRow = 100;
inline constexpr int kSqlDone = 101;

// Starts the SQLite engine; runs once.
void StartDatabase();

class TSQLiter {
 public:
  TSQLiter() = default;
  ~TSQLiter();
  TSQLiter(const TSQLiter&) = delete;
  TSQLiter& operator=(const TSQLiter&) = delete;

  // Opens the database file, created empty when absent; with flag 0 a missing file (other than
  // ":memory:"; a link counts as a file) is first announced by the notice "no database file
  // found:", a line feed and the path. A file that SaveFileTarget refuses, or one beside whose
  // link target a side file (-journal, -wal, -shm) is not SideFileUsable, is not opened and
  // gives kSqlCantOpen, with why in ErrorText. An open connection is closed first. A statement
  // that meets another connection's lock waits a moment for it before it fails with kSqlBusy.
  // SQLite's result code (0 when open).
  int Open(const std::string& path, uint8_t flag = 0);

  // Runs the statements of the text, reading no rows; 0 or SQLite's error code.
  int Query(const std::string& sql, int flag = 0);

  // A compiled statement, or nullptr when the text does not compile or nothing is open.
  TSQLStatement* PrepareQuery(const std::string& sql);

  // Binds a text to parameter number index (from 1); 0 or SQLite's error code.
  int Bind(TSQLStatement* statement, int index, const std::string& text);

  // Steps the statement: 100 when a row is ready, 101 when it has run to its end, any other
  // value on failure (also for an empty statement).
  int StepQuery(TSQLStatement* statement);

  // The current row's value, as text, of the first result column named exactly so; "" for NULL
  // and when no column has that name. A real number gives at most 15 significant digits without
  // trailing zeros or point ("4", "3.5").
  std::string P(TSQLStatement* statement, const std::string& column);

  // Releases the statement; nothing for nullptr.
  void FinalizeQuery(TSQLStatement* statement);

  // Closes the connection; statements still prepared on it give no rows from then on and only
  // wait for their FinalizeQuery.
  void Close();

  // True while a connection is open.
  bool IsOpen() const { return db_ != nullptr; }

  // True while an explicit transaction is open.
  bool InTransaction() const;

  // The rows changed by the last finished INSERT, UPDATE or DELETE; 0 when nothing is open.
  int Changes() const;

  // SQLite's message for the last failure on this connection; while nothing is open, why the
  // last opening failed, else "not open".
  std::string ErrorText() const;

  // SQLite's primary result code of the last failure on this connection (kSqlMisuse when
  // nothing is open).
  int ErrorCode() const;

 private:
  void* db_ = nullptr;      // the sqlite3 connection
  std::string open_error_;  // why the last opening failed
  std::unordered_set<TSQLStatement*> statements_;
};
