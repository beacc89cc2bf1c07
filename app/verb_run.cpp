// File: app/verb_run.cpp
//
// `taxslip run SCRIPT [--record WHO]`: opens the form of an employee (record
// 1 unless --record names another, by number or name) as the host does, then
// plays the script's steps in the host's loop.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/exit_codes.h"
#include "app/form_session.h"
#include "app/verbs.h"

namespace taxslip::app {

namespace {

struct RunArguments {
  std::string script;
  std::string employee = "1";
};

// Limits of a script file, so that an endless or binary file (/dev/zero)
// stops with a message instead of filling the memory.
constexpr size_t kMaxLineLength = 64 * 1024;
constexpr size_t kMaxLines = 100000;
constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;

// Reads the script line by line into `text`; answers the exit status and
// tells the user why when it cannot.
int readScript(const std::string& name, std::string& text) {
  std::error_code ec;
  if (std::filesystem::is_directory(name, ec)) {
    std::cerr << "taxslip: cannot read the script " << name << ": it is a directory\n";
    return kExitEnvironment;
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    std::cerr << "taxslip: cannot read the script " << name << "\n";
    return kExitEnvironment;
  }
  std::streambuf& in = *file.rdbuf();
  size_t lines = 0;
  size_t length = 0;
  for (int c; (c = in.sbumpc()) != std::char_traits<char>::eof();) {
    if (length == 0 && ++lines > kMaxLines) {
      std::cerr << "taxslip: " << name << ": the script has more than " << kMaxLines << " lines\n";
      return kExitScript;
    }
    if (text.size() == kMaxScriptBytes) {
      std::cerr << "taxslip: " << name << ": the script is larger than " << kMaxScriptBytes / (1024 * 1024) << " MiB\n";
      return kExitScript;
    }
    text.push_back(static_cast<char>(c));
    length = c == '\n' ? 0 : length + 1;
    if (length > kMaxLineLength) {
      std::cerr << "taxslip: " << name << ":" << lines << ": the line is longer than " << kMaxLineLength << " characters\n";
      return kExitScript;
    }
  }
  if (file.bad()) {
    std::cerr << "taxslip: cannot read the script " << name << "\n";
    return kExitEnvironment;
  }
  return kExitOk;
}

int runScript(const AppOptions& options, const RunArguments& arguments) {
  FormPlay play;
  if (const int read = readScript(arguments.script, play.script); read != kExitOk) return read;
  play.origin = arguments.script;
  play.employee = arguments.employee;
  return playOnForm(options, play);
}

}  // namespace

void addRunVerb(CLI::App& app, const AppOptions& options, VerbRun& run) {
  auto* cmd = app.add_subcommand("run", "Open an employee's form and play a script of user actions on it (docs/script.md)");
  auto arguments = std::make_shared<RunArguments>();
  cmd->add_option("SCRIPT", arguments->script, "the script file")->required();
  cmd->add_option("--record,--employee", arguments->employee, "the employee whose form opens: a record number or a name")
      ->capture_default_str();
  nameGlobalOptions(*cmd, "What the script leaves open takes --yes or --no (questions), --printer FILE.pdf (the printer)\n"
                          "and --output FILE (a file to write), else the person at the terminal.");
  cmd->callback([&run, &options, arguments] { run = [&options, arguments] { return runScript(options, *arguments); }; });
}

}  // namespace taxslip::app
