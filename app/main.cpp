// File: app/main.cpp
//
// The taxslip command: it plays the host application for the library on an
// office directory. This is the only place that prints to the terminal and
// sets an exit status.
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "app/app_options.h"
#include "app/exit_codes.h"
#include "app/verbs.h"
#include "host/vars/data_folder.h"

int main(int argc, char** argv) {
  using namespace taxslip::app;
  // Under a file-size limit (ulimit -f) a write past it would kill the
  // process with SIGXFSZ, with no word and an output half made; ignored, the
  // write fails (EFBIG) and is told as a full disk is, naming the file.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app{"taxslip: prepares the PIT-11 annual tax information form of a payroll office"};
  app.set_version_flag("--version",
                       std::string("taxslip ") + TAXSLIP_VERSION + "\ndata folder: " + host::findDataFolder());
  app.require_subcommand(0, 1);
  // The global options may also follow the verb.
  app.fallthrough();
  app.footer(
      "Exit status: 0 done; 1 the library told of a failure or the form did not open; 2 usage;\n"
      "3 the office, employee, a table, a data file of the program or an output path cannot be used;\n"
      "4 the script cannot be played.\n");

  AppOptions options;
  addAppOptions(app, options);

  VerbRun run;
  addSampleVerb(app, run);
  addListVerb(app, options.office, run);
  addRunVerb(app, options, run);
  addOpenVerb(app, options, run);
  addShowVerb(app, options, run);
  addSetVerb(app, options, run);
  addFillVerb(app, options, run);
  addPrintVerb(app, options, run);
  addEDeclarationVerb(app, options, run);
  addPreviewVerb(app, options, run);
  addHelpVerb(app, run);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? kExitOk : kExitUsage;
  }
  if (!run) {
    // No verb: nothing to do is a wrong command line.
    std::cerr << app.help();
    return kExitUsage;
  }
  try {
    return run();
  } catch (const std::exception& e) {
    std::cerr << "taxslip: " << e.what() << "\n";
    return kExitFailed;
  }
}
