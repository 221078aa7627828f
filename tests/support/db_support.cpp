/*
 * Keeps the game's global db on a temporary copy of the embedded template, and reads one column of
 * a query's rows.
 */
#include "support/db_support.h"

#include "app/embedded_files.h"
#include "common/db_schema.h"
#include "common/globals.h"
#include "platform/database.h"
#include "platform/files.h"

namespace vqtest {

// path_ relies on dir_ already existing, which its earlier declaration in the class ensures.
TemplateDb::TemplateDb() : path_(dir_ / "VQ.db") {
  RegisterEmbeddedFiles();
  CopyFile("incbin::Inc/VQ.db", path_);
  OpenGameDatabase(path_);
}

TemplateDb::~TemplateDb() {
  db.Close();
}

void TemplateDb::Reopen() {
  db.Close();
  OpenGameDatabase(path_);
}

std::vector<std::string> QueryColumn(TSQLiter& database, const std::string& sql,
                                     const std::string& column) {
  std::vector<std::string> out;
  TSQLStatement* s = database.PrepareQuery(sql);
  while (database.StepQuery(s) == kSqlRow) out.push_back(database.P(s, column));
  database.FinalizeQuery(s);
  return out;
}

}  // namespace vqtest
