// File: app/verb_run.cpp
//
// `taxslip run SCRIPT [--record WHO]`: opens the form of an employee (record
// 1 unless --record names another, by number or name) as the host does, then
// plays the script's steps in the host's loop.
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/exit_codes.h"
#include "app/form_session.h"
#include "app/verbs.h"

namespace taxslip::app {

namespace {

struct RunArguments {
  std::string script;
  std::string employee = "1";
};

int runScript(const AppOptions& options, const RunArguments& arguments) {
  std::ifstream file(arguments.script, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  if (!file || file.bad()) {
    std::cerr << "taxslip: cannot read the script " << arguments.script << "\n";
    return kExitEnvironment;
  }
  FormPlay play;
  play.script = text.str();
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
  cmd->callback([&run, &options, arguments] { run = [&options, arguments] { return runScript(options, *arguments); }; });
}

}  // namespace taxslip::app
