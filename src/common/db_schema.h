// The game's database file "Database/VQ.db": its fixed tables and columns, the SQL that makes
// the template's tables and rows, and the opening of the one database object with its repair.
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

// Gives a database that lacks one of the template's tables, or every row of one, the missing
// tables and rows in one transaction; a complete database is not touched. True when the
// database holds them afterwards; a failure changes nothing and is reported.
bool RepairDatabase(TSQLiter& database);

// Opens db on the file (announcing a missing one) and repairs it; SQLite's result code of the
// opening.
int OpenGameDatabase(const std::string& path);
