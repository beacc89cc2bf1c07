// File: host/table/file_access.h
//
// How this process may open an existing table file: read and write it, or
// only read it (a read-only office, a copy on read-only media), and whether
// reading it can do without SQLite's shared-memory file. One decision for
// the table engine and for the payroll library's own readers.
#pragma once

#include <string>

namespace host {

struct FileAccess {
  bool readOnly = false;   // this process may not write the file
  bool immutable = false;  // read straight from the file, no shared memory
};

// The access to `path`: read-only on a read-only file system or for a file
// this process may read but not write; `unwritable` takes every file and
// folder for one it cannot write (a test's stand-in for a read-only office
// where permissions do not bind, as for root). Reading a WAL table needs
// its shared-memory file, which SQLite makes beside the table; a read-only
// table is read as immutable where that file cannot be made (a read-only
// file system, or a folder this process cannot write) and no other writer
// is at work (no log with content beside the table). That assumes nobody
// writes the table while it is read: a writer at work leaves a log with
// content, and the table is then read as any reader does, through the
// writer's shared memory.
FileAccess fileAccess(const std::string& path, bool unwritable);
// As fileAccess, for a reader that never writes (the file is read-only to it).
FileAccess readingAccess(const std::string& path, bool unwritable);

// The name to hand sqlite3_open_v2 for `path`: the path itself, or for a
// read-only access a URI with mode=ro or immutable=1 (open it with
// SQLITE_OPEN_URI).
std::string sqliteName(const std::string& path, const FileAccess& access);

}  // namespace host
