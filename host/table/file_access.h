// File: host/table/file_access.h
//
// How this process may open an existing table file: read and write it, or
// only read it (a read-only office, an archived year, a copy on read-only
// media), and whether reading it can do without SQLite's shared-memory file.
// One decision for the table engine and for the payroll library's own
// readers.
#pragma once

#include <string>

namespace host {

struct FileAccess {
  bool readOnly = false;   // this process may not write the file
  bool immutable = false;  // read straight from the file, no shared memory
  // Why the file cannot be read without writing beside it ("" when it can):
  // a writer's log with content whose shared-memory file is missing, which
  // a reader that may not write must not make.
  std::string unreadable;
};

// The access to `path`: read-only on a read-only file system, for a file
// this process may read but not write, and for a file in a folder this
// process may not write (an archived year: SQLite makes its log and its
// shared-memory file beside the table, so a writable table in such a folder
// cannot be written either); `unwritable` takes every file and folder for
// one it cannot write (a test's stand-in for a read-only office where
// permissions do not bind, as for root). A table this process cannot write
// is read as immutable, straight from its file, when no other writer is at
// work (no log with content beside it), so that reading it leaves nothing
// beside it: a shared-memory file made by such a reader would keep the
// table's read-only mode and stop every later writer. That assumes nobody
// writes the table while it is read: a writer at work leaves a log with
// content, and the table is then read as any reader does, through the
// writer's shared memory, which must be there (`unreadable` otherwise).
FileAccess fileAccess(const std::string& path, bool unwritable);
// As fileAccess, for a reader that never writes (the file is read-only to
// it); a file it could write is read through the shared memory, as writers
// may be at work on it.
FileAccess readingAccess(const std::string& path, bool unwritable);

// The name to hand sqlite3_open_v2 for `path`: the path itself, or for a
// read-only access a URI with mode=ro or immutable=1 (open it with
// SQLITE_OPEN_URI).
std::string sqliteName(const std::string& path, const FileAccess& access);

}  // namespace host
