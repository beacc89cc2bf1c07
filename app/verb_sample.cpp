// File: app/verb_sample.cpp
//
// `taxslip sample DIR`: creates the sample office in DIR.
#include <iostream>

#include "app/exit_codes.h"
#include "app/output_path.h"
#include "app/verbs.h"
#include "data/sample/sample_office.h"

namespace taxslip::app {

void addSampleVerb(CLI::App& app, VerbRun& run) {
  auto* cmd = app.add_subcommand("sample", "Create the sample office (three businesses, years 2008 to 2022) in DIR");
  // The option writes into this string during parsing, after this function has returned; the
  // copies of the pointer in the callback and in run keep it alive until the work is done.
  auto dir = std::make_shared<std::string>();
  cmd->add_option("DIR", *dir, "the office directory to create (must not exist or be empty)")->required();
  cmd->callback([&run, dir] {
    run = [dir] {
      host::Status status = checkOfficeDirectory(*dir);
      // Creation starts only if the directory check passed; a failure of either step leaves its
      // message in status for the one report below.
      if (status) status = taxslip::sample::createSampleOffice(*dir);
      if (!status) {
        std::cerr << "taxslip: " << status.message() << "\n";
        return kExitEnvironment;
      }
      std::cout << "Sample office created in " << *dir << "\n";
      return kExitOk;
    };
  });
}

}  // namespace taxslip::app
