// File: host/log/diagnostics.cpp
//
// The diagnostic log: one appended, flushed file line per trace.
#include "host/log/diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace host {

namespace {

// Holds the one log object of a host.
class DiagnosticLogService : public Service {
 public:
  explicit DiagnosticLogService(Host& host) : log(std::make_shared<DiagnosticLog>(host)) {}
  std::shared_ptr<DiagnosticLog> log;
};

// Replaces byte by byte, so the length stays the same and "\r\n" turns into two blanks.
std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

}  // namespace

std::string DiagnosticLog::path() const {
  std::string dir = host_.KatalogDanych;
  // Must come before dir.back() below, which is undefined on an empty string.
  if (dir.empty()) return "";
  for (char& c : dir) {
    if (c == '\\') c = '/';
  }
  // Adds the separator only when it is lacking: "C:\dane" and "C:\dane\" both give
  // "C:/dane/diagnostyka.log".
  if (dir.back() != '/') dir += '/';
  return dir + std::string(kFileName);
}

void DiagnosticLog::trace(std::string_view text) {
  std::string line = oneLine(text);
  // Stored before the file is touched and before the newline is added, so memory holds the bare
  // text even if writing fails.
  traced_.push_back(line);
  const std::string file = path();
  Status written;
  if (file.empty()) {
    written = Status(StatusCode::Unavailable, "diagnostic log: no data directory is set");
  } else if (std::FILE* f = std::fopen(file.c_str(), "ab")) {
    line += '\n';
    const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fflush(f) == 0;
    const int err = errno;
    // fclose stands first in the condition so that the file is closed even after a failed write.
    if (std::fclose(f) != 0 || !ok) {
      written = Status(StatusCode::Io, "diagnostic log: cannot write " + file + ": " + std::strerror(err));
    }
  } else {
    written = Status(StatusCode::Io, "diagnostic log: cannot open " + file + ": " + std::strerror(errno));
  }
  // Only the first failure is kept; later failures do not replace it and later successes do not
  // clear it.
  if (!written.isOk() && status_.isOk()) status_ = written;
}

Result<std::vector<std::string>> DiagnosticLog::readLines() const {
  const std::string file = path();
  if (file.empty()) return Status(StatusCode::Unavailable, "diagnostic log: no data directory is set");
  std::ifstream in(file, std::ios::binary);
  if (!in) return Status(StatusCode::NotFound, "diagnostic log: no file " + file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // getline also stops at the normal end of the file, so bad() tells a read error from that; an
  // empty file answers an empty list.
  if (in.bad()) return Status(StatusCode::Io, "diagnostic log: cannot read " + file);
  return lines;
}

std::shared_ptr<DiagnosticLog> Diagnostyka() { return current().service<DiagnosticLogService>().log; }

}  // namespace host
