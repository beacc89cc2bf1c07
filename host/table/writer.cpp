// File: host/table/writer.cpp
//
// `TableWriter` (host/table/writer.h): a new table file made from its
// declaration, or an existing one extended, filled with records in one
// transaction; and `appendRecord`, one record added to a table the library
// keeps itself.
#include "host/table/writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/internal/sqlite.h"
#include "host/table/paths.h"
#include "host/table/tables.h"

namespace host {

using table_internal::Connection;
using table_internal::sqlName;
using table_internal::StatementReset;

// The move empties the source's `conn_`, so a moved-from writer has no transaction left to roll
// back when it is destroyed. The factories below depend on this when they return a writer by value
// inside a `Result`.
TableWriter::TableWriter(TableWriter&&) noexcept = default;
TableWriter& TableWriter::operator=(TableWriter&&) noexcept = default;

TableWriter::~TableWriter() {
  // Records not committed by finish() are dropped here, which is what lets callers return early on
  // an error. After finish() `conn_` is empty and nothing is rolled back. The status is ignored
  // because a destructor has no way to report it.
  if (conn_) (void)conn_->exec("ROLLBACK");
}

namespace {

// The INSERT of every declared field, recno first.
std::string insertSql(const TableDeclaration& declared) {
  // Parameter 1 is the record number and field i takes parameter i + 2, the numbering append()
  // binds by. Two fields A and B give the columns (recno, A, B) and VALUES (?1, ?2, ?3).
  std::string insert = "INSERT INTO " + sqlName(declared.name) + " (recno";
  std::string values = "?1";
  for (size_t i = 0; i < declared.fields.size(); ++i) {
    insert += ", " + sqlName(declared.fields[i].name);
    values += ", ?" + std::to_string(i + 2);
  }
  return insert + ") VALUES (" + values + ")";
}

std::string tableFilePath(std::string_view directory, const TableDeclaration& declared) {
  return (std::filesystem::path(std::string(directory)) / tableFileName(declared.name)).string();
}

// Binds `v` at parameter `at` as field `index` of `declared` stores it;
// RuntimeError for a value of the wrong kind.
void bindField(sqlite3_stmt* s, int at, const TableDeclaration& declared, size_t index, const Value& v) {
  const FieldDeclaration& f = declared.fields[index];
  // Only builds the exception; each case throws it before binding, so a value of the wrong kind
  // never reaches the statement.
  auto wrong = [&]() {
    return RuntimeError("field " + std::string(f.name) + " of table " + std::string(declared.name) +
                        " cannot take a value of kind " + kindLetter(v.kind()));
  };
  switch (f.type) {
    case FieldType::Numeric:
      if (!v.isNothing() && !v.isNumber()) throw wrong();
      sqlite3_bind_double(s, at, v.numberOr(0));
      break;
    case FieldType::Logical:
      if (!v.isNothing() && !v.isLogical()) throw wrong();
      sqlite3_bind_int(s, at, v.isTrue() ? 1 : 0);
      break;
    case FieldType::Date: {
      if (!v.isNothing() && !v.isDate()) throw wrong();
      // A value of nothing becomes an empty text, not NULL, so holds() can find it with a plain
      // `=`, which never matches NULL in SQL. SQLITE_TRANSIENT makes SQLite copy the bytes, needed
      // because the local string is gone before the statement is stepped.
      const std::string iso = v.isDate() ? v.date().textIso() : std::string();
      sqlite3_bind_text(s, at, iso.data(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
      break;
    }
    case FieldType::Memo: {
      if (!v.isNothing() && !v.isText()) throw wrong();
      // Bound as a blob with its full length, so zero bytes and trailing blanks survive. For an
      // empty string data() is still a non-null pointer, which gives a blob of length 0 where a
      // null pointer would bind NULL.
      const std::string bytes = v.textOr("");
      sqlite3_bind_blob(s, at, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      break;
    }
    case FieldType::Character: {
      if (!v.isNothing() && !v.isText()) throw wrong();
      // Cut first, then trimmed: with width 5, "AB   CD" becomes "AB   " and then "AB". In the
      // other order the blanks uncovered by the cut would be stored, and a later comparison with
      // "AB" would fail.
      const std::string text = trimRight(substring(v.textOr(""), 1, static_cast<size_t>(f.width)));
      sqlite3_bind_text(s, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

// The index of each named field in `declared`; RuntimeError for one it does not declare.
std::vector<size_t> fieldIndexes(const TableDeclaration& declared,
                                 const std::vector<std::pair<std::string_view, Value>>& fields) {
  // The result runs parallel to `fields`: entry k is the declared index of the k-th name. Callers
  // pair the two by position, so a repeated name stays repeated here.
  std::vector<size_t> out;
  for (const auto& [name, value] : fields) {
    const int i = declared.fieldIndex(name);
    if (i < 0) throw RuntimeError("table " + std::string(declared.name) + " has no field " + std::string(trim(name)));
    out.push_back(static_cast<size_t>(i));
  }
  return out;
}

}  // namespace

Result<TableWriter> TableWriter::create(std::string_view directory, std::string_view name) {
  const TableDeclaration* declared = findTable(name);
  if (!declared) return Status(StatusCode::Invalid, "no table " + std::string(trim(name)) + " is declared");
  std::error_code ec;
  // The error code is not examined at this point; a directory that could not be made shows up as a
  // failure of createAt(), which has nowhere to put the file.
  std::filesystem::create_directories(std::string(directory), ec);
  const std::string file = tableFilePath(directory, *declared);
  if (std::filesystem::exists(file, ec))
    return Status(StatusCode::Invalid, "table " + std::string(declared->name) + " already exists: " + file);
  return createAt(file, *declared);
}

Result<TableWriter> TableWriter::createAt(const std::string& file, const TableDeclaration& table) {
  const TableDeclaration* declared = &table;
  auto conn = Connection::open(file, true);
  if (!conn) return conn.status();
  // An INTEGER PRIMARY KEY column is SQLite's own row key, so record numbers are unique and the
  // highest one is found without a scan.
  std::string create = "CREATE TABLE " + sqlName(declared->name) + " (recno INTEGER PRIMARY KEY";
  for (const FieldDeclaration& f : declared->fields) create += ", " + sqlName(f.name) + " " + table_internal::sqlColumnType(f.type);
  // The table and its indexes are made before BEGIN, so each statement commits by itself. A writer
  // dropped without finish() loses its records but leaves the empty table in the file.
  if (Status s = conn.value()->exec(create + ")"); !s) return s;
  // Lookups by the keys of an order without text keys go through an SQL index.
  for (const OrderDeclaration& o : declared->orders) {
    std::string cols;
    bool plain = true;
    for (std::string_view k : o.keys) {
      // Each order key must be a declared field, as the index from fieldIndex() is used without a
      // check. One text key is enough to leave the whole order without an SQL index.
      plain = plain && declared->fields[static_cast<size_t>(declared->fieldIndex(k))].type != FieldType::Character;
      cols += (cols.empty() ? "" : ", ") + sqlName(k);
    }
    if (!plain) continue;
    // Order 2 of table PRACOW gets the index PRACOW_ORDER2. Lookup keys below use `_KEY_` instead,
    // so a field serving both purposes does not lead to two indexes of one name.
    const std::string index = sqlName(std::string(declared->name) + "_ORDER" + std::to_string(o.number));
    if (Status s = conn.value()->exec("CREATE INDEX " + index + " ON " + sqlName(declared->name) + " (" + cols + ")"); !s)
      return s;
  }
  // Lookups by a declared lookup key go through an SQL index too.
  for (std::string_view k : declared->lookupKeys) {
    const std::string index = sqlName(std::string(declared->name) + "_KEY_" + std::string(k));
    if (Status s = conn.value()->exec("CREATE INDEX " + index + " ON " + sqlName(declared->name) + " (" + sqlName(k) + ")"); !s)
      return s;
  }
  // All appended records share this one transaction, so they become visible together at finish().
  // The writer receives the connection only after BEGIN succeeded, which keeps its rollback paired
  // with an open transaction.
  if (Status s = conn.value()->exec("BEGIN"); !s) return s;
  TableWriter w;
  w.declaration_ = declared;
  w.conn_ = std::move(conn.value());
  w.insertSql_ = insertSql(*declared);
  return w;
}

Result<TableWriter> TableWriter::extend(std::string_view directory, std::string_view name) {
  const TableDeclaration* declared = findTable(name);
  if (!declared) return Status(StatusCode::Invalid, "no table " + std::string(trim(name)) + " is declared");
  const std::string file = tableFilePath(directory, *declared);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    return Status(StatusCode::NotFound, "table " + std::string(declared->name) + " does not exist: " + file);
  auto conn = Connection::open(file, false, tables().faults.unwritableOffice);
  if (!conn) return conn.status();
  // IMMEDIATE takes the write lock now, not at the first INSERT. Without it another process could
  // append between the reading of the highest recno, or a holds() check, and this writer's own
  // insert.
  if (Status s = conn.value()->exec("BEGIN IMMEDIATE"); !s) return s;
  TableWriter w;
  w.declaration_ = declared;
  w.conn_ = std::move(conn.value());
  w.insertSql_ = insertSql(*declared);
  // Numbering continues from the highest stored key, not from the row count: keys 1, 2 and 7 give
  // 8 next, and an empty table gives 0 + 1 = 1.
  sqlite3_stmt* last = w.conn_->statement("SELECT coalesce(max(recno), 0) FROM " + sqlName(declared->name));
  if (!last)
    return Status(StatusCode::Damaged, "table " + std::string(declared->name) + " in " + file + ": " + w.conn_->lastError());
  StatementReset reset(last);
  if (sqlite3_step(last) != SQLITE_ROW)
    return Status(StatusCode::Damaged, "table " + std::string(declared->name) + " in " + file + ": " + w.conn_->lastError());
  w.next_ = static_cast<long>(sqlite3_column_int64(last, 0)) + 1;
  return w;
}

Status TableWriter::append(const std::vector<std::pair<std::string_view, Value>>& fields) {
  if (!conn_) return Status(StatusCode::Invalid, "the table writer is finished");
  std::vector<Value> row(declaration_->fields.size());
  const std::vector<size_t> at = fieldIndexes(*declaration_, fields);
  // A field given twice keeps its last value.
  for (size_t k = 0; k < fields.size(); ++k) row[at[k]] = fields[k].second;
  sqlite3_stmt* s = conn_->statement(insertSql_);
  if (!s) return Status(StatusCode::Io, "table " + std::string(declaration_->name) + ": " + conn_->lastError());
  StatementReset reset(s);
  sqlite3_bind_int64(s, 1, next_);
  // Every declared field is bound, named by the caller or not, because SQLite keeps earlier
  // bindings when a statement is reset and the previous record's values would otherwise carry
  // over. A RuntimeError thrown here comes before the step, so nothing is inserted.
  for (size_t i = 0; i < row.size(); ++i) bindField(s, static_cast<int>(i) + 2, *declaration_, i, row[i]);
  if (sqlite3_step(s) != SQLITE_DONE) return Status(StatusCode::Io, "table " + std::string(declaration_->name) + ": " + conn_->lastError());
  // Advanced only after a successful insert, so a failed append uses up no record number.
  ++next_;
  return Status::ok();
}

Status TableWriter::finish() {
  if (!conn_) return Status::ok();
  Status s = conn_->exec("COMMIT");
  // The connection is let go even when COMMIT failed: the writer cannot be retried, append() then
  // answers Invalid, and another finish() returns ok. The status of the first call is therefore
  // the one that tells whether the records were stored.
  conn_.reset();
  return s;
}

Result<bool> TableWriter::holds(const std::vector<std::pair<std::string_view, Value>>& equal) {
  if (!conn_) return Status(StatusCode::Invalid, "the table writer is finished");
  const std::vector<size_t> at = fieldIndexes(*declaration_, equal);
  std::string sql = "SELECT 1 FROM " + sqlName(declaration_->name);
  // Two fields A and B give WHERE A = ?1 AND B = ?2. An empty list gives no WHERE, and the answer
  // is then whether the table has any row at all.
  for (size_t k = 0; k < at.size(); ++k)
    sql += std::string(k == 0 ? " WHERE " : " AND ") + sqlName(declaration_->fields[at[k]].name) + " = ?" +
           std::to_string(k + 1);
  sqlite3_stmt* s = conn_->statement(sql + " LIMIT 1");
  if (!s) return Status(StatusCode::Io, "table " + std::string(declaration_->name) + ": " + conn_->lastError());
  StatementReset reset(s);
  // Values go through the same conversion as in append(), so a text padded with blanks matches its
  // trimmed stored form. A value of nothing matches the field's empty value; it is not a wildcard.
  for (size_t k = 0; k < at.size(); ++k) bindField(s, static_cast<int>(k) + 1, *declaration_, at[k], equal[k].second);
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return Status(StatusCode::Io, "table " + std::string(declaration_->name) + ": " + conn_->lastError());
}

namespace {

// Makes the table file of `declared` in `directory` unless there is one,
// so that it appears whole or not at all: the empty table is made under a
// name of this process's own and linked into place, which fails when
// another writer made the file first (whose file is then used). Two writers
// starting at once thus never both make it, nor find a file without its table.
Status makeTableOnce(std::string_view directory, const TableDeclaration& declared) {
  const std::string file = tableFilePath(directory, declared);
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return Status::ok();
  std::filesystem::create_directories(std::string(directory), ec);
  static unsigned made = 0;
  // The process id keeps drafts of different processes apart and the counter those of successive
  // calls: process 4711 ends its first draft name in ".new-4711-1".
  const std::string draft = file + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++made);
  const auto removeDraft = [&] {
    // Besides the database itself, these are the side files SQLite may put next to it.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(draft + suffix, ec);
  };
  // A process that ended early may have left a draft under the same id, on which CREATE TABLE
  // would fail.
  removeDraft();
  Status s;
  {
    // The writer is finished and gone before the link is made, since the link covers only the main
    // file and content still waiting in a side file would not follow it.
    Result<TableWriter> writer = TableWriter::createAt(draft, declared);
    s = writer ? writer.value().finish() : writer.status();
  }
  // link() refuses an existing target, where a rename would replace a table that another writer
  // may already have filled. EEXIST therefore counts as success.
  if (s && ::link(draft.c_str(), file.c_str()) != 0 && errno != EEXIST)
    s = Status(StatusCode::Io, "table " + std::string(declared.name) + " cannot be made: " + file + ": " +
                                   std::strerror(errno));
  // After a successful link both names refer to the same file, so removing the draft's name leaves
  // the table in place.
  removeDraft();
  return s;
}

}  // namespace

Result<bool> appendUnlessHeld(std::string_view directory, std::string_view name,
                              const std::vector<std::pair<std::string_view, Value>>& fields,
                              const std::vector<std::string_view>& sameFields) {
  const TableDeclaration* declared = findTable(name);
  if (!declared) return Status(StatusCode::Invalid, "no table " + std::string(trim(name)) + " is declared");
  if (Status s = makeTableOnce(directory, *declared); !s) return s;
  // extend() holds the write lock from here until the writer ends, so the check and the append are
  // one step: of two processes adding the same record, the second waits or fails, and cannot also
  // find it absent.
  Result<TableWriter> writer = TableWriter::extend(directory, name);
  if (!writer) return writer.status();
  // Picks the values to compare out of the record itself, ignoring case. At least one of
  // `sameFields` has to occur in `fields`, because holds() with an empty list is true as soon as
  // the table has a row.
  std::vector<std::pair<std::string_view, Value>> same;
  for (std::string_view field : sameFields)
    for (const auto& f : fields)
      if (upperCase(f.first) == upperCase(field)) same.push_back(f);
  Result<bool> held = writer.value().holds(same);
  if (!held) return held.status();
  if (held.value()) return false;  // the writer's transaction ends unchanged
  // On an error, here or in finish(), the record is not reported as added; true is returned only
  // once the commit has succeeded.
  if (Status s = writer.value().append(fields); !s) return s;
  if (Status s = writer.value().finish(); !s) return s;
  return true;
}

}  // namespace host
