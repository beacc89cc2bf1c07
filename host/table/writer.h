// File: host/table/writer.h
//
// `TableWriter`: makes a new table file with its declared structure and fills
// it with records in one transaction. For the sample office generator and for
// tests. The library adds records only through `appendUnlessHeld`, for the
// one table that it keeps itself (the set-aside stored forms, ODLOZONE).
//
//   auto w = host::TableWriter::create(dataDir, "PRACOW");
//   if (!w) return w.status();
//   if (auto s = w->append({{"ID", 1}, {"NAZWISKO", "Lis"}}); !s) return s;
//   return w->finish();
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/runtime/status.h"
#include "host/runtime/value.h"
#include "host/table/structures.h"

namespace host {

namespace table_internal {
class Connection;
}

class TableWriter {
 public:
  // Creates `directory` (a file-system path) when missing and in it the empty
  // table file of the declared table `name` ("pracow.sqlite"). Invalid for an
  // undeclared name or an existing file; Io when it cannot be written.
  static Result<TableWriter> create(std::string_view directory, std::string_view name);

  // Appends one record (record number count + 1) with the given fields; the
  // others are empty. Values as for WorkArea::put; RuntimeError for an
  // unknown field or a value of the wrong kind.
  Status append(const std::vector<std::pair<std::string_view, Value>>& fields);

  // Whether a record of the table (those appended in this transaction
  // included) has the given field values, compared as stored. RuntimeError
  // for an unknown field or a value of the wrong kind.
  Result<bool> holds(const std::vector<std::pair<std::string_view, Value>>& equal);

  // Commits what was appended and closes the file. Without it nothing of the
  // appended records is kept.
  Status finish();

  // Opens the existing table file of the declared table `name` in
  // `directory` to append records after its last (in one transaction, begun
  // at once so that no other writer comes between). NotFound when the file is
  // missing; Damaged when it is no table file of that structure.
  static Result<TableWriter> extend(std::string_view directory, std::string_view name);

  // As create, for the table file `file` itself, whatever its name.
  static Result<TableWriter> createAt(const std::string& file, const TableDeclaration& declared);

  TableWriter(TableWriter&&) noexcept;
  TableWriter& operator=(TableWriter&&) noexcept;
  ~TableWriter();

 private:
  TableWriter() = default;
  const TableDeclaration* declaration_ = nullptr;
  std::shared_ptr<table_internal::Connection> conn_;
  std::string insertSql_;
  long next_ = 1;
};

// Appends one record to the declared table `name` in `directory` (a
// file-system path) unless a record holds the same values of the fields
// `sameFields` (named among `fields`); true when it appended, false when such
// a record was there. The table file is made first when there is none, once
// however many writers start at once. The check and the append are one
// transaction, begun at once and waiting (up to the engine's busy timeout)
// while another writer holds the file, so that writers at once neither fail
// for the lock nor both append the same record. Committed to the file when
// it returns true.
Result<bool> appendUnlessHeld(std::string_view directory, std::string_view name,
                              const std::vector<std::pair<std::string_view, Value>>& fields,
                              const std::vector<std::string_view>& sameFields);

}  // namespace host
