// File: tests/app/command.h
//
// Running the built taxslip command as a subprocess, for the end-to-end
// tests: `runTaxslip` starts it in a working directory with the given
// arguments and standard input, and answers its exit status and what it wrote
// on stdout and stderr. `TempDir` is a fresh directory removed at the end;
// `goldenLines` reads an expected output from tests/app/golden/.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace taxslip::test {

struct CommandResult {
  int exitCode = -1;  // the exit status; 128 + the signal when it was killed
  std::string out;
  std::string err;
};

// Runs the command with `args` in `workDir`; `input` is its standard input
// (not a terminal).
CommandResult runTaxslip(const std::vector<std::string>& args, const std::string& workDir, const std::string& input = "");

// As runTaxslip, with the command `program`, as the user `user` (this
// process must be root to change to it; nothing: as this process's user),
// and with the data folder `dataFolder` ("": the one this process names).
CommandResult runCommandAs(const std::string& program, std::optional<unsigned> user, const std::vector<std::string>& args,
                           const std::string& workDir, const std::string& input = "", const std::string& dataFolder = "");

// What a shell command prints on stdout ("" when it cannot run).
std::string outputOf(const std::string& command);

// The lines of `text` (a last line without a line break counts; no empty
// line after a final break), each with every `from` replaced by `to`.
std::vector<std::string> linesOf(const std::string& text, const std::string& from = "", const std::string& to = "");

// The lines of the golden file `name` in tests/app/golden/.
std::vector<std::string> goldenLines(const std::string& name);

class TempDir {
 public:
  TempDir() : folder_("app"), path_(folder_.path().string()) {}
  const std::string& path() const { return path_; }
  // `name` inside the directory.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Writes `text` into the file `name` inside the directory.
  void write(const std::string& name, const std::string& text) const;

 private:
  taxslip_test::ScratchFolder folder_;
  std::string path_;
};

}  // namespace taxslip::test
