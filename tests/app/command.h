// File: tests/app/command.h
//
// Running the built taxslip command as a subprocess, for the end-to-end
// tests: `runTaxslip` starts it in a working directory with the given
// arguments and standard input, and answers its exit status and what it wrote
// on stdout and stderr; `RunningTaxslip` starts it and reads its stdout line
// by line while it runs. `TempDir` is a fresh directory removed at the end;
// `goldenLines` reads an expected output from tests/app/golden/.
#pragma once

#include <chrono>
#include <memory>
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

// The command started with `args` in `workDir` (no input), read line by line
// while it runs: a test can act between two lines it prints. Its stdout pipe
// holds as little as the system allows (a page), so that the command cannot
// get far ahead of the lines read. The command is killed when it runs longer
// than `guard`, or when this ends before `finish`.
class RunningTaxslip {
 public:
  RunningTaxslip(const std::vector<std::string>& args, const std::string& workDir,
                 std::chrono::seconds guard = std::chrono::seconds(240));
  ~RunningTaxslip();
  RunningTaxslip(const RunningTaxslip&) = delete;
  RunningTaxslip& operator=(const RunningTaxslip&) = delete;

  // The next line it prints on stdout, without its break; nothing once
  // stdout ends without one.
  std::optional<std::string> nextLine();
  // Waits for the command to end: its exit status, and all it wrote (the
  // lines nextLine answered among it).
  CommandResult finish();

 private:
  struct Run;
  std::unique_ptr<Run> run_;
};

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
