// File: host/table/internal/sqlite.cpp
//
// The connection to one table file (host/table/internal/sqlite.h): opening
// it as its access allows, the statement cache, the data version and the
// lock file beside it, and the SQL spelling of declared names and types.
#include "host/table/internal/sqlite.h"

#include <sys/stat.h>

#include "host/table/file_access.h"

#include <atomic>
#include <filesystem>

namespace host::table_internal {

Connection::~Connection() {
  for (auto& [sql, s] : statements_) sqlite3_finalize(s);
  if (db_) sqlite3_close(db_);
}

Result<std::shared_ptr<Connection>> Connection::open(const std::string& path, bool create, bool unwritable) {
  static std::atomic<uint64_t> connections{0};
  std::shared_ptr<Connection> c(new Connection());
  c->serial_ = ++connections;
  c->path_ = path;
  // A table that can only be read (a read-only office, a copy on read-only
  // media) opens read-only, so that it can still be listed and shown; a write
  // to it is refused (WorkArea::readOnly). See file_access.h for when it is
  // read without the shared-memory file.
  const FileAccess access = create ? FileAccess{} : fileAccess(path, unwritable);
  if (!access.unreadable.empty()) return Status(StatusCode::Io, "cannot open " + path + ": " + access.unreadable);
  c->readOnly_ = access.readOnly;
  c->openedUnwritable_ = unwritable;
  const std::string name = sqliteName(path, access);
  const int flags = (access.readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE) |
                    (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(name.c_str(), &c->db_, flags, nullptr) != SQLITE_OK) {
    const std::string why = c->db_ ? sqlite3_errmsg(c->db_) : "out of memory";
    return Status(StatusCode::Io, "cannot open " + path + ": " + why);
  }
  sqlite3_extended_result_codes(c->db_, 1);
  sqlite3_busy_timeout(c->db_, 5000);
  // WAL with FULL: every commit syncs the log, so a write is durable on return,
  // with one sync per commit instead of the rollback journal's several.
  if (!access.readOnly) {
    if (Status s = c->exec("PRAGMA journal_mode=WAL"); !s) return Status(StatusCode::Damaged, s.message());
    if (Status s = c->exec("PRAGMA synchronous=FULL"); !s) return s;
  } else if (Status s = c->exec("SELECT count(*) FROM sqlite_master"); !s) {
    return Status(StatusCode::Damaged, s.message());
  }
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0) {
    c->device = static_cast<uint64_t>(st.st_dev);
    c->inode = static_cast<uint64_t>(st.st_ino);
  }
  return c;
}

sqlite3_stmt* Connection::statement(const std::string& sql, std::string* error) {
  auto it = statements_.find(sql);
  if (it != statements_.end()) {
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &s, nullptr) != SQLITE_OK) {
    if (error) *error = sqlite3_errmsg(db_);
    sqlite3_finalize(s);
    return nullptr;
  }
  statements_.emplace(sql, s);
  return s;
}

Status Connection::exec(const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string why = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return Status(StatusCode::Io, path_ + ": " + why);
  }
  return Status::ok();
}

uint64_t Connection::version() {
  sqlite3_stmt* s = statement("PRAGMA data_version");
  if (!s) return writes_;
  StatementReset reset(s);
  uint64_t external = 0;
  if (sqlite3_step(s) == SQLITE_ROW) external = static_cast<uint64_t>(sqlite3_column_int64(s, 0));
  external_ = external;
  return (external << 32) ^ writes_;
}

const std::string& Connection::lockFile() {
  if (lockFile_.empty()) {
    std::error_code ec;
    const std::string real = std::filesystem::canonical(path_, ec).string();
    lockFile_ = (ec ? path_ : real) + "-reclock";
  }
  return lockFile_;
}

std::string sqlName(std::string_view identifier) { return "\"" + std::string(identifier) + "\""; }

std::string sqlColumnType(FieldType type) {
  switch (type) {
    case FieldType::Numeric: return "REAL NOT NULL DEFAULT 0";
    case FieldType::Logical: return "INTEGER NOT NULL DEFAULT 0";
    case FieldType::Memo: return "BLOB NOT NULL DEFAULT x''";
    case FieldType::Character:
    case FieldType::Date: break;
  }
  return "TEXT NOT NULL DEFAULT ''";
}

}  // namespace host::table_internal
