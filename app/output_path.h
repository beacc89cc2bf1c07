// File: app/output_path.h
//
// The files the command writes besides the office: the printer's PDF, the
// e-declaration's XML, a page's picture. Each is a path the user gave (on the
// command line, in the script or at the terminal); before anything is written
// the command checks that the path can take a file, so that a bad path stops
// the run with the environment's exit status rather than half-way through.
// The file itself is then written whole or not at all
// (host/runtime/output_file.h).
#pragma once

#include <stdexcept>
#include <string>

#include "host/runtime/status.h"

namespace taxslip::app {

// Ok when `path` names a file that can be written: not empty, a regular file
// or a new name (not a directory, a symbolic link, a FIFO or a device), in a
// directory that exists and is writable, not an existing file that cannot be
// written, and not one of the files the program itself works on: a table of
// the current host's office or a companion file of one (its journal, its
// write-ahead log, its record locks), the office's diagnostic log, a file of the program's data
// folder (page templates, code lists: HostSettings::dataFolder) or the
// program, also when reached through linked directories. Otherwise Io, with a
// message naming the path.
host::Status checkOutputPath(const std::string& path);

// Ok unless the office directory `directory` (existing or still to be made)
// lies inside the program's data folder (host::findDataFolder), also when
// reached through linked directories: an office made or filled there would
// write among the program's own files. Otherwise Refused, naming both.
host::Status checkOfficeDirectory(const std::string& directory);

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
