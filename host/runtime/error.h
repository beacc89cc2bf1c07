// File: host/runtime/error.h
//
// `RuntimeError`, the runtime error of the host's language, and `guarded`, the
// "local error handler" around a run of steps: a runtime error inside leaves
// the remaining steps and is swallowed, as such a handler does in the host.
// Failures of the environment (files, SQLite, libxml2, cairo) are not runtime
// errors; they come back as `Status` (host/runtime/status.h).
#pragma once

#include <stdexcept>
#include <string>

namespace host {

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& what) : std::runtime_error(what) {}
};

// The runtime error of a table that cannot be opened or read (missing,
// damaged): the language sees a runtime error, and the host can tell the
// user that its data, not the program, is at fault.
class TableError : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
};

// A file of the program's own data folder (a page template, an official code
// list) that cannot be read. Not a runtime error of the language: no local
// error handler of the library catches it, so the step that needs the file
// (opening a page, printing, the e-declaration, the preview) stops where it
// starts in the host, and the host application tells the user which file it
// is, as it does for a table that cannot be read.
class DataFolderError : public std::runtime_error {
 public:
  explicit DataFolderError(const std::string& what) : std::runtime_error(what) {}
};

// Runs `steps`; answers true when they ran to the end, false when a runtime
// error left them early.
template <typename Steps>
bool guarded(Steps&& steps) {
  try {
    steps();
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

}  // namespace host
