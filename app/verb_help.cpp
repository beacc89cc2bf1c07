// File: app/verb_help.cpp
//
// `taxslip help [VERB]`: the help that --help prints (the command's, or the
// verb's), for a script that asks for help as a verb. And the last lines of
// a verb's help, which name the global options the verb needs: they are
// declared on the command, so the verb's own help would not list them.
#include <iostream>

#include "app/exit_codes.h"
#include "app/verbs.h"

namespace taxslip::app {

void addHelpVerb(CLI::App& app, VerbRun& run) {
  auto* cmd = app.add_subcommand("help", "Print this help, or a verb's (help VERB), as --help does");
  auto verb = std::make_shared<std::string>();
  cmd->add_option("VERB", *verb, "the verb whose help to print");
  cmd->callback([&app, &run, cmd, verb] {
    const CLI::App* about = &app;
    if (!verb->empty()) {
      about = nullptr;
      for (const CLI::App* each : app.get_subcommands({}))
        if (each->get_name() == *verb && each != cmd) about = each;
      if (!about) throw CLI::ValidationError("help", "no verb " + *verb);
    }
    // As --help words it: the usage line names the command, then the verb.
    const std::string name = about == &app ? app.get_name() : app.get_name() + " " + about->get_name();
    run = [about, name] {
      std::cout << about->get_formatter()->make_help(about, name, CLI::AppFormatMode::Normal);
      return kExitOk;
    };
  });
}

void nameGlobalOptions(CLI::App& verb, std::string_view needs) {
  verb.footer(std::string(needs) + "\nThese and the other global options (taxslip --help) may stand before or after the verb.");
}

}  // namespace taxslip::app
