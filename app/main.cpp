// File: app/main.cpp
//
// The taxslip command: it plays the host application for the library on an
// office directory. This is the only place that prints to the terminal and
// sets an exit status.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/exit_codes.h"
#include "app/verbs.h"

int main(int argc, char** argv) {
  using namespace taxslip::app;
  CLI::App app{"taxslip: prepares the PIT-11 annual tax information form of a payroll office"};
  app.set_version_flag("--version", std::string("taxslip ") + TAXSLIP_VERSION);
  app.require_subcommand(0, 1);

  OfficeOptions office;
  office.office = "out/office";
  app.add_option("--office", office.office, "the office directory")->capture_default_str();
  app.add_option("--business", office.business, "the business directory's name (default: the first)");
  app.add_option("--year", office.year, "the accounting year (default: the latest of the business)");
  app.add_option("--month", office.month, "the accounting month")->capture_default_str();

  VerbRun run;
  addSampleVerb(app, run);
  addListVerb(app, office, run);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? kExitOk : kExitUsage;
  }
  if (!run) {
    std::cout << app.help();
    return kExitOk;
  }
  return run();
}
