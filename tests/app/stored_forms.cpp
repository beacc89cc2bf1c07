// File: tests/app/stored_forms.cpp
//
// Reading the stored forms of an employee table (stored_forms.h).
#include "tests/app/stored_forms.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace taxslip::test {

std::map<long, std::string> storedForms(const std::string& office, int year, const std::string& business) {
  std::map<long, std::string> memos;
  const std::string file = office + "/" + business + "/" + std::to_string(year) + "/pracow.sqlite";
  sqlite3* db = nullptr;
  // Read-write, so that a journal left by a killed writer is rolled back as
  // the command itself would on its next start.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
    return memos;
  }
  sqlite3_busy_timeout(db, 10000);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT recno, TAXSLIP FROM PRACOW ORDER BY recno", -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot read " << file << ": " << sqlite3_errmsg(db);
  } else {
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 1));
      const int size = sqlite3_column_bytes(statement, 1);
      memos[sqlite3_column_int64(statement, 0)] = bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
    }
    if (rc != SQLITE_DONE) ADD_FAILURE() << "reading " << file << ": " << sqlite3_errmsg(db);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return memos;
}

}  // namespace taxslip::test
