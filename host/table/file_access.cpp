// File: host/table/file_access.cpp
//
// How a table file may be opened (host/table/file_access.h): read-only on a
// read-only file system or where this process may not write it, immutable
// where it may not write the folder and no write-ahead log has content, and
// the name SQLite opens it by.
#include "host/table/file_access.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace host {

namespace {

bool onReadOnlyFileSystem(const std::string& path) {
  struct statvfs fs {};
  return ::statvfs(path.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0;
}

bool hasContent(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool folderWritable(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  return ::access(folder.c_str(), W_OK) == 0;
}

// Whether this process may write `path` and make files beside it.
bool writable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0 && folderWritable(path); }

// `path` as the path of an SQLite URI: the characters that would end or
// escape it written as %HH.
std::string uriPath(const std::string& path) {
  std::string out;
  for (const char ch : path) {
    if (ch == '%') out += "%25";
    else if (ch == '?') out += "%3F";
    else if (ch == '#') out += "%23";
    else out += ch;
  }
  return out;
}

}  // namespace

FileAccess readingAccess(const std::string& path, bool unwritable) {
  if (onReadOnlyFileSystem(path)) return {true, true};
  if (!unwritable && writable(path)) return {true, false};
  if (!hasContent(path + "-wal")) return {true, true};
  FileAccess access{true, false};
  if (!exists(path + "-shm"))
    access.unreadable = "its log " + path + "-wal has content and its shared-memory file " + path +
                        "-shm is missing (a writer at work keeps it; this process may not make it)";
  return access;
}

FileAccess fileAccess(const std::string& path, bool unwritable) {
  if (onReadOnlyFileSystem(path)) return {true, true};
  if (!unwritable && (::access(path.c_str(), R_OK) != 0 || writable(path))) return {};
  return readingAccess(path, unwritable);
}

std::string sqliteName(const std::string& path, const FileAccess& access) {
  if (!access.readOnly) return path;
  return "file:" + uriPath(path) + (access.immutable ? "?immutable=1" : "?mode=ro");
}

}  // namespace host
