// Database helpers for the tests: the game's template in a temporary folder, opened as db.
#pragma once

#include <string>
#include <vector>

#include "support/test_support.h"

class TSQLiter;

namespace vqtest {

// Copies the embedded template to a temporary folder and opens it as the game's db; closes db
// at the end of the scope.
class TemplateDb {
 public:
  TemplateDb();
  ~TemplateDb();
  TemplateDb(const TemplateDb&) = delete;
  TemplateDb& operator=(const TemplateDb&) = delete;
  const std::string& path() const { return path_; }
  // Closes db and opens it again on the same file (with its repair).
  void Reopen();

 private:
  TempDir dir_;
  std::string path_;
};

// One column's value in every row of a query, in row order.
std::vector<std::string> QueryColumn(TSQLiter& database, const std::string& sql,
                                     const std::string& column);

}  // namespace vqtest
