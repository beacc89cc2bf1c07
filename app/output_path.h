// File: app/output_path.h
//
// The files the command writes besides the office: the printer's PDF, the
// e-declaration's XML, a page's picture. Each is a path the user gave (on the
// command line, in the script or at the terminal); before anything is written
// the command checks that the path can take a file, so that a bad path stops
// the run with the environment's exit status rather than half-way through.
#pragma once

#include <stdexcept>
#include <string>

#include "host/runtime/status.h"

namespace taxslip::app {

// Ok when `path` names a file that can be written: not empty, not a
// directory, in a directory that exists and is writable, and not an existing
// file that cannot be written. Otherwise Io, with a message naming the path.
host::Status checkOutputPath(const std::string& path);

// A chosen output path that cannot be written, thrown from inside the user's
// choice so that it leaves the library's calls (as a script error does) and
// reaches the command, which exits with kExitEnvironment.
class OutputPathError : public std::runtime_error {
 public:
  explicit OutputPathError(const std::string& what) : std::runtime_error(what) {}
};

// Throws OutputPathError when checkOutputPath fails.
void requireOutputPath(const std::string& path);

}  // namespace taxslip::app
