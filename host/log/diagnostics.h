// File: host/log/diagnostics.h
//
// `Diagnostyka`, the host's diagnostic log, and its object `DiagnosticLog`
// with `trace(text)`, which records one line.
//
// Each line goes to the file "diagnostyka.log" in the data directory current
// at the call (host::current().KatalogDanych; a "\" there is read as "/"),
// UTF-8, appended and flushed at once, one line per trace: a line break inside
// the text becomes a blank, so one trace is always one line. The log also
// keeps, for this host, every text traced through it, whether or not the file
// could be written.
//
// A failure to write the file (no data directory set, a directory that does
// not exist or cannot be written) never throws and never stops the caller: the
// line is still kept in memory and the first failure is kept as a Status that
// the host (the command) can report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/object.h"
#include "host/runtime/status.h"
#include "host/vars/host.h"

namespace host {

class DiagnosticLog : public Object {
 public:
  // The name of the log file in the data directory.
  static constexpr std::string_view kFileName = "diagnostyka.log";

  explicit DiagnosticLog(Host& host) : host_(host) {}

  // Records one line.
  void trace(std::string_view text);

  // The texts traced through this host's log, in order (line breaks already
  // turned into blanks).
  const std::vector<std::string>& traced() const { return traced_; }
  // The lines of the log file of the current data directory, as on disk now
  // (lines traced in earlier runs included); NotFound when there is no such
  // file yet, Unavailable when no data directory is set.
  Result<std::vector<std::string>> readLines() const;
  // The path of the log file of the current data directory; "" when no data
  // directory is set.
  std::string path() const;
  // Ok, or the first failure to write the file since this host began.
  const Status& status() const { return status_; }

 private:
  Host& host_;
  std::vector<std::string> traced_;
  Status status_;
};

// The diagnostic log of the current host: one object per host, made on first
// use and usable while that host lives.
std::shared_ptr<DiagnosticLog> Diagnostyka();

}  // namespace host
