// File: host/table/writer.h
//
// `TableWriter`: makes a new table file with its declared structure and fills
// it with records in one transaction. For the sample office generator and for
// tests; the library itself never makes tables or records.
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

  // Commits what was appended and closes the file. Without it nothing of the
  // appended records is kept.
  Status finish();

  TableWriter(TableWriter&&) noexcept;
  TableWriter& operator=(TableWriter&&) noexcept;
  ~TableWriter();

 private:
  TableWriter() = default;
  const TableSpec* spec_ = nullptr;
  std::shared_ptr<table_internal::Connection> conn_;
  std::string insertSql_;
  long next_ = 1;
};

}  // namespace host
