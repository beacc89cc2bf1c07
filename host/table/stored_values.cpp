// File: host/table/stored_values.cpp
//
// The shared-value and stored-kind questions of stored_values.h, asked in
// SQL of the table file, with the record numbers as the work areas count them
// (the rows in the order of their stored keys).
#include "host/table/stored_values.h"

#include <sqlite3.h>

#include <vector>

#include "host/runtime/text.h"
#include "host/table/file_access.h"
#include "host/table/internal/sqlite.h"
#include "host/table/structures.h"
#include "host/table/tables.h"

namespace host {
namespace {

using table_internal::sqlName;

// A read-only connection to one table file, closed when the scope ends.
class FileReader {
 public:
  // One reader serves one query: open, then prepare, then step through statement(). The statement
  // and the connection belong to the reader, so column values have to be copied out before it goes
  // out of scope.
  FileReader() = default;
  ~FileReader() {
    // The statement goes first, because sqlite3_close refuses a connection that still has an
    // unfinalized one. Finalizing null does nothing, so a reader that never got as far as prepare
    // is handled too.
    sqlite3_finalize(statement_);
    if (db_) sqlite3_close(db_);
  }
  // A copy would finalize the same statement and close the same connection twice.
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  Status open(std::string_view directory, const TableDeclaration& declared) {
    const auto file = tables().tableFile(directory, declared.name);
    if (!file) return Status(StatusCode::NotFound, "the directory " + std::string(directory) + " is not one of the office's");
    file_ = *file;
    const std::string name = sqliteName(file_, readingAccess(file_, tables().faults.unwritableOffice));
    // A failed open usually still leaves a handle in db_. It is kept so that failed() can read the
    // error from it and the destructor can close it.
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
      return failed(declared);
    // A query that meets another connection's lock retries for up to five seconds before it gives
    // up.
    sqlite3_busy_timeout(db_, 5000);
    return Status::ok();
  }
  Status prepare(const std::string& sql, const TableDeclaration& declared) {
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
      return failed(declared);
    return Status::ok();
  }
  sqlite3_stmt* statement() const { return statement_; }
  // Reads the connection's latest error, so it must be called before any further SQLite call
  // replaces that message.
  Status failed(const TableDeclaration& declared) const {
    return Status(StatusCode::Damaged, "table " + std::string(declared.name) + " (" + file_ +
                                           ") cannot be read: " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
  }

 private:
  std::string file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

// Uses the byte count rather than a terminator, so zero bytes inside a blob survive. NULL comes
// back as an empty string.
std::string columnText(sqlite3_stmt* s, int col) {
  const auto* p = static_cast<const char*>(sqlite3_column_blob(s, col));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

// The rows with their record numbers, `columns` beside them.
std::string numberedRows(const TableDeclaration& declared, const std::string& columns) {
  // Numbers run without gaps: rows with recno 2, 5 and 9 become 1, 2 and 3. Callers filter outside
  // this query, since a WHERE inside it would number only the rows that remain. `columns` goes
  // into the SQL as it stands, so names in it must already have passed through sqlName.
  return "SELECT row_number() OVER (ORDER BY recno) AS n, " + columns + " FROM " + sqlName(declared.name);
}

Result<const TableDeclaration*> declared(std::string_view name) {
  const TableDeclaration* d = findTable(name);
  if (!d) return Status(StatusCode::Invalid, "no table " + std::string(trim(name)) + " is declared");
  return d;
}

}  // namespace

// Values A, B, B, A give f = 1, 2, 2, 1. Records 3 and 4 both have n > f, and the lower n wins, so
// the answer is first 2, second 3. NULLs fall into one partition, so two records without a value
// count as sharing one.
Result<std::optional<SharedValue>> firstSharedValue(std::string_view directory, std::string_view name,
                                                    std::string_view field) {
  auto table = declared(name);
  if (!table) return table.status();
  const TableDeclaration& d = *table.value();
  const int index = d.fieldIndex(field);
  if (index < 0) return Status(StatusCode::Invalid, "table " + std::string(d.name) + " declares no field " + std::string(field));
  // The declared spelling goes into the SQL, not the caller's.
  const std::string column = sqlName(d.fields[static_cast<size_t>(index)].name);
  // Each record beside the first record that holds its value, in one sort.
  const std::string sql = "SELECT f, n, CAST(v AS TEXT) FROM (SELECT n, v, min(n) OVER (PARTITION BY v) AS f FROM (" +
                          numberedRows(d, column + " AS v") + ")) WHERE n > f ORDER BY n LIMIT 1";
  FileReader reader;
  if (Status s = reader.open(directory, d); !s) return s;
  if (Status s = reader.prepare(sql, d); !s) return s;
  const int rc = sqlite3_step(reader.statement());
  if (rc == SQLITE_DONE) return std::optional<SharedValue>();
  if (rc != SQLITE_ROW) return reader.failed(d);
  sqlite3_stmt* s = reader.statement();
  return std::optional<SharedValue>(SharedValue{static_cast<long>(sqlite3_column_int64(s, 0)),
                                                static_cast<long>(sqlite3_column_int64(s, 1)), columnText(s, 2)});
}

// Builds one query that covers every numeric field, lets SQL pick the suspect records, and then
// decides in C++ which value of a record is at fault.
Result<std::optional<StoredNonNumber>> firstStoredNonNumber(std::string_view directory, std::string_view name) {
  auto table = declared(name);
  if (!table) return table.status();
  const TableDeclaration& d = *table.value();
  std::vector<size_t> numeric;
  std::string columns, anyStored;
  for (size_t i = 0; i < d.fields.size(); ++i) {
    if (d.fields[i].type != FieldType::Numeric) continue;
    const std::string column = sqlName(d.fields[i].name);
    // The alias counts numeric fields, not all fields, so k0 belongs to numeric[0], whose entry
    // leads back to the declaration.
    const std::string kind = "k" + std::to_string(numeric.size());
    columns += ", typeof(" + column + ") AS " + kind + ", " + column;
    anyStored += std::string(anyStored.empty() ? "" : " OR ") + kind + " IN ('text', 'blob')";
    numeric.push_back(i);
  }
  // Without a numeric field the WHERE clause below would be empty and the SQL invalid.
  if (numeric.empty()) return std::optional<StoredNonNumber>();
  // Numbered first, then only the records holding a text or bytes are looked at.
  const std::string sql = "SELECT * FROM (" + numberedRows(d, "recno" + columns) + ") WHERE " + anyStored + " ORDER BY n";
  FileReader reader;
  if (Status s = reader.open(directory, d); !s) return s;
  if (Status s = reader.prepare(sql, d); !s) return s;
  sqlite3_stmt* s = reader.statement();
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    for (size_t k = 0; k < numeric.size(); ++k) {
      // Columns 0 and 1 are n and recno, then come pairs of kind and value: k = 0 reads columns 2
      // and 3, k = 1 reads 4 and 5.
      const int kindColumn = 2 + 2 * static_cast<int>(k);
      const std::string kind = columnText(s, kindColumn);
      const std::string stored = columnText(s, kindColumn + 1);
      if (kind == "text" && isPlainNumberText(stored)) continue;
      // One bad field selects the whole record, so its other fields may well hold real numbers or
      // NULL, which are passed over here.
      if (kind != "text" && kind != "blob") continue;
      return std::optional<StoredNonNumber>(StoredNonNumber{static_cast<long>(sqlite3_column_int64(s, 0)),
                                                            std::string(d.fields[numeric[k]].name), kind == "blob",
                                                            stored});
    }
  }
  // The loop also ends on a read error, which must not pass for a table without findings.
  if (rc != SQLITE_DONE) return reader.failed(d);
  return std::optional<StoredNonNumber>();
}

// A single pass with three flags. A point is accepted only after a digit, so ".5" fails inside the
// loop, as does a second point.
bool isPlainNumberText(std::string_view text) {
  const std::string t = trim(text);
  size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  bool digits = false, point = false, afterPoint = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (point) afterPoint = true;
    } else if (c == '.' && !point && digits) {
      point = true;
    } else {
      return false;
    }
  }
  // Rejects what the loop lets through unfinished: "" and "-" have no digit, and "12." has nothing
  // after its point.
  return digits && (!point || afterPoint);
}

}  // namespace host
