// File: host/table/internal/sqlite.h
//
// Thin RAII helpers over SQLite for the table engine: a connection to one
// table file with its prepared statements cached by SQL text, and a statement
// guard that resets on scope exit. Only the engine uses them; SQL text is built
// solely from declared table and field names, every value is bound.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/runtime/status.h"
#include "host/table/structures.h"

namespace host::table_internal {

// The rows of a table file in record order: record n is the row of stored
// key n while the keys are 1..count without gaps, else the row of keys[n - 1];
// counted at the file's data_version `version`.
struct RowLayout {
  uint64_t version = 0;
  bool dense = true;
  long count = 0;
  std::vector<long> keys;
};

class Connection {
 public:
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens an existing file (`create` false) or creates it. WAL journal and
  // full synchronous commits: a committed write is in the file's log on disk
  // when the call returns. A file this process cannot write opens read-only;
  // `unwritable` takes every file and folder for one it cannot write (a
  // test's stand-in for a read-only office where permissions do not bind).
  static Result<std::shared_ptr<Connection>> open(const std::string& path, bool create, bool unwritable = false);

  sqlite3* db() const { return db_; }
  // Whether the file opened read-only: every write to it fails.
  bool readOnly() const { return readOnly_; }
  // Whether it was opened as `unwritable` (see open).
  bool openedUnwritable() const { return openedUnwritable_; }
  const std::string& path() const { return path_; }

  // A cached statement, reset and with its bindings cleared; nullptr and the
  // SQLite message in `error` on failure.
  sqlite3_stmt* statement(const std::string& sql, std::string* error = nullptr);
  // Runs SQL text without results (schema statements, pragmas).
  Status exec(const std::string& sql);
  std::string lastError() const { return sqlite3_errmsg(db_); }

  // Changes of the file by other connections (SQLite's data_version) combined
  // with this connection's own write count: a change means cached rows and
  // orders are stale.
  uint64_t version();
  void noteWrite() { ++writes_; }
  // This process's own writes of each field (upper-case name), so that what
  // is derived from some fields need not be made again after a write of
  // another field (a stored form written into its memo).
  void noteFieldWrite(const std::string& field) { ++fieldWrites_[field]; }
  uint64_t fieldWrites(const std::string& field) const {
    auto it = fieldWrites_.find(field);
    return it == fieldWrites_.end() ? 0 : it->second;
  }
  // A number no other connection of this process has had: what was derived
  // through another connection (one since closed, or of a replaced file)
  // never passes for what this one reads.
  uint64_t serial() const { return serial_; }
  // SQLite's data_version as the last version() call read it: it changes
  // only when another connection committed, so it alone tells when rows may
  // have been added or removed (this connection only updates rows).
  uint64_t externalVersion() const { return external_; }

  // The file's identity when opened, to tell a replaced file from this one,
  // and its modification time when last left idle.
  uint64_t device = 0, inode = 0;
  int64_t idleSince = 0;
  // The declared table whose structure this file was checked to hold.
  std::string checkedTable;
  // The row layout last counted through this connection, shared by the work
  // areas opened on the file one after another: counting the rows reads the
  // whole table, which must not happen at every open.
  std::shared_ptr<const RowLayout> rowLayout;
  // The companion file of the record locks: beside the file's real path
  // (symbolic links followed), so that every process that reaches the table
  // by another path locks in the same file. Resolved at the first lock and
  // kept with the connection, which stands for one file (device and inode).
  const std::string& lockFile();

 private:
  Connection() = default;
  sqlite3* db_ = nullptr;
  std::string path_;
  std::string lockFile_;
  bool readOnly_ = false;
  bool openedUnwritable_ = false;
  std::map<std::string, sqlite3_stmt*> statements_;
  uint64_t writes_ = 0;
  uint64_t external_ = 0;
  uint64_t serial_ = 0;
  std::map<std::string, uint64_t> fieldWrites_;
};

// Resets a statement when the scope ends.
class StatementReset {
 public:
  explicit StatementReset(sqlite3_stmt* s) : s_(s) {}
  ~StatementReset() {
    if (s_) sqlite3_reset(s_);
  }
  StatementReset(const StatementReset&) = delete;
  StatementReset& operator=(const StatementReset&) = delete;

 private:
  sqlite3_stmt* s_;
};

// `"NAME"`: a declared identifier quoted for SQL text.
std::string sqlName(std::string_view identifier);

// The column definition of a field type: C and D as text (dates as
// YYYY-MM-DD, "" for the empty date), N as real, L as integer, M as blob.
std::string sqlColumnType(FieldType type);

}  // namespace host::table_internal
