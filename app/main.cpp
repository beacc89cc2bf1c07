// File: app/main.cpp
//
// The taxslip command: it plays the host application for the library on an
// office directory. This is the only place that prints to the terminal and
// sets an exit status.
#include <CLI/CLI.hpp>

#include <iostream>

#include "editions/library.h"

int main(int argc, char** argv) {
  CLI::App app{"taxslip: prepares the PIT-11 annual tax information form of a payroll office"};
  app.set_version_flag("--version", std::string("taxslip ") + TAXSLIP_VERSION);
  app.require_subcommand(0, 1);
  CLI11_PARSE(app, argc, argv);
  if (app.get_subcommands().empty()) {
    std::cout << app.help();
    return 0;
  }
  return 0;
}
