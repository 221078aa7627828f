// The game's database file "Database/VQ.db": its fixed tables and columns, the SQL that makes
// the template's tables and rows, and the opening of the one database object with its check and
// repair.
#pragma once

#include <string>
#include <vector>

class TSQLiter;

// The SQL of data/sql/vq_template.sql: creates the tables records, team and options when they
// are missing and adds the template rows that are missing; it never changes an existing row.
extern const char kTemplateSql[];

// The columns of one of the game's tables in table order; empty for any other name.
std::vector<std::string> DatabaseColumns(const std::string& table);

// True when table is one of the game's tables (records, team, options, tournaments) and column
// one of its columns. Every table or column name put into a statement is checked with it.
bool IsDatabaseColumn(const std::string& table, const std::string& column);

// What RepairDatabase found.
enum class TDbRepair {
  kSound,        // the database holds every table, column and row of the template (again)
  kUnfixable,    // it cannot be mended in place: a template table is a view, a table lacks a key
                 // column, or SQLite finds the file damaged
  kUnavailable,  // it could not be read or written just now (busy, locked, read-only, full, I/O)
};

// Gives a database that lacks one of the template's tables, columns, or rows the missing ones in
// one transaction (a column added to existing rows takes the template row's value); a complete
// database is only read, not even locked for writing. A failure changes nothing; why tells it.
TDbRepair RepairDatabase(TSQLiter& database, std::string* why = nullptr);

// Opens db on the file (announcing a missing one), checks it and repairs it. A file that SQLite
// finds damaged, or whose tables cannot be mended in place, is renamed aside as
// "<file>.broken-<date>-<time>" (never over an earlier one) and replaced by the template, with an
// error line in the log and one critical notice; a file that cannot be read or written just now
// is left as it is, with an error line. A file that cannot be opened at all (a folder, a pipe, a
// link to nowhere that cannot be made) is named in an error line and one critical notice, and db
// stays closed. SQLite's result code of the last opening.
int OpenGameDatabase(const std::string& path);
