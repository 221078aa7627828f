// Single values of the game's database db, read and written by row id or by a key column.
// Table and column names are the program's own fixed texts and are checked against the game's
// tables (IsDatabaseColumn); ids, keys and values always go to SQLite as bound parameters.
#pragma once

#include <string>
#include <vector>

// The id that makes a writing helper set the column in every row of the table.
inline constexpr int kAllRows = 0;

// The range that every stored ship rating (shield, handling, acceleration, top speed) is read
// within: the stock ships are rated 1 to 5, a missing rating counts as 0 (the bare tuning
// constants), and twice the best stock rating still drives like a ship.
inline constexpr float kShipStatMin = 0.0f;
inline constexpr float kShipStatMax = 10.0f;

// The column's value in the row whose id is id, as an integer held within the 32-bit range; 0
// when id is below 1, when there is no such row or column, and for NULL.
int GetDatabaseInt(const std::string& column, const std::string& table, int id);

// The column's value in the row whose key column holds exactly key, as an integer held within
// the 32-bit range; 0 when there is none.
int GetDatabaseIntByString(const std::string& column, const std::string& table,
                           const std::string& key_column, const std::string& key);

// The column's value in the row whose id is id, as a float within the column's range (the ship
// ratings within kShipStatMin to kShipStatMax, the volumes within 0 to 1, any other column
// within the float range); 0.0 when there is none, and 0.0 before the range for a value that is
// not a finite number.
float GetDatabaseFloat(const std::string& column, const std::string& table, int id);

// The column's text in the row whose id is id; "" when there is none.
std::string GetDatabaseString(const std::string& column, const std::string& table, int id);

// The column's text in the row whose key column holds exactly key; "" when there is none.
std::string GetDatabaseStringByString(const std::string& column, const std::string& table,
                                      const std::string& key_column, const std::string& key);

// Sets the column to the value in the row whose id is id, or in every row for kAllRows, in one
// transaction. True when the value was stored in at least one row; a failure changes nothing
// and is logged.
bool UpdateDatabaseInt(const std::string& table, const std::string& column, int value, int id);
bool UpdateDatabaseFloat(const std::string& table, const std::string& column, float value, int id);
bool UpdateDatabaseString(const std::string& table, const std::string& column,
                          const std::string& value, int id);

// One statement of a database write, with its values bound in order to ?1, ?2 ...
struct DbWriteStep {
  std::string sql;
  std::vector<std::string> values;
};

// Runs the statements in order as one transaction (inside a caller's open transaction, as one
// savepoint of it). True when every statement ran and the whole was committed; otherwise none
// of them has any effect and the failure is logged. changed, when given, receives the number of
// rows the statements changed.
bool WriteDatabase(const std::vector<DbWriteStep>& steps, int* changed = nullptr);

// Logs an error of the database ("ERROR! >>>>>>>>>>>>>> " and the text); on standard output
// while the application log is off, so a fault of start-up is still seen.
void ReportDatabaseError(const std::string& text);
